// The embedded pictures, icons and manifest, read back the way the program
// reads them: through the resource system of an executable that links
// zelvar_resources. A picture that is progressive, greyscale, of another size
// or density, or not there at all fails here rather than in the window.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

QByteArray readResource(const QString &name)
{
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 bigEndian(const QByteArray &data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | quint8(data.at(at + i));
    return value;
}

// The markers of a JPEG stream up to its first scan: libjpeg does not say
// which start-of-frame marker it read, and only SOF0 is baseline.
struct JpegMarkers
{
    bool wellFormed = false;
    bool app0First = false;
    std::vector<int> frameMarkers;
};

JpegMarkers scanMarkers(const QByteArray &data)
{
    JpegMarkers result;
    if (data.size() < 4 || quint8(data[0]) != 0xFF || quint8(data[1]) != 0xD8)
        return result;
    qsizetype at = 2;
    bool first = true;
    while (at + 4 <= data.size()) {
        if (quint8(data[at]) != 0xFF)
            return result;
        const int marker = quint8(data[at + 1]);
        const auto length = qsizetype(bigEndian(data, at + 2, 2));
        if (length < 2 || at + 2 + length > data.size())
            return result;
        if (first)
            result.app0First = marker == 0xE0;
        first = false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (frame)
            result.frameMarkers.push_back(marker);
        if (marker == 0xDA) {
            result.wellFormed = true;
            return result;
        }
        at += 2 + length;
    }
    return result;
}

struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

// What libjpeg reads from the header, and whether every scanline then decodes
// without a warning (a truncated or damaged stream warns and pads).
struct JpegInfo
{
    bool decoded = false;
    bool sawJfif = false;
    int densityUnit = -1;
    int xDensity = 0;
    int yDensity = 0;
    int components = 0;
    bool progressive = false;
    int width = 0;
    int height = 0;
    long warnings = 0;
    QImage image;
};

JpegInfo decodeJpeg(const QByteArray &data)
{
    JpegInfo result;
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = leaveOnError;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return JpegInfo{};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    result.sawJfif = info.saw_JFIF_marker;
    result.densityUnit = info.density_unit;
    result.xDensity = info.X_density;
    result.yDensity = info.Y_density;
    result.components = info.num_components;
    result.progressive = info.progressive_mode;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    result.width = int(info.output_width);
    result.height = int(info.output_height);
    QImage image(result.width, result.height, QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    result.warnings = error.manager.num_warnings;
    jpeg_destroy_decompress(&info);
    result.image = image;
    result.decoded = true;
    return result;
}

struct PngHeader
{
    bool valid = false;
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = 0;
    int colourType = -1;
    int paletteEntries = 0;
    bool transparency = false;
};

PngHeader readPngHeader(const QByteArray &data)
{
    PngHeader result;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!data.startsWith(signature))
        return result;
    qsizetype at = signature.size();
    while (at + 12 <= data.size()) {
        const auto length = qsizetype(bigEndian(data, at, 4));
        const QByteArray type = data.mid(at + 4, 4);
        if (at + 12 + length > data.size())
            return result;
        if (at == signature.size()) {
            if (type != "IHDR" || length != 13)
                return result;
            result.width = bigEndian(data, at + 8, 4);
            result.height = bigEndian(data, at + 12, 4);
            result.bitDepth = quint8(data[at + 16]);
            result.colourType = quint8(data[at + 17]);
        }
        if (type == "PLTE")
            result.paletteEntries = int(length / 3);
        if (type == "tRNS")
            result.transparency = true;
        if (type == "IEND") {
            result.valid = true;
            return result;
        }
        at += 12 + length;
    }
    return result;
}

QImage decodePicture(const QString &name)
{
    const QByteArray data = readResource(name);
    if (name.endsWith(QLatin1String(".jpg")))
        return decodeJpeg(data).image;
    QImage image;
    image.loadFromData(data, "PNG");
    return image.convertToFormat(QImage::Format_RGB888);
}

int pixelsNear(const QImage &image, QColor colour, int radius)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int dr = pixel.red() - colour.red();
            const int dg = pixel.green() - colour.green();
            const int db = pixel.blue() - colour.blue();
            if (dr * dr + dg * dg + db * db <= radius * radius)
                ++count;
        }
    }
    return count;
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
    const QStringList expected{"definition.jpg", "finite_sums.jpg", "thumbnail.jpg",
                               "window_icon.png", "zelvar.manifest", "zelvar.png"};
    QCOMPARE(files, expected);
}

void tst_Pictures::jpegPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("definition") << "definition.jpg" << 580 << 835;
    QTest::newRow("finite sums") << "finite_sums.jpg" << 395 << 395;
    QTest::newRow("thumbnail") << "thumbnail.jpg" << 105 << 120;
}

void tst_Pictures::jpegPicture()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);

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
    QCOMPARE(info.xDensity, 96);
    QCOMPARE(info.yDensity, 96);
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

    QTest::newRow("definition") << "definition.jpg";
    QTest::newRow("finite sums") << "finite_sums.jpg";
}

// Text that reaches the picture's edge has been cut.
void tst_Pictures::textPageMarginIsBlank()
{
    QFETCH(QString, name);

    const QImage image = decodePicture(name);
    QVERIFY(!image.isNull());
    constexpr int margin = 4;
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
