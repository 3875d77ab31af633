// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures, icons and manifest, read back the way the program
// reads them: through the resource system of an executable that links
// zelvar_resources. A picture that is progressive, greyscale, of another size
// or density, or not there at all fails here rather than in the window. Each
// picture comes again at two and three times the pixels for denser screens,
// and the program's icon at every size a desktop asks for: four bars rising
// as the squares 1, 4, 9 and 16 on a tile, beside the summation sign, fitted
// to the pixels at 16, 24 and 32.

#include "picture_files.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>

using namespace picture_files;

namespace {

// The 32-pixel icon is the one the program carries, and is installed as it is.
QByteArray themeIconData(int size)
{
    if (size == 32)
        return readResource(QStringLiteral("zelvar.png"));
    QFile file(QStringLiteral(ZELVAR_ICON_DIR "/zelvar_%1.png").arg(size));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage loadIcon(int size)
{
    QImage icon;
    icon.loadFromData(themeIconData(size), "PNG");
    return icon.convertToFormat(QImage::Format_ARGB32);
}

void addIconSizes()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// The icon's colours: the tile, the bars (each the bar before it in the
// darker colour, its own step in the lighter one) and the summation sign.
const QColor TileFace(0x1c, 0x71, 0xd8);
const QColor BarStep(0xf6, 0xd3, 0x2d);
const QColor BarEarlier(0xe5, 0xa5, 0x0a);
const QColor Sign(0xff, 0xff, 0xff);

// Opaque and near the colour: the inside of a shape, not its blended rim.
bool isNear(QRgb pixel, const QColor &colour)
{
    const int dr = qRed(pixel) - colour.red();
    const int dg = qGreen(pixel) - colour.green();
    const int db = qBlue(pixel) - colour.blue();
    return qAlpha(pixel) == 255 && dr * dr + dg * dg + db * db <= 48 * 48;
}

bool isBar(QRgb pixel)
{
    return isNear(pixel, BarStep) || isNear(pixel, BarEarlier);
}

struct Bar
{
    int left = 0;
    int right = 0; // inclusive
    int top = 0;
    int bottom = 0; // inclusive
};

// The bars, left to right: runs of columns holding bar pixels, each as high
// as its fullest column.
std::vector<Bar> findBars(const QImage &icon)
{
    std::vector<Bar> bars;
    bool inBar = false;
    for (int x = 0; x < icon.width(); ++x) {
        int top = icon.height();
        int bottom = -1;
        for (int y = 0; y < icon.height(); ++y) {
            if (isBar(icon.pixel(x, y))) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
        if (bottom < 0) {
            inBar = false;
            continue;
        }
        if (!inBar)
            bars.push_back({x, x, top, bottom});
        Bar &bar = bars.back();
        bar.right = x;
        if (bottom - top > bar.bottom - bar.top) {
            bar.top = top;
            bar.bottom = bottom;
        }
        inBar = true;
    }
    return bars;
}

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb))
            + 0.0722 * linear(qBlue(rgb));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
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
    void iconShowsTheSquaresAndTheirSum_data();
    void iconShowsTheSquaresAndTheirSum();
    void smallIconHasHardEdges_data();
    void smallIconHasHardEdges();
    void sixteenPixelIconStandsOutFromItsTile();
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
    const QStringList expected{"definition.jpg",     "definition.txt",     "definition@2x.jpg",
                               "definition@3x.jpg",  "finite_sums.jpg",    "finite_sums.txt",
                               "finite_sums@2x.jpg", "finite_sums@3x.jpg",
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
    QTest::newRow("program icon") << "zelvar.png" << 32 << 32 << 6 << 8 << false;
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
    addIconSizes();
}

// Every size a PNG of its own size in full colour with alpha (colour type 6),
// its corners see-through around the tile's rounded ones.
void tst_Pictures::themeIcon()
{
    QFETCH(int, size);

    const QByteArray data = themeIconData(size);
    QVERIFY2(!data.isEmpty(), "not there");
    const PngHeader header = readPngHeader(data);
    QVERIFY(header.valid);
    QCOMPARE(int(header.width), size);
    QCOMPARE(int(header.height), size);
    QCOMPARE(header.colourType, 6);
    QCOMPARE(header.bitDepth, 8);

    const QImage icon = loadIcon(size);
    QCOMPARE(icon.size(), QSize(size, size));
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1),
                                QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QVERIFY(isNear(icon.pixel(size / 2, size / 2), TileFace));
}

