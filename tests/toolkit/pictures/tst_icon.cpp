// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's icon from a PNG and its renderings at two and three times the
// pixels: a screen of each density is given the icon at its own pixels,
// from the smallest rendering at least as dense, reduced by area averaging
// where the densities differ and never enlarged but where no rendering is
// dense enough; and the icon follows a screen of another density, denser or
// less dense. Asked for through QIcon::pixmap, as the platform asks for a
// window's icon, and painted, as a widget paints one.

#include "area_average_reference.h"

#include "toolkit/pictures/icon.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using picture_test::areaAverage;
using picture_test::largestDifference;

namespace {

// The icon's size in layout pixels: no ratio but the whole ones turns it
// into whole device pixels.
const QSize IconSize(15, 11);

// A rendering of `scale` at `size` pixels: neighbouring pixels differ
// (a checkerboard in red, stripes in blue), so that a pixel averaged over
// the wrong span shows, and green tells the rendering: 60 per scale.
QImage rendering(QSize size, int scale)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x + y) % 2 ? 230 : 20, 60 * scale, x % 3 * 50 + y % 2 * 100));
    return image;
}

// Writes icon.png and the renderings of `scales` beside it; returns its path.
QString writeIcon(const QTemporaryDir &dir, std::initializer_list<int> scales)
{
    rendering(IconSize, 1).save(dir.filePath(QStringLiteral("icon.png")));
    for (int scale : scales)
        rendering(IconSize * scale, scale).save(dir.filePath(QStringLiteral("icon@%1x.png").arg(scale)));
    return dir.filePath(QStringLiteral("icon.png"));
}

struct Expected {
    int scale;
    QSize pixels;
};

// What a screen of `ratio` is shown of the icon at its layout size: the
// rendering and the device pixels (Qt's, rounded to the nearest), worked
// out by hand.
Expected expectedAt(qreal ratio)
{
    static const QMap<qreal, Expected> table{
        {1.0, {1, {15, 11}}},  {1.25, {2, {19, 14}}}, {2.0, {2, {30, 22}}},
        {2.5, {3, {38, 28}}},  {3.0, {3, {45, 33}}},
        // Denser than any rendering: the densest at its own pixels.
        {4.0, {3, {45, 33}}},
    };
    return table.value(ratio);
}

// The rendering of `scale` brought to `pixels` by an area average over the
// whole of it, or itself where the sizes are one.
QImage reducedRendering(int scale, QSize pixels)
{
    const QImage source = rendering(IconSize * scale, scale);
    if (source.size() == pixels)
        return source;
    return areaAverage(source, double(source.width()) / pixels.width(), double(source.height()) / pixels.height(),
                       pixels);
}

