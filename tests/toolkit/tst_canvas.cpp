// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on a bitmap, decoding pictures, and showing the rendering of a
// picture that suits the screen's density, reduced by area averaging where
// the densities differ.

#include "area_average_reference.h"
#include "form_fixture.h"
#include "toolkit_parts.h"

#include "toolkit/bitmap.h"
#include "toolkit/image.h"
#include "toolkit/jpeg_image.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace toolkit;
using picture_test::areaAverage;
using picture_test::largestDifference;

class tst_Canvas : public QObject {
    Q_OBJECT

private:
    static bool isWhite(const QColor &c) { return c == QColor(Qt::white); }
    static bool isBlack(const QColor &c) { return c == QColor(Qt::black); }
    // A JPEG file's data for a picture, by Qt's own encoder.
    static QByteArray encoded(const QImage &source)
    {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(100);
        return writer.write(source) ? data : QByteArray();
    }

    // A picture whose every pixel tells where it lies, in one hue per
    // rendering, so that a wrong rendering, scale or cut shows.
    static QImage pattern(QSize size, int blue, int green = 0)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixelColor(x, y, green ? QColor(x * 100 / size.width(), green, y * 100 / size.height())
                                                : QColor(x * 255 / size.width(), y * 100 / size.height(), blue));
        return image;
    }
    // Writes a 24 x 16 picture, bluish, into `dir` as page.jpg, and beside
    // it the renderings of `scales` (2, 3) at so many times the pixels, each
    // in its own hue: red at 2x, green at 3x.
    static QString writeRenderings(const QTemporaryDir &dir, std::initializer_list<int> scales)
    {
        write(dir.filePath(QStringLiteral("page.jpg")), encoded(pattern(QSize(24, 16), 250)));
        for (int scale : scales)
            write(dir.filePath(QStringLiteral("page@%1x.jpg").arg(scale)),
                  encoded(pattern(QSize(24, 16) * scale, 0, scale == 3 ? 250 : 0)));
        return dir.filePath(QStringLiteral("page.jpg"));
    }
    static void write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), data.size());
    }
    // The rendering of `scale` a screen is shown, by the hue it was made in.
    static int scaleByHue(const QColor &pixel)
    {
        if (pixel.blue() > 128)
            return 1;
        return pixel.green() > 128 ? 3 : 2;
    }
    static QImage painted(TImage *image, qreal ratio)
    {
        QImage target((QSizeF(image->Width(), image->Height()) * ratio).toSize(), QImage::Format_RGB32);
        target.setDevicePixelRatio(ratio);
        target.fill(Qt::black);
        QPainter painter(&target);
        image->Paint(painter);
        painter.end();
        return target;
    }