void tst_Pictures::iconShowsTheSquaresAndTheirSum_data()
{
    addIconSizes();
}

// At every size four bars stand on one line and rise as 1, 4, 9, 16, each
// within a pixel, and the summation sign stands above the two short ones,
// clear of them.
void tst_Pictures::iconShowsTheSquaresAndTheirSum()
{
    QFETCH(int, size);

    const QImage icon = loadIcon(size);
    QVERIFY(!icon.isNull());
    const std::vector<Bar> bars = findBars(icon);
    QCOMPARE(int(bars.size()), 4);
    const int tallest = bars[3].bottom - bars[3].top + 1;
    for (int k = 1; k <= 4; ++k) {
        const Bar &bar = bars[k - 1];
        const int height = bar.bottom - bar.top + 1;
        const double want = tallest * k * k / 16.0;
        QVERIFY2(std::abs(height - want) <= 1.0,
                 qPrintable(QStringLiteral("bar %1 is %2 pixels high; %1 squared, at %3 "
                                           "pixels a unit, is %4")
                                .arg(k)
                                .arg(height)
                                .arg(tallest / 16.0)
                                .arg(want)));
        QCOMPARE(bar.bottom, bars[0].bottom);
    }

    int signPixels = 0;
    QRect sign;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (isNear(icon.pixel(x, y), Sign)) {
                ++signPixels;
                sign |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(signPixels >= size * size / 40, qPrintable(QString::number(signPixels)));
    QVERIFY2(sign.right() < bars[2].left,
             qPrintable(QStringLiteral("the sign reaches column %1, the third bar starts at %2")
                            .arg(sign.right())
                            .arg(bars[2].left)));
    QVERIFY2(sign.bottom() < bars[1].top - 1,
             qPrintable(QStringLiteral("the sign reaches row %1, the second bar starts at %2")
                            .arg(sign.bottom())
                            .arg(bars[1].top)));
}

void tst_Pictures::smallIconHasHardEdges_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("24") << 24;
    QTest::newRow("32") << 32;
}

// The small sizes are drawn on their pixels, not scaled down: no pixel is
// half see-through and none blends two of the icon's colours, so that the
// tile, the bars and the sign keep hard edges. Scaled down from the large
// drawing they would show dozens of blends.
void tst_Pictures::smallIconHasHardEdges()
{
    QFETCH(int, size);

    const QImage icon = loadIcon(size);
    QVERIFY(!icon.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) != 0 && qAlpha(pixel) != 255)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is half see-through").arg(x).arg(y)));
            if (qAlpha(pixel) == 255)
                colours.insert(pixel);
        }
    }
    // The tile's face and its lower edge, the bars' two colours, the sign.
    QVERIFY2(colours.size() <= 5, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
}

// At 16 pixels the bars and the sign are told from the tile by lightness
// alone, at least 3:1 (WCAG's least contrast for graphics) wherever they
// touch it, so that they read on any screen and to colour-blind eyes.
void tst_Pictures::sixteenPixelIconStandsOutFromItsTile()
{
    const QImage icon = loadIcon(16);
    QVERIFY(!icon.isNull());
    int edges = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (!isBar(pixel) && !isNear(pixel, Sign))
                continue;
            for (const QPoint next : {QPoint(x + 1, y), QPoint(x - 1, y), QPoint(x, y + 1),
                                      QPoint(x, y - 1)}) {
                if (!icon.rect().contains(next) || !isNear(icon.pixel(next), TileFace))
                    continue;
                ++edges;
                const double ratio = contrast(pixel, icon.pixel(next));
                QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1:1 at %2, %3 against %4, %5")
                                                      .arg(ratio, 0, 'f', 2)
                                                      .arg(x)
                                                      .arg(y)
                                                      .arg(next.x())
                                                      .arg(next.y())));
            }
        }
    }
    // The four bars' and the sign's outlines.
    QVERIFY2(edges >= 40, qPrintable(QString::number(edges)));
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
