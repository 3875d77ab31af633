// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures, icons and manifest, read back the way the program
// reads them: through the resource system of an executable that links
// zelvar_resources. A picture that is progressive, greyscale, of another size
// or density, or not there at all fails here rather than in the window. Each
// picture comes again at two and three times the pixels for denser screens,
// and the program's icon at every size a desktop asks for.

#include "picture_files.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

using namespace picture_files;

namespace {

QString themeIconPath(int size)
{
    return QStringLiteral(ZELVAR_ICON_DIR "/zelvar_%1.png").arg(size);
}

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void resourceHoldsOnlyTheProgramsFiles();
    void jpegPicture_data();
    void jpegPicture();
    void pngIcon_data();
    void pngIcon();
    void denseRenderingIsThePictureAtMoreThePixels_data();
    void denseRenderingIsThePictureAtMoreThePixels();
    void themeIcon_data();
    void themeIcon();
    void pictureShowsItsColours_data();
    void pictureShowsItsColours();
    void textPageMarginIsBlank_data();
    void textPageMarginIsBlank();
    void manifestIdentity_data();
    void manifestIdentity();
};

void tst_Pictures::resourceHoldsOnlyTheProgramsFiles()
{
    const QStringList files = QDir(QStringLiteral(":/")).entryList(QDir::Files, QDir::Name);
    const QStringList expected{"definition.jpg",     "definition@2x.jpg",  "definition@3x.jpg",
                               "finite_sums.jpg",    "finite_sums@2x.jpg", "finite_sums@3x.jpg",
                               "thumbnail.jpg",      "thumbnail@2x.jpg",   "thumbnail@3x.jpg",
                               "window_icon.png",    "window_icon@2x.png", "window_icon@3x.png",
                               "zelvar.manifest",    "zelvar.png"};
    QCOMPARE(files, expected);
}

void tst_Pictures::jpegPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("density");

    QTest::newRow("definition") << "definition.jpg" << 580 << 835 << 96;
    QTest::newRow("finite sums") << "finite_sums.jpg" << 395 << 395 << 96;
    QTest::newRow("thumbnail") << "thumbnail.jpg" << 105 << 120 << 96;
    QTest::newRow("definition at 2x") << "definition@2x.jpg" << 1160 << 1670 << 192;
    QTest::newRow("finite sums at 2x") << "finite_sums@2x.jpg" << 790 << 790 << 192;
    QTest::newRow("thumbnail at 2x") << "thumbnail@2x.jpg" << 210 << 240 << 192;
    QTest::newRow("definition at 3x") << "definition@3x.jpg" << 1740 << 2505 << 288;
    QTest::newRow("finite sums at 3x") << "finite_sums@3x.jpg" << 1185 << 1185 << 288;
    QTest::newRow("thumbnail at 3x") << "thumbnail@3x.jpg" << 315 << 360 << 288;
}

void tst_Pictures::jpegPicture()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, density);

    const QByteArray data = readResource(name);
    QVERIFY2(!data.isEmpty(), qPrintable(name + " is not embedded"));

    const JpegMarkers markers = scanMarkers(data);
    QVERIFY(markers.wellFormed);
    QVERIFY2(markers.app0First, "JFIF APP0 must follow the start of image");
    QCOMPARE(markers.frameMarkers, std::vector<int>{0xC0});

    const JpegInfo info = decodeJpeg(data);
    QVERIFY(info.decoded);
    QCOMPARE(info.warnings, 0L);
    QVERIFY(info.sawJfif);
    QVERIFY(!info.progressive);
    QCOMPARE(info.densityUnit, 1); // dots per inch
    QCOMPARE(info.xDensity, density);
    QCOMPARE(info.yDensity, density);
    QCOMPARE(info.components, 3);
    QCOMPARE(info.width, width);
    QCOMPARE(info.height, height);
}

void tst_Pictures::pngIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colourType");
    QTest::addColumn<int>("bitDepth");
    QTest::addColumn<bool>("opaque");

    // Colour type 2 is RGB without alpha, 3 is a palette. The title bar's
    // icon fills its rectangle; the desktop's may show through its corners.
    QTest::newRow("window icon") << "window_icon.png" << 150 << 113 << 2 << 8 << true;
    QTest::newRow("window icon at 2x") << "window_icon@2x.png" << 300 << 226 << 2 << 8 << true;
    QTest::newRow("window icon at 3x") << "window_icon@3x.png" << 450 << 339 << 2 << 8 << true;
    QTest::newRow("program icon") << "zelvar.png" << 32 << 32 << 3 << 4 << false;
}

void tst_Pictures::pngIcon()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colourType);
    QFETCH(int, bitDepth);
    QFETCH(bool, opaque);

    const QByteArray data = readResource(name);
    QVERIFY2(!data.isEmpty(), qPrintable(name + " is not embedded"));

    const PngHeader header = readPngHeader(data);
    QVERIFY(header.valid);
    QCOMPARE(int(header.width), width);
    QCOMPARE(int(header.height), height);
    QCOMPARE(header.colourType, colourType);
    QCOMPARE(header.bitDepth, bitDepth);
    if (opaque)
        QVERIFY2(!header.transparency, "a picture with a tRNS chunk is not opaque");
    if (colourType == 3) {
        QVERIFY(header.paletteEntries >= 1);
        QVERIFY(header.paletteEntries <= 16);
    }

    QImage image;
    QVERIFY(image.loadFromData(data, "PNG"));
    QCOMPARE(image.size(), QSize(width, height));
    if (opaque)
        QVERIFY(!image.hasAlphaChannel());
}

