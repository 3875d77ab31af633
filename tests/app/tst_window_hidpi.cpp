// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// At every common device pixel ratio (ctest runs this at 1, 1.25, 1.5, 1.75,
// 2, 2.5 and 3) the stored layout scales as one: every position stays in
// layout pixels, and the formula is drawn at the device's resolution. Each
// picture and the window icon show, pixel for pixel, the smallest rendering
// at least as dense as the screen, reduced to the screen's pixels by area
// averaging as ImageMagick's -scale does it: never the 96-dpi picture
// enlarged. Only the rows a picture shows are decoded.

#include "window_fixture.h"

#include "toolkit/canvas.h"

#include <QIcon>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

using namespace window_test;

namespace {

// Closer than this, two ratios are the same screen.
constexpr qreal Slack = 1e-6;

int deviceLength(int layout, qreal ratio)
{
    return int(std::ceil(layout * ratio - Slack));
}

// The rendering a screen of `ratio` is drawn from: 1, 2 or 3.
int renderingFor(qreal ratio)
{
    return ratio <= 1 + Slack ? 1 : ratio <= 2 + Slack ? 2 : 3;
}

// `file` (a resource) cut to `crop` of its own pixels and brought to `size`
// by ImageMagick: -scale averages the source pixels each result pixel covers,
// weighted by the covered area (-filter box -resize instead samples a box of
// fixed support around each pixel's centre, and is no area average when the
// factor is not whole).
QImage byImageMagick(const QString &file, QRect crop, QSize size, const QStringList &filter = {"-scale"})
{
    QTemporaryDir dir;
    const QString in = dir.filePath(file.section(u'/', -1));
    const QString out = dir.filePath(QStringLiteral("out.png"));
    if (!QFile::copy(file, in))
        return QImage();
    QProcess convert;
    convert.start(QStringLiteral("convert"),
                  QStringList{in, QStringLiteral("-crop"),
                              QStringLiteral("%1x%2+%3+%4").arg(crop.width()).arg(crop.height()).arg(crop.x()).arg(crop.y()),
                              QStringLiteral("+repage")}
                      + filter + QStringList{QStringLiteral("%1x%2!").arg(size.width()).arg(size.height()), out});
    if (!convert.waitForFinished(30000) || convert.exitCode() != 0)
        qWarning() << "convert failed:" << convert.readAllStandardError();
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// The mean and largest difference of any channel, 0 to 255.
struct Difference {
    double mean = 0;
    int largest = 0;
};

Difference differenceOf(const QImage &a, const QImage &b)
{
    Difference d;
    if (a.size() != b.size() || a.isNull())
        return {255, 255};
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int c : {qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))}) {
                sum += c;
                d.largest = qMax(d.largest, c);
            }
        }
    d.mean = sum / (3.0 * a.width() * a.height());
    return d;
}

// How sharp a picture is: the mean squared step between neighbouring pixels'
// lightness. Enlarging spreads each step over several pixels and lowers it.
double gradientEnergy(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        const uchar *below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x) {
            const int across = line[x + 1] - line[x];
            const int down = below[x] - line[x];
            sum += across * across + down * down;
        }
    }
    return sum / (double(grey.width() - 1) * (grey.height() - 1));
}

QImage shownAt(TForm1 *form, QRect layout, QSize device)
{
    return form->ClientWidget()->grab(layout).toImage().convertToFormat(QImage::Format_RGB32).copy(
        QRect(QPoint(0, 0), device));
}

} // namespace

class tst_WindowHiDpi : public QObject {
    Q_OBJECT

private:
    qreal m_ratio = 1;

    // The shown pixels against the denser rendering reduced by ImageMagick,
    // and against the 96-dpi picture enlarged to the same pixels.
    void compareWithRenderings(const QImage &shown, const QString &picture, QSize layout)
    {
        const int scale = renderingFor(m_ratio);
        const QString dot = picture.section(u'.', -1);
        const QString rendering =
            scale == 1 ? picture : picture.section(u'.', 0, 0) + QStringLiteral("@%1x.").arg(scale) + dot;
        const QImage reference = byImageMagick(rendering, QRect(QPoint(0, 0), layout * scale), shown.size());
        const Difference own = differenceOf(shown, reference);
        const QImage enlarged = byImageMagick(picture, QRect(QPoint(0, 0), layout), shown.size(),
                                              {QStringLiteral("-filter"), QStringLiteral("Triangle"),
                                               QStringLiteral("-resize")});
        const Difference blurred = differenceOf(shown, enlarged);
        const double sharpness = gradientEnergy(shown), enlargedSharpness = gradientEnergy(enlarged);
        qInfo("%s at %g: against the %dx rendering reduced mean %.3f largest %d; against the 1x enlarged "
              "mean %.3f largest %d; gradient energy %.1f, of the 1x enlarged %.1f (%.2f times)",
              qPrintable(picture), m_ratio, scale, own.mean, own.largest, blurred.mean, blurred.largest,
              sharpness, enlargedSharpness, sharpness / enlargedSharpness);
        // JPEG decoders and rounding differ by a step or two, never more.
        QVERIFY2(own.mean < 0.5 && own.largest <= 4,
                 qPrintable(QStringLiteral("mean %1, largest %2").arg(own.mean).arg(own.largest)));
        if (scale > 1) {
            // The 1x picture enlarged differs from the reduced rendering
            // several times as much, and by whole strokes at the edges.
            QVERIFY2(blurred.mean > 4 * own.mean && blurred.largest >= 50,
                     qPrintable(QStringLiteral("mean %1, largest %2").arg(blurred.mean).arg(blurred.largest)));
            QVERIFY2(sharpness > 1.15 * enlargedSharpness,
                     qPrintable(QStringLiteral("%1 against %2").arg(sharpness).arg(enlargedSharpness)));
        }
    }

private slots:
    void initTestCase()
    {
        m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QVERIFY(m_ratio >= 1);
    }