// The icon as a screen of `ratio` is given it, and as it paints itself on
// a surface of that ratio.
QImage asked(const QIcon &icon, qreal ratio)
{
    return icon.pixmap(IconSize, ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage painted(const QIcon &icon, qreal ratio)
{
    QImage surface(IconSize * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::black);
    QPainter painter(&surface);
    icon.paint(&painter, QRect(QPoint(0, 0), IconSize));
    painter.end();
    surface.setDevicePixelRatio(1);
    return surface;
}

} // namespace

class tst_Icon : public QObject {
    Q_OBJECT

private:
    // The icon for `ratio`, pixel for pixel, and the rendering it came from.
    static void verifyAt(const QIcon &icon, qreal ratio)
    {
        const Expected expected = expectedAt(ratio);
        QVERIFY(expected.scale);
        const QImage reference = reducedRendering(expected.scale, expected.pixels);
        const QPixmap pixmap = icon.pixmap(IconSize, ratio);
        QCOMPARE(pixmap.size(), expected.pixels);
        const QImage shown = asked(icon, ratio);
        QCOMPARE(qGreen(shown.pixel(0, 0)), 60 * expected.scale);
        const int difference = largestDifference(shown, reference);
        QVERIFY2(difference <= 1, qPrintable(QStringLiteral("at %1: %2").arg(ratio).arg(difference)));
    }

private slots:
    void initTestCase() { qInfo("Qt %s", qVersion()); }

    void iconIsItsRenderingForTheScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 2.0, 2.5, 3.0, 4.0})
            QTest::addRow("ratio %g", ratio) << ratio;
    }
    void iconIsItsRenderingForTheScreen()
    {
        QFETCH(qreal, ratio);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QIcon icon = toolkit::iconFromFile(writeIcon(dir, {2, 3}));
        verifyAt(icon, ratio);
        if (QTest::currentTestFailed())
            return;
        if (ratio <= 3)
            QCOMPARE(icon.pixmap(IconSize, ratio).devicePixelRatio(), ratio);
        // Painted, it covers exactly its device pixels, one to one.
        const Expected expected = expectedAt(ratio);
        if (expected.pixels == IconSize * ratio) {
            const QImage reference = reducedRendering(expected.scale, expected.pixels);
            QVERIFY(largestDifference(painted(icon, ratio), reference) <= 1);
        }
    }

    // One icon, its window moved from screen to screen: each time the
    // pixels of the rendering that suits the screen it is on now.
    void iconFollowsEachNewDensity_data()
    {
        QTest::addColumn<QList<qreal>>("ratios");
        QTest::newRow("1, 2.5, 1") << QList<qreal>{1.0, 2.5, 1.0};
        QTest::newRow("2.5, 1, 2.5") << QList<qreal>{2.5, 1.0, 2.5};
        QTest::newRow("1, 2, 1") << QList<qreal>{1.0, 2.0, 1.0};
        QTest::newRow("3, 1.25, 2, 3, 1") << QList<qreal>{3.0, 1.25, 2.0, 3.0, 1.0};
    }
    void iconFollowsEachNewDensity()
    {
        QFETCH(QList<qreal>, ratios);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QIcon icon = toolkit::iconFromFile(writeIcon(dir, {2, 3}));
        for (const qreal ratio : ratios) {
            verifyAt(icon, ratio);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A rendering not of two or three times the icon's size, or no picture
    // at all, is passed over for the next one that suits.
    void iconPassesOverARenderingThatDoesNotFit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("png");
        QTest::newRow("the icon's own size") << IconSize << true;
        QTest::newRow("one column short") << QSize(29, 22) << true;
        QTest::newRow("three times") << IconSize * 3 << true;
        QTest::newRow("not a png") << IconSize * 2 << false;
    }
    void iconPassesOverARenderingThatDoesNotFit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, png);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = writeIcon(dir, {3});
        const QString dense = dir.filePath(QStringLiteral("icon@2x.png"));
        if (png) {
            QVERIFY(rendering(size, 2).save(dense));
        } else {
            QFile file(dense);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("GIF89a garbage");
        }
        const QIcon icon = toolkit::iconFromFile(path);
        // At 2 and at 1.25 the 3x rendering reduced instead.
        for (const qreal ratio : {2.0, 1.25}) {
            const QImage shown = asked(icon, ratio);
            QCOMPARE(shown.size(), expectedAt(ratio).pixels);
            QCOMPARE(qGreen(shown.pixel(0, 0)), 180);
            QVERIFY(largestDifference(shown, reducedRendering(3, shown.size())) <= 1);
        }
    }

    // Asked for more pixels than its layout size at a ratio of 1, as a task
    // switcher asks for a large icon, the icon is the rendering that has
    // them, at its own pixels, not its sparse one enlarged.
    void largerIconIsTheDenserRendering()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QIcon icon = toolkit::iconFromFile(writeIcon(dir, {2, 3}));
        const QPixmap pixmap = icon.pixmap(IconSize * 2, 1.0);
        QCOMPARE(pixmap.size(), IconSize * 2);
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_RGB32), rendering(IconSize * 2, 2));
    }

    // Without denser renderings a dense screen is shown the icon's own
    // pixels, not an enlargement.
    void iconWithoutRenderingsIsNotEnlarged()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QIcon icon = toolkit::iconFromFile(writeIcon(dir, {}));
        const QImage shown = asked(icon, 2.0);
        QCOMPARE(shown, rendering(IconSize, 1));
    }
};

QTEST_MAIN(tst_Icon)
#include "tst_icon.moc"