void tst_Pictures::denseRenderingIsThePictureAtMoreThePixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");

    for (int scale : {2, 3}) {
        const QByteArray at = " at " + QByteArray::number(scale) + "x";
        QTest::newRow("definition" + at) << "definition.jpg" << scale;
        QTest::newRow("finite sums" + at) << "finite_sums.jpg" << scale;
        QTest::newRow("thumbnail" + at) << "thumbnail.jpg" << scale;
        QTest::newRow("window icon" + at) << "window_icon.png" << scale;
    }
}

// Averaged back to one pixel in four (or nine), a denser rendering shows the
// picture as it is, cut and placed the same way: it differs from it less
// than half as much as the picture differs from itself moved by a single
// pixel (the denser rendering moved by one of its own pixels already differs
// more).
void tst_Pictures::denseRenderingIsThePictureAtMoreThePixels()
{
    QFETCH(QString, name);
    QFETCH(int, scale);

    const QString dot = name.section(u'.', -1);
    const QImage picture = decodePicture(name);
    const QImage dense = decodePicture(name.section(u'.', 0, 0) + QStringLiteral("@%1x.").arg(scale) + dot);
    QVERIFY(!picture.isNull());
    QCOMPARE(dense.size(), picture.size() * scale);

    const double difference = meanDifference(blocksAveraged(dense, scale), picture);
    const double moved = meanDifference(shiftedRight(picture), picture);
    QVERIFY2(difference < 0.5 * moved,
             qPrintable(QStringLiteral("differs by %1, moved by a pixel by %2").arg(difference).arg(moved)));
}

void tst_Pictures::themeIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colourType");
    QTest::addColumn<int>("bitDepth");

    // The small ones keep the 16 colours of the 32-pixel icon; from 48 up
    // they are full colour with alpha (colour type 6).
    QTest::newRow("16") << 16 << 3 << 4;
    QTest::newRow("24") << 24 << 3 << 4;
    QTest::newRow("48") << 48 << 6 << 8;
    QTest::newRow("64") << 64 << 6 << 8;
    QTest::newRow("128") << 128 << 6 << 8;
    QTest::newRow("256") << 256 << 6 << 8;
}

// The installed icons of every size are the program's icon drawn again: at a
// whole multiple of 32 pixels each block is one pixel of the 32-pixel icon.
void tst_Pictures::themeIcon()
{
    QFETCH(int, size);
    QFETCH(int, colourType);
    QFETCH(int, bitDepth);

    QFile file(themeIconPath(size));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray data = file.readAll();
    const PngHeader header = readPngHeader(data);
    QVERIFY(header.valid);
    QCOMPARE(int(header.width), size);
    QCOMPARE(int(header.height), size);
    QCOMPARE(header.colourType, colourType);
    QCOMPARE(header.bitDepth, bitDepth);
    if (colourType == 3)
        QVERIFY(header.paletteEntries <= 16);

    QImage icon;
    QVERIFY(icon.loadFromData(data, "PNG"));
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    QImage program;
    QVERIFY(program.loadFromData(readResource(QStringLiteral("zelvar.png")), "PNG"));
    program = program.convertToFormat(QImage::Format_ARGB32);
    // Corners are see-through, the middle of the window's client area white.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(icon.pixel(size * 11 / 32, size * 25 / 32), qRgb(255, 255, 255));
    if (size % 32 != 0)
        return;
    const int scale = size / 32;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb want = program.pixel(x, y);
            const QRgb got = icon.pixel(x * scale + scale / 2, y * scale + scale / 2);
            if (qAlpha(want) != qAlpha(got) || (qAlpha(want) != 0 && want != got))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
        }
    }
}

