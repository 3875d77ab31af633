// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on a bitmap, decoding pictures, and showing the rendering of a
// picture that suits the screen's density.

#include "form_fixture.h"

#include "toolkit/bitmap.h"
#include "toolkit/image.h"
#include "toolkit/jpeg_image.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace toolkit;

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
    static QImage pattern(QSize size, int blue)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixelColor(x, y, QColor(x * 255 / size.width(), y * 255 / size.height(), blue));
        return image;
    }
    // A 24 x 16 picture, bluish, with a reddish rendering at twice the pixels.
    static void loadTwoRenderings(TJPEGImage &jpeg)
    {
        QVERIFY(jpeg.LoadFromData(encoded(pattern(QSize(24, 16), 250))));
        QVERIFY(jpeg.LoadHighDensityFromData(encoded(pattern(QSize(48, 32), 0))));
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
        canvas.TextOut(x, 3, text);
        QCOMPARE(canvas.PenPos(), QPoint(x + canvas.TextWidth(text), 3));
        QVERIFY(canvas.TextWidth(text) > 30);
    }

    void textCellIsOpaqueWhiteAndAtMostThirteenPixelsHigh()
    {
        TBitmap bitmap(80, 30);
        TCanvas &canvas = bitmap.Canvas();
        canvas.SetBrushColor(Qt::red);
        canvas.FillRect(QRect(0, 0, 80, 30));
        canvas.TextOut(10, 5, QStringLiteral("-1"));
        const int width = canvas.TextWidth(QStringLiteral("-1"));
        const int height = canvas.TextHeight(QStringLiteral("-1"));
        QVERIFY(height <= 13);
        // The cell's corners are white, just outside it stays red.
        QVERIFY(isWhite(canvas.Pixel(10, 5)));
        QVERIFY(isWhite(canvas.Pixel(10 + width - 1, 5 + height - 1)));
        QCOMPARE(canvas.Pixel(9, 5), QColor(Qt::red));
        QCOMPARE(canvas.Pixel(10 + width, 5), QColor(Qt::red));
        QCOMPARE(canvas.Pixel(10, 5 + height), QColor(Qt::red));
        // And the glyphs are drawn in it.
        bool dark = false;
        for (int y = 5; y < 5 + height; ++y)
            for (int x = 10; x < 10 + width; ++x)
                dark = dark || canvas.Pixel(x, y).lightness() < 100;
        QVERIFY(dark);
    }

    void textCellCoversItsThirteenRows_data()
    {
        QTest::addColumn<int>("top");
        QTest::newRow("raised power") << 10;
        QTest::newRow("main line") << 20;
        QTest::newRow("denominator") << 37;
    }
    void textCellCoversItsThirteenRows()
    {
        QFETCH(int, top);
        TBitmap bitmap(200, 60);
        TCanvas &canvas = bitmap.Canvas();
        canvas.SetBrushColor(Qt::red);
        canvas.FillRect(QRect(0, 0, 200, 60));
        const QString text = QStringLiteral("-1234567890 + n");
        canvas.TextOut(5, top, text);
        QCOMPARE(canvas.TextHeight(text), 13);
        const int right = 5 + canvas.TextWidth(text) - 1;
        int topDark = 60, bottomDark = -1;
        for (int y = 0; y < 60; ++y) {
            const bool inCell = y >= top && y <= top + 12;
            QCOMPARE(canvas.Pixel(5, y) != QColor(Qt::red), inCell);
            QCOMPARE(canvas.Pixel(right, y) != QColor(Qt::red), inCell);
            for (int x = 5; x <= right; ++x)
                if (canvas.Pixel(x, y).lightness() < 100) {
                    topDark = qMin(topDark, y);
                    bottomDark = qMax(bottomDark, y);
                }
        }
        // The digits stand on the baseline two rows above the cell's bottom,
        // with the leading above them.
        QVERIFY2(topDark >= top + 2, qPrintable(QString::number(topDark)));
        QCOMPARE(bottomDark, top + 10);
    }

    void fillRectExcludesRightAndBottomEdges()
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

    void jpegDecodesToItsSizeAndColours()
    {
        QImage source(24, 16, QImage::Format_RGB32);
        source.fill(QColor(200, 30, 40));
        QByteArray data = encoded(source);
        QVERIFY(!data.isEmpty());

        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromData(data));
        QCOMPARE(jpeg.Width(), 24);
        QCOMPARE(jpeg.Height(), 16);
        const QColor c = jpeg.Image().pixelColor(12, 8);
        QVERIFY(qAbs(c.red() - 200) < 8 && qAbs(c.green() - 30) < 8 && qAbs(c.blue() - 40) < 8);
    }

    void jpegDecodesOnlyTheRowsAskedFor()
    {
        QImage source(40, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 40; ++x)
                source.setPixelColor(x, y, QColor(x * 6, y * 4, 128));
        QByteArray data = encoded(source);
        QVERIFY(!data.isEmpty());

        TJPEGImage whole;
        QVERIFY(whole.LoadFromData(data));
        const QImage all = whole.Image();
        QCOMPARE(whole.DecodedRows(), 64);

        TJPEGImage partial;
        QVERIFY(partial.LoadFromData(data));
        QCOMPARE(partial.DecodedRows(), 0); // loading reads the size only
        QCOMPARE(partial.Width(), 40);
        partial.ImageRows(10);
        QCOMPARE(partial.DecodedRows(), 10);
        QCOMPARE(partial.ImageRows(3).copy(0, 0, 40, 10), all.copy(0, 0, 40, 10));
        QCOMPARE(partial.DecodedRows(), 10);
        QCOMPARE(partial.Image(), all); // the rest continues where it stopped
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
        const QImage &image = jpeg.Image();
        QCOMPARE(image.size(), QSize(32, 64));
        QCOMPARE(jpeg.DecodedRows(), 64);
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

    void jpegShowsTheRenderingThatSuitsTheScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("dense");
        QTest::newRow("ratio 1") << 1.0 << false;
        QTest::newRow("ratio 1.25") << 1.25 << false;
        QTest::newRow("just under 1.5") << 1.49 << false;
        QTest::newRow("ratio 1.5") << 1.5 << true;
        QTest::newRow("ratio 2") << 2.0 << true;
        QTest::newRow("ratio 3") << 3.0 << true;
    }
    void jpegShowsTheRenderingThatSuitsTheScreen()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, dense);
        TJPEGImage jpeg;
        loadTwoRenderings(jpeg);
        const TJPEGImage *highDensity = jpeg.HighDensity();
        QVERIFY(highDensity);

        const QImage &pixels = jpeg.ImageRowsFor(ratio, 5);
        QCOMPARE(jpeg.Width(), 24); // the layout's size, whichever is shown
        QCOMPARE(jpeg.Height(), 16);
        QCOMPARE(pixels.size(), dense ? QSize(48, 32) : QSize(24, 16));
        QCOMPARE(pixels.devicePixelRatio(), dense ? 2.0 : 1.0);
        QCOMPARE(pixels.pixelColor(2, 2).blue() > 128, !dense);
        // The other rendering is not decoded at all, and the shown one only
        // as far as the five layout rows asked for.
        QCOMPARE(jpeg.DecodedRows(), dense ? 0 : 5);
        QCOMPARE(highDensity->DecodedRows(), dense ? 10 : 0);
    }

    void jpegRefusesADenseRenderingThatDoesNotFit_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("same size") << encoded(pattern(QSize(24, 16), 0));
        QTest::newRow("one row short") << encoded(pattern(QSize(48, 31), 0));
        QTest::newRow("three times") << encoded(pattern(QSize(72, 48), 0));
        QTest::newRow("not a jpeg") << QByteArray("GIF89a garbage");
    }
    void jpegRefusesADenseRenderingThatDoesNotFit()
    {
        QFETCH(QByteArray, data);
        TJPEGImage jpeg;
        QVERIFY(jpeg.LoadFromData(encoded(pattern(QSize(24, 16), 250))));
        QVERIFY(!jpeg.LoadHighDensityFromData(data));
        QVERIFY(!jpeg.HighDensity());
        const QImage &pixels = jpeg.ImageRowsFor(2.0, 16);
        QCOMPARE(pixels.size(), QSize(24, 16));
        QCOMPARE(pixels.devicePixelRatio(), 1.0);
    }

    void jpegFileFindsItsDenseRenderingBesideIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto write = [&dir](const QString &name, const QByteArray &data) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(data), data.size());
        };
        write(QStringLiteral("page.jpg"), encoded(pattern(QSize(24, 16), 250)));
        write(QStringLiteral("page@2x.jpg"), encoded(pattern(QSize(48, 32), 0)));
        write(QStringLiteral("alone.jpg"), encoded(pattern(QSize(24, 16), 250)));

        TJPEGImage page;
        QVERIFY(page.LoadFromFile(dir.filePath(QStringLiteral("page.jpg"))));
        QVERIFY(page.HighDensity());
        QCOMPARE(page.HighDensity()->Width(), 48);
        QCOMPARE(page.ImageRowsFor(2.0, 16).size(), QSize(48, 32));

        TJPEGImage alone;
        QVERIFY(alone.LoadFromFile(dir.filePath(QStringLiteral("alone.jpg"))));
        QVERIFY(!alone.HighDensity());

        // New data is a new picture: the old one's dense rendering goes.
        QVERIFY(page.LoadFromData(encoded(pattern(QSize(24, 16), 250))));
        QVERIFY(!page.HighDensity());
    }

    // A picture control cut smaller than its picture, painted on a screen
    // of each density: the same layout pixels, filled from the rendering
    // that suits the screen, pixel for pixel, neither scaled nor moved.
    void imagePaintsTheSuitingRenderingCutToTheControl_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }
    void imagePaintsTheSuitingRenderingCutToTheControl()
    {
        QFETCH(qreal, ratio);
        TForm form(nullptr);
        auto *image = toolkit_test::place<TImage>(&form, 10, 10, 15, 9);
        auto jpeg = std::make_unique<TJPEGImage>();
        loadTwoRenderings(*jpeg);
        const QImage whole = ratio == 2.0 ? jpeg->HighDensity()->Image() : jpeg->Image();
        image->Picture().SetGraphic(std::move(jpeg));

        const QImage shown = painted(image, ratio);
        QCOMPARE(shown.size(), QSize(15, 9) * int(ratio));
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 whole.copy(0, 0, shown.width(), shown.height()).convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