private slots:
    void newBitmapIsWhite()
    {
        TBitmap bitmap(40, 20);
        QCOMPARE(bitmap.Image().size(), QSize(40, 20));
        for (const QPoint p : {QPoint(0, 0), QPoint(39, 19), QPoint(20, 10)})
            QVERIFY(isWhite(bitmap.Canvas().Pixel(p.x(), p.y())));
    }

    void lineLeavesOutItsEndPoint()
    {
        TBitmap bitmap(60, 10);
        TCanvas &canvas = bitmap.Canvas();
        canvas.MoveTo(45, 4);
        canvas.LineTo(5, 4);
        QCOMPARE(canvas.PenPos(), QPoint(5, 4));
        QVERIFY(isWhite(canvas.Pixel(5, 4)));
        for (int x = 6; x <= 45; ++x)
            QVERIFY2(isBlack(canvas.Pixel(x, 4)), qPrintable(QString::number(x)));
        QVERIFY(isWhite(canvas.Pixel(46, 4)));
        QVERIFY(isWhite(canvas.Pixel(20, 3)));
        QVERIFY(isWhite(canvas.Pixel(20, 5)));
    }

    void textOutMovesPenByFullWidthEvenPastTheEdge_data()
    {
        QTest::addColumn<int>("x");
        QTest::newRow("inside") << 2;
        QTest::newRow("across the right edge") << 25;
        QTest::newRow("wholly right of the bitmap") << 500;
        QTest::newRow("starting left of the bitmap") << -30;
    }
    void textOutMovesPenByFullWidthEvenPastTheEdge()
    {
        QFETCH(int, x);
        TBitmap bitmap(40, 20);
        TCanvas &canvas = bitmap.Canvas();
        const QString text = QStringLiteral("12345678");
        // The width of the text's white cell as drawn where all of it fits:
        // the run it leaves in the cell's top row on a black bitmap.
        TBitmap wide(200, 20);
        TCanvas &measure = wide.Canvas();
        measure.SetBrushColor(Qt::black);
        measure.FillRect(QRect(0, 0, 200, 20));
        measure.TextOut(10, 3, text);
        int width = 0;
        while (10 + width < 200 && isWhite(measure.Pixel(10 + width, 3)))
            ++width;
        QVERIFY(width > 30 && isBlack(measure.Pixel(9, 3)));
        canvas.TextOut(x, 3, text);
        QCOMPARE(canvas.PenPos(), QPoint(x + width, 3));
    }

    // Every text stands on an opaque white cell of its width and of the
    // font's thirteen rows, whatever its glyphs reach, with the digits on the
    // baseline two rows above the cell's bottom and the leading above them.
    void textCellCoversItsThirteenRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("a short number") << "-1" << 10 << 5;
        QTest::newRow("raised power") << "-1234567890 + n" << 5 << 10;
        QTest::newRow("main line") << "-1234567890 + n" << 5 << 20;
        QTest::newRow("denominator") << "-1234567890 + n" << 5 << 37;
    }
    void textCellCoversItsThirteenRows()
    {
        QFETCH(QString, text);
        QFETCH(int, left);
        QFETCH(int, top);
        TBitmap bitmap(200, 60);
        TCanvas &canvas = bitmap.Canvas();
        canvas.SetBrushColor(Qt::red);
        canvas.FillRect(QRect(0, 0, 200, 60));
        canvas.TextOut(left, top, text);
        const int right = left + canvas.TextWidth(text) - 1;
        int topDark = 60, bottomDark = -1;
        for (int y = 0; y < 60; ++y) {
            const bool inCell = y >= top && y <= top + 12;
            QCOMPARE(canvas.Pixel(left, y) != QColor(Qt::red), inCell);
            QCOMPARE(canvas.Pixel(right, y) != QColor(Qt::red), inCell);
            QCOMPARE(canvas.Pixel(left - 1, y), QColor(Qt::red));
            QCOMPARE(canvas.Pixel(right + 1, y), QColor(Qt::red));
            for (int x = left; x <= right; ++x)
                if (canvas.Pixel(x, y).lightness() < 100) {
                    topDark = qMin(topDark, y);
                    bottomDark = qMax(bottomDark, y);
                }
        }
        QVERIFY(isWhite(canvas.Pixel(left, top)));
        QVERIFY(isWhite(canvas.Pixel(right, top + 12)));
        QVERIFY2(topDark >= top + 2, qPrintable(QString::number(topDark)));
        QCOMPARE(bottomDark, top + 10);
    }

    void fillRectCoversItsRightAndBottomEdges()
    {
        TBitmap bitmap(20, 20);
        TCanvas &canvas = bitmap.Canvas();
        canvas.SetBrushColor(Qt::black);
        canvas.FillRect(QRect(QPoint(2, 3), QPoint(9, 9)));
        QVERIFY(isBlack(canvas.Pixel(2, 3)));
        QVERIFY(isBlack(canvas.Pixel(9, 9)));
        QVERIFY(isWhite(canvas.Pixel(10, 9)));
        QVERIFY(isWhite(canvas.Pixel(9, 10)));
    }

    void drawingOutsideIsCutOffWithoutError()
    {
        TBitmap bitmap(10, 10);
        TCanvas &canvas = bitmap.Canvas();
        canvas.MoveTo(-100, -100);
        canvas.LineTo(-50, 300);
        canvas.TextOut(-1000000, 5, QStringLiteral("x"));
        canvas.SetBrushColor(Qt::black);
        canvas.FillRect(QRect(50, 50, 10, 10));
        QVERIFY(!canvas.Pixel(10, 0).isValid());
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                QVERIFY(isWhite(canvas.Pixel(x, y)));
    }

    void highDensityBitmapKeepsLayoutCoordinates()
    {
        TBitmap bitmap(30, 10, 2.0);
        QCOMPARE(bitmap.Image().size(), QSize(60, 20));
        QCOMPARE(bitmap.Width(), 30);
        TCanvas &canvas = bitmap.Canvas();
        canvas.MoveTo(20, 4);
        canvas.LineTo(5, 4);
        QVERIFY(isBlack(canvas.Pixel(6, 4)));
        QVERIFY(isBlack(canvas.Pixel(20, 4)));
        QVERIFY(isWhite(canvas.Pixel(5, 4)));
        QVERIFY(isWhite(canvas.Pixel(6, 5)));
    }

    // A bitmap and a picture of one layout size cover the same device
    // pixels at any density: a length that lands a hair above a whole pixel
    // (25 x 2.2) takes no pixel more in one than in the other.
    void bitmapAndPictureCoverTheSameDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("device");
        QTest::newRow("ratio 1.25") << 1.25 << QSize(32, 17);
        QTest::newRow("ratio 1.5") << 1.5 << QSize(38, 20);
        QTest::newRow("ratio 2.2") << 2.2 << QSize(55, 29);
        QTest::newRow("ratio 1.1 x 2") << 1.1 * 2 << QSize(55, 29);
        QTest::newRow("ratio 2.5") << 2.5 << QSize(63, 33);
    }
    void bitmapAndPictureCoverTheSameDevicePixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, device);
        const QSize layout(25, 13);
        TBitmap bitmap(layout.width(), layout.height(), 1.0);
        QCOMPARE(bitmap.DecodeFor(ratio, layout.height()).size(), device);
        // The picture's renderings, each reduced to the screen's pixels.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        write(dir.filePath(QStringLiteral("page.jpg")), encoded(pattern(layout, 250)));
        for (int scale : {2, 3})
            write(dir.filePath(QStringLiteral("page@%1x.jpg").arg(scale)), encoded(pattern(layout * scale, 0)));
        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromFile(dir.filePath(QStringLiteral("page.jpg"))));
        QCOMPARE(jpeg.DecodeFor(ratio, layout.height()).size(), device);
    }

    // Shown on a screen of another density, a drawing is drawn again there:
    // the same device pixels as the same drawing made there from the start,
    // whatever overlaps, is covered or is cut off at the edges.
    void bitmapDrawnAgainAtANewDensityIsAsIfDrawnThere_data()
    {
        QTest::addColumn<QList<qreal>>("ratios");
        QTest::newRow("1 to 2") << QList<qreal>{1.0, 2.0};
        QTest::newRow("2 to 1") << QList<qreal>{2.0, 1.0};
        QTest::newRow("1 to 1.25 to 3") << QList<qreal>{1.0, 1.25, 3.0};
        QTest::newRow("2.5 to 1 to 2.5") << QList<qreal>{2.5, 1.0, 2.5};
    }
    void bitmapDrawnAgainAtANewDensityIsAsIfDrawnThere()
    {
        QFETCH(QList<qreal>, ratios);
        const auto draw = [](TCanvas &canvas) {
            canvas.SetBrushColor(Qt::black);
            canvas.FillRect(QRect(0, 0, 40, 30)); // covered wholly below: forgotten
            canvas.TextOut(2, 2, QStringLiteral("4 - 7 n"));
            canvas.SetBrushColor(Qt::white);
            canvas.FillRect(QRect(-5, -5, 80, 60)); // the whole picture and more
            canvas.TextOut(-6, 3, QStringLiteral("- 7 n + 5"));
            canvas.TextOut(50, 14, QStringLiteral("n2")); // cut off at the right
            canvas.MoveTo(-3, 17);
            canvas.LineTo(70, 17); // across both texts and out
            canvas.MoveTo(30, 0);
            canvas.LineTo(10, 28);
            canvas.SetBrushColor(Qt::white);
            canvas.FillRect(QRect(12, 5, 6, 20)); // covers parts of both texts and lines
            canvas.SetBrushColor(QColor(0x80, 0x40, 0x20));
            canvas.FillRect(QRect(QPoint(55, 25), QPoint(59, 29)));
        };
        TBitmap moved(60, 30, ratios.first());
        draw(moved.Canvas());
        for (const qreal ratio : ratios) {
            TBitmap there(60, 30, ratio);
            draw(there.Canvas());
            const QImage &shown = moved.DecodeFor(ratio, 30);
            QCOMPARE(shown.devicePixelRatio(), ratio);
            QCOMPARE(shown.size(), there.Image().size());
            QCOMPARE(shown, there.DecodeFor(ratio, 30));
        }
    }

    // What is drawn over and over (the numerator panned along) keeps only
    // what still shows, not every drawing since the first.
    void strokesCoveredWhollyAreForgotten()
    {
        TBitmap bitmap(369, 89);
        TCanvas &canvas = bitmap.Canvas();
        canvas.MoveTo(8, 34);
        canvas.LineTo(200, 34); // the bar, below the band the pans fill
        canvas.TextOut(90, 40, QStringLiteral("2"));
        const auto pan = [&](int position) {
            canvas.SetBrushColor(Qt::white);
            canvas.FillRect(QRect(0, 0, 369, 33));
            canvas.TextOut(8 - position, 10, QStringLiteral("4 - 7 n + 5 n"));
            canvas.TextOut(90 - position, 0, QStringLiteral("2"));
        };
        pan(0);
        const std::size_t once = toolkit_test::keptStrokes(canvas);
        QCOMPARE(once, std::size_t(5));
        for (int position = 1; position <= 1000; ++position)
            pan(position % 120);
        // Each pan's texts go with the next pan's fill.
        QCOMPARE(toolkit_test::keptStrokes(canvas), once);
        canvas.SetBrushColor(Qt::white);
        canvas.FillRect(QRect(0, 0, 369, 89));
        QCOMPARE(toolkit_test::keptStrokes(canvas), std::size_t(1));
    }

    // A picture is decoded only as far down as it is shown, keeps what it
    // decoded, and continues from there: the rows come out the same as in
    // one go, in the colours of the source.
    void jpegDecodesOnlyTheRowsAskedFor_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("decoded");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("the top row") << 1 << 1;
        QTest::newRow("the first ten") << 10 << 10;
        QTest::newRow("all") << 64 << 64;
        QTest::newRow("more than there are") << 100 << 64;
    }
    void jpegDecodesOnlyTheRowsAskedFor()
    {
        QFETCH(int, rows);
        QFETCH(int, decoded);
        QImage source(40, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 40; ++x)
                source.setPixelColor(x, y, QColor(x * 6, y * 4, 128));
        const QByteArray data = encoded(source);
        QVERIFY(!data.isEmpty());

        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromData(data));
        QCOMPARE(jpeg.Width(), 40);
        QCOMPARE(jpeg.Height(), 64);
        QVERIFY(jpeg.Image().isNull()); // loading reads the size only
        const QImage first = jpeg.DecodeFor(1.0, rows).copy();
        QCOMPARE(first.height(), decoded);
        QCOMPARE(jpeg.DecodeFor(1.0, rows / 2).height(), decoded); // what is decoded stays
        if (decoded > 0) {
            QCOMPARE(first.width(), 40);
            QVERIFY(largestDifference(first, source.copy(0, 0, 40, decoded)) <= 8);
        }

        TJPEGImage whole;
        QVERIFY(whole.LoadFromData(data));
        const QImage all = whole.DecodeFor(1.0, 64);
        QCOMPARE(jpeg.DecodeFor(1.0, 64), all); // the rest continues where it stopped
    }

    void truncatedJpegStillGivesAPictureOfItsSize()
    {
        QImage source(32, 64, QImage::Format_RGB32);
        source.fill(QColor(20, 20, 200));
        QByteArray data = encoded(source);
        QVERIFY(!data.isEmpty());
        data.truncate(data.size() - 24); // the end of the scan is missing

        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromData(data));
        const QImage &image = jpeg.DecodeFor(1.0, 64);
        QCOMPARE(image.size(), QSize(32, 64));
        QVERIFY(image.pixelColor(16, 1).blue() > 150);
    }

    void brokenJpegLeavesAnEmptyPicture_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a jpeg") << QByteArray("GIF89a garbage");
        QTest::newRow("header only") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 11);
    }
    void brokenJpegLeavesAnEmptyPicture()
    {
        QFETCH(QByteArray, data);
        TJPEGImage jpeg;
        QVERIFY(!jpeg.LoadFromData(data));
        QCOMPARE(jpeg.Width(), 0);
        QCOMPARE(jpeg.Height(), 0);
    }

    // The smallest rendering at least as dense as the screen, at its own
    // pixels where the densities match and reduced to the screen's pixels
    // where they do not; only the rows asked for.
    void jpegShowsTheRenderingThatSuitsTheScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("rows");
        QTest::newRow("ratio 1") << 1.0 << 1 << QSize(24, 16) << 5;
        QTest::newRow("ratio 1.25") << 1.25 << 2 << QSize(30, 20) << 7;
        QTest::newRow("ratio 1.5") << 1.5 << 2 << QSize(36, 24) << 8;
        QTest::newRow("ratio 1.75") << 1.75 << 2 << QSize(42, 28) << 9;
        QTest::newRow("ratio 2") << 2.0 << 2 << QSize(48, 32) << 10;
        QTest::newRow("ratio 2.25") << 2.25 << 3 << QSize(54, 36) << 12;
        QTest::newRow("ratio 2.5") << 2.5 << 3 << QSize(60, 40) << 13;
        QTest::newRow("ratio 3") << 3.0 << 3 << QSize(72, 48) << 15;
        // Denser than any rendering: the densest at its own pixels.
        QTest::newRow("ratio 4") << 4.0 << 3 << QSize(72, 48) << 15;
    }
    void jpegShowsTheRenderingThatSuitsTheScreen()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, scale);
        QFETCH(QSize, pixels);
        QFETCH(int, rows);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromFile(writeRenderings(dir, {2, 3})));

        const QImage &shown = jpeg.DecodeFor(ratio, 5);
        QCOMPARE(jpeg.Width(), 24); // the layout's size, whichever is shown
        QCOMPARE(jpeg.Height(), 16);
        QCOMPARE(shown.width(), pixels.width());
        QCOMPARE(shown.height(), rows); // the five layout rows asked for
        QCOMPARE(shown.devicePixelRatio(), qreal(pixels.width()) / 24);
        QCOMPARE(scaleByHue(shown.pixelColor(2, 2)), scale);
        QCOMPARE(jpeg.DecodeFor(ratio, 16).size(), pixels);
    }

    // Reduced, each pixel is the area average of the rendering's pixels it
    // covers, rows decoded on different calls alike.
    void jpegReducedIsTheAreaAverageOfItsRendering_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("scale");
        QTest::newRow("ratio 1.25") << 1.25 << 2;
        QTest::newRow("ratio 1.5") << 1.5 << 2;
        QTest::newRow("ratio 1.75") << 1.75 << 2;
        QTest::newRow("ratio 2.5") << 2.5 << 3;
    }
    void jpegReducedIsTheAreaAverageOfItsRendering()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, scale);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromFile(writeRenderings(dir, {2, 3})));
        jpeg.DecodeFor(ratio, 3);
        const QImage shown = jpeg.DecodeFor(ratio, 16).convertToFormat(QImage::Format_RGB32);
        QImage rendering;
        QVERIFY(rendering.load(dir.filePath(QStringLiteral("page@%1x.jpg").arg(scale))));
        const QImage expected = areaAverage(rendering, scale / ratio, scale / ratio, shown.size());
        QVERIFY2(largestDifference(shown, expected) <= 1,
                 qPrintable(QString::number(largestDifference(shown, expected))));
    }

    // A picture whose size at the screen's density is no whole number of
    // device pixels: its last device column and row reach past the
    // rendering's edge, and each is the average of the part it covers, as
    // every other pixel is. The renderings change from pixel to pixel, so
    // that an edge copied from its neighbour, dropped, or averaged over
    // another span shows.
    void jpegReducedToAFractionalSizeAveragesItsLastColumnAndRow_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("pixels");
        // 25 x 17 layout pixels: 31.25 x 21.25 device pixels at 1.25 ...
        QTest::newRow("ratio 1.25") << 1.25 << 2 << QSize(32, 22);
        QTest::newRow("ratio 1.5") << 1.5 << 2 << QSize(38, 26);
        QTest::newRow("ratio 1.75") << 1.75 << 2 << QSize(44, 30);
        QTest::newRow("ratio 2.25") << 2.25 << 3 << QSize(57, 39);
        QTest::newRow("ratio 2.5") << 2.5 << 3 << QSize(63, 43);
    }
    void jpegReducedToAFractionalSizeAveragesItsLastColumnAndRow()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, scale);
        QFETCH(QSize, pixels);
        const QSize layout(25, 17);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto fine = [](QSize size) {
            QImage image(size, QImage::Format_RGB32);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    image.setPixel(x, y, qRgb((x + y) % 2 ? 230 : 20, x % 3 * 100, y % 3 * 100));
            return image;
        };
        write(dir.filePath(QStringLiteral("fine.jpg")), encoded(fine(layout)));
        for (int dense : {2, 3})
            write(dir.filePath(QStringLiteral("fine@%1x.jpg").arg(dense)), encoded(fine(layout * dense)));
        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromFile(dir.filePath(QStringLiteral("fine.jpg"))));
        jpeg.DecodeFor(ratio, 5);
        const QImage shown = jpeg.DecodeFor(ratio, layout.height()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), pixels);
        QImage rendering;
        QVERIFY(rendering.load(dir.filePath(QStringLiteral("fine@%1x.jpg").arg(scale))));
        const QImage expected = areaAverage(rendering, scale / ratio, scale / ratio, pixels);
        const QRect lastColumn(pixels.width() - 1, 0, 1, pixels.height());
        const QRect lastRow(0, pixels.height() - 1, pixels.width(), 1);
        QVERIFY2(largestDifference(shown.copy(lastColumn), expected.copy(lastColumn)) <= 1, "the last column");
        QVERIFY2(largestDifference(shown.copy(lastRow), expected.copy(lastRow)) <= 1, "the last row");
        QVERIFY(largestDifference(shown, expected) <= 1);
    }

    // A new density, as when the window moves to another screen, picks the
    // rendering anew and decodes only that one.
    void jpegFollowsANewDensity()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromFile(writeRenderings(dir, {2, 3})));
        for (const qreal ratio : {1.0, 3.0, 1.25, 2.0, 1.0}) {
            const QImage &shown = jpeg.DecodeFor(ratio, 16);
            QCOMPARE(shown.devicePixelRatio(), ratio);
            QCOMPARE(shown.size(), QSize(24, 16) * ratio);
            QCOMPARE(scaleByHue(shown.pixelColor(1, 1)), int(std::ceil(ratio)));
        }
    }

    // A rendering not of two or three times the picture's size, or not a
    // picture at all, is passed over for the next one that suits.
    void jpegPassesOverARenderingThatDoesNotFit_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("same size") << encoded(pattern(QSize(24, 16), 0));
        QTest::newRow("one row short") << encoded(pattern(QSize(48, 31), 0));
        QTest::newRow("three times") << encoded(pattern(QSize(72, 48), 0));
        QTest::newRow("not a jpeg") << QByteArray("GIF89a garbage");
    }
    void jpegPassesOverARenderingThatDoesNotFit()
    {
        QFETCH(QByteArray, data);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = writeRenderings(dir, {3});
        write(dir.filePath(QStringLiteral("page@2x.jpg")), data);
        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromFile(path));
        // At 2 the 3x rendering reduced; at 1.5 too, the bad one now known.
        for (const qreal ratio : {2.0, 1.5}) {
            const QImage &shown = jpeg.DecodeFor(ratio, 16);
            QCOMPARE(shown.size(), QSize(24, 16) * ratio);
            QCOMPARE(scaleByHue(shown.pixelColor(2, 2)), 3);
        }
        QTemporaryDir other;
        QVERIFY(other.isValid());
        TJPEGImage alone;
        QVERIFY(alone.LoadFromFile(writeRenderings(other, {})));
        QCOMPARE(alone.DecodeFor(2.0, 16).devicePixelRatio(), 1.0);
    }

    void jpegDataForgetsTheRenderingsOfTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TJPEGImage page;
        QVERIFY(page.LoadFromFile(writeRenderings(dir, {2, 3})));
        QCOMPARE(page.DecodeFor(2.0, 16).size(), QSize(48, 32));
        QVERIFY(page.LoadFromData(encoded(pattern(QSize(24, 16), 250))));
        const QImage &shown = page.DecodeFor(2.0, 16);
        QCOMPARE(shown.size(), QSize(24, 16));
        QCOMPARE(shown.devicePixelRatio(), 1.0);
    }

    // A picture control cut smaller than its picture, painted on a screen
    // of each density: the same layout pixels, filled from the rendering
    // that suits the screen, pixel for pixel, neither scaled nor moved.
    void imagePaintsTheSuitingRenderingCutToTheControl_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("scale");
        QTest::newRow("ratio 1") << 1.0 << 1;
        QTest::newRow("ratio 1.25") << 1.25 << 2;
        QTest::newRow("ratio 2") << 2.0 << 2;
        QTest::newRow("ratio 2.5") << 2.5 << 3;
        QTest::newRow("ratio 3") << 3.0 << 3;
    }
    void imagePaintsTheSuitingRenderingCutToTheControl()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, scale);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TForm form(nullptr);
        auto *image = toolkit_test::place<TImage>(&form, 10, 10, 16, 8);
        auto jpeg = std::make_unique<TJPEGImage>();
        QVERIFY(jpeg->LoadFromFile(writeRenderings(dir, {2, 3})));
        image->Picture().SetGraphic(std::move(jpeg));
        QImage rendering;
        QVERIFY(rendering.load(scale == 1 ? dir.filePath(QStringLiteral("page.jpg"))
                                          : dir.filePath(QStringLiteral("page@%1x.jpg").arg(scale))));
        const QSize device = QSize(16, 8) * ratio;
        const QImage expected = scale == ratio ? rendering.copy(QRect(QPoint(0, 0), device))
                                               : areaAverage(rendering, scale / ratio, scale / ratio, device);

        const QImage shown = painted(image, ratio).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), device);
        QVERIFY(largestDifference(shown, expected.convertToFormat(QImage::Format_RGB32)) <= 1);
        // Decoded no further down than the control shows.
        QCOMPARE(image->Picture().Graphic()->Image().height(), int(8 * ratio));
    }
};

QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