void tst_Pictures::pictureShowsItsColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("minimum");

    // A blank, greyscale or channel-swapped picture has none of these.
    QTest::newRow("definition: black text") << "definition.jpg" << QColor(0, 0, 0) << 3000;
    QTest::newRow("definition: blue terms") << "definition.jpg" << QColor(0, 0, 255) << 200;
    QTest::newRow("definition: magenta example")
        << "definition.jpg" << QColor(255, 0, 255) << 100;
    QTest::newRow("finite sums: black text") << "finite_sums.jpg" << QColor(0, 0, 0) << 1000;
    QTest::newRow("thumbnail: yellow hard hat")
        << "thumbnail.jpg" << QColor(250, 215, 20) << 150;
    QTest::newRow("thumbnail: blue sky") << "thumbnail.jpg" << QColor(70, 140, 225) << 1000;
    QTest::newRow("window icon: blue sky") << "window_icon.png" << QColor(70, 140, 225) << 4000;
    QTest::newRow("window icon: golden domes")
        << "window_icon.png" << QColor(235, 185, 50) << 200;
    QTest::newRow("window icon: white walls")
        << "window_icon.png" << QColor(255, 255, 255) << 1500;
    // Twice the pixels each way, four times as many of each colour.
    QTest::newRow("definition at 2x: blue terms") << "definition@2x.jpg" << QColor(0, 0, 255) << 800;
    QTest::newRow("definition at 2x: magenta example")
        << "definition@2x.jpg" << QColor(255, 0, 255) << 400;
    QTest::newRow("finite sums at 2x: black text")
        << "finite_sums@2x.jpg" << QColor(0, 0, 0) << 4000;
    QTest::newRow("thumbnail at 2x: yellow hard hat")
        << "thumbnail@2x.jpg" << QColor(250, 215, 20) << 600;
    QTest::newRow("window icon at 2x: golden domes")
        << "window_icon@2x.png" << QColor(235, 185, 50) << 800;
    // Three times the pixels each way, nine times as many.
    QTest::newRow("definition at 3x: blue terms") << "definition@3x.jpg" << QColor(0, 0, 255) << 1800;
    QTest::newRow("definition at 3x: magenta example")
        << "definition@3x.jpg" << QColor(255, 0, 255) << 900;
    QTest::newRow("finite sums at 3x: black text")
        << "finite_sums@3x.jpg" << QColor(0, 0, 0) << 9000;
    QTest::newRow("thumbnail at 3x: yellow hard hat")
        << "thumbnail@3x.jpg" << QColor(250, 215, 20) << 1350;
    QTest::newRow("window icon at 3x: golden domes")
        << "window_icon@3x.png" << QColor(235, 185, 50) << 1800;
}

void tst_Pictures::pictureShowsItsColours()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(int, minimum);

    const QImage image = decodePicture(name);
    QVERIFY(!image.isNull());
    const int found = pixelsNear(image, colour, 100);
    QVERIFY2(found >= minimum,
             qPrintable(QStringLiteral("%1 pixels of %2, want at least %3")
                            .arg(found)
                            .arg(colour.name())
                            .arg(minimum)));
}

void tst_Pictures::textPageMarginIsBlank_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("margin");

    QTest::newRow("definition") << "definition.jpg" << 4;
    QTest::newRow("finite sums") << "finite_sums.jpg" << 4;
    QTest::newRow("definition at 2x") << "definition@2x.jpg" << 8;
    QTest::newRow("finite sums at 2x") << "finite_sums@2x.jpg" << 8;
    QTest::newRow("definition at 3x") << "definition@3x.jpg" << 12;
    QTest::newRow("finite sums at 3x") << "finite_sums@3x.jpg" << 12;
}

// Text that reaches the picture's edge has been cut.
void tst_Pictures::textPageMarginIsBlank()
{
    QFETCH(QString, name);
    QFETCH(int, margin);

    const QImage image = decodePicture(name);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= margin && y >= margin && x < image.width() - margin
                && y < image.height() - margin;
            if (inside)
                continue;
            const QColor pixel = image.pixelColor(x, y);
            if (qMin(pixel.red(), qMin(pixel.green(), pixel.blue())) < 240)
                QFAIL(qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
        }
    }
}

void tst_Pictures::manifestIdentity_data()
{
    QTest::addColumn<bool>("dependency");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("publicKeyToken");
    QTest::addColumn<QString>("language");

    QTest::newRow("own assembly") << false << QString() << "1.0.0.0" << QString() << QString();
    QTest::newRow("common controls")
        << true << "Microsoft.Windows.Common-Controls" << "6.0.0.0" << "6595b64144ccf1df" << "*";
}

void tst_Pictures::manifestIdentity()
{
    QFETCH(bool, dependency);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, publicKeyToken);
    QFETCH(QString, language);

    const QByteArray data = readResource(QStringLiteral("zelvar.manifest"));
    QVERIFY(!data.isEmpty());

    // The own identity is the assembly's direct child; the other one lies
    // under dependency/dependentAssembly.
    QXmlStreamReader xml(data);
    QStringList path;
    QXmlStreamAttributes found;
    int matches = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            path << xml.name().toString();
            const QStringList own{"assembly", "assemblyIdentity"};
            const QStringList other{"assembly", "dependency", "dependentAssembly",
                                    "assemblyIdentity"};
            if (path == (dependency ? other : own)) {
                found = xml.attributes();
                ++matches;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(matches, 1);

    QCOMPARE(found.value("type").toString(), QStringLiteral("win32"));
    QCOMPARE(found.value("version").toString(), version);
    QCOMPARE(found.value("processorArchitecture").toString(), QStringLiteral("*"));
    if (name.isEmpty())
        QVERIFY(!found.value("name").isEmpty());
    else
        QCOMPARE(found.value("name").toString(), name);
    if (!publicKeyToken.isEmpty())
        QCOMPARE(found.value("publicKeyToken").toString(), publicKeyToken);
    if (!language.isEmpty())
        QCOMPARE(found.value("language").toString(), language);
}

QTEST_GUILESS_MAIN(tst_Pictures)
#include "tst_pictures.moc"