    void layoutScalesAsOneAndFormulaIsSharp()
    {
        auto form = makeWindow();
        TForm1 *f = form.get();
        QCOMPARE(f->Handle()->devicePixelRatioF(), m_ratio);
        QCOMPARE(f->Handle()->frameGeometry().size(), QSize(702, 498));
        QCOMPARE(f->Button4->Handle()->geometry(), QRect(32, 336, 161, 25));
        QCOMPARE(f->Image3->Handle()->geometry(), QRect(272, 72, 369, 89));
        QCOMPARE(f->Edit21->Handle()->geometry(), QRect(192, 312, 25, 21));

        click(f->Button3);
        typeInto(f->Edit21, "2");
        typeInto(f->Edit1, "1");
        typeInto(f->Edit2, "5");
        typeInto(f->Edit3, "14");
        click(f->Button4);
        toolkit::TCanvas &canvas = f->Image3->Canvas();
        canvas.Flush();
        const QImage &bitmap = f->Image3->Picture().Graphic()->Image();
        // As many device pixels per layout pixel as the screen has.
        QCOMPARE(bitmap.size(), QSize(deviceLength(369, m_ratio), deviceLength(89, m_ratio)));
        QCOMPARE(f->Image3->Picture().Width(), 369);
        // The bar still lies on layout row 34, as thick as a layout pixel.
        QCOMPARE(canvas.Pixel(20, 34), QColor(Qt::black));
        QCOMPARE(canvas.Pixel(20, 33), QColor(Qt::white));
        QCOMPARE(canvas.Pixel(20, 35), QColor(Qt::white));
        int thickness = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            thickness += bitmap.pixelColor(int(20 * m_ratio), y) == QColor(Qt::black);
        QCOMPARE(thickness, qRound(35 * m_ratio) - qRound(34 * m_ratio));
        QCOMPARE(f->Image1->Handle()->geometry(), QRect(208, 72, 433, 345));
    }

    // Each picture as the window shows it, cut to whole device pixels: the
    // definition cut at start, the finite sums opened, the thumbnail.
    void pictureIsItsDenserRenderingReduced_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<bool>("openFiniteSums");
        // Sizes that are whole device pixels at every ratio tested.
        QTest::newRow("definition") << ":/definition.jpg" << QPoint(208, 72) << QSize(432, 340) << false;
        QTest::newRow("finite sums") << ":/finite_sums.jpg" << QPoint(208, 72) << QSize(392, 392) << true;
        QTest::newRow("thumbnail") << ":/thumbnail.jpg" << QPoint(32, 192) << QSize(104, 120) << false;
    }
    void pictureIsItsDenserRenderingReduced()
    {
        QFETCH(QString, picture);
        QFETCH(QPoint, place);
        QFETCH(QSize, layout);
        QFETCH(bool, openFiniteSums);
        auto form = makeWindow();
        if (openFiniteSums)
            click(form->Button2);
        const QSize device = layout * m_ratio;
        QCOMPARE(QSizeF(layout) * m_ratio, QSizeF(device));
        compareWithRenderings(shownAt(form.get(), QRect(place, layout), device), picture, layout);
    }

    // The window opens with the definition cut to 433 x 343: only those rows
    // of it are decoded, the hidden finite sums not at all, and the thumbnail
    // as far as its control reaches.
    void onlyTheShownRowsAreDecoded()
    {
        auto form = makeWindow();
        const QImage &definition = form->Image1->Picture().Graphic()->Image();
        QCOMPARE(definition.height(), deviceLength(343, m_ratio));
        QCOMPARE(definition.width(), deviceLength(580, m_ratio));
        QVERIFY(form->Image2->Picture().Graphic()->Image().isNull());
        QCOMPARE(form->Image4->Picture().Graphic()->Image().height(), deviceLength(120, m_ratio));
        click(form->Button1);
        QCoreApplication::processEvents();
        form->ClientWidget()->grab(); // the whole page painted
        QCOMPARE(form->Image1->Picture().Graphic()->Image().height(), deviceLength(835, m_ratio));
    }

    void windowIconIsItsDenserRenderingReduced()
    {
        auto form = makeWindow();
        const QIcon icon = form->Handle()->windowIcon();
        const QPixmap shown = icon.pixmap(QSize(150, 113), m_ratio);
        // The screen's pixels for 150 x 113, to the pixel Qt rounds to.
        QVERIFY2(qAbs(shown.width() - 150 * m_ratio) < 1 && qAbs(shown.height() - 113 * m_ratio) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        compareWithRenderings(shown.toImage().convertToFormat(QImage::Format_RGB32), QStringLiteral(":/window_icon.png"),
                              QSize(150, 113));
    }
};

QTEST_MAIN(tst_WindowHiDpi)
#include "tst_window_hidpi.moc"
