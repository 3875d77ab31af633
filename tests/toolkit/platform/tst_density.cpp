// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Densities: when two are one screen's, how many device pixels a length of
// layout pixels covers, and the density a widget or picture is painted at.
// Run at QT_SCALE_FACTOR 1.25, so that a window's density is not 1.

#include "toolkit/platform/density.h"

#include <QImage>
#include <QWidget>
#include <QtTest>

using namespace toolkit;

class tst_Density : public QObject {
    Q_OBJECT

private slots:
    // A length covers every device pixel it reaches into, and no more: a
    // product that lands a hair above a whole pixel (25 x 2.2 is
    // 55.000000000000007) is that whole pixel.
    void deviceLengthCoversWhatTheLengthReaches_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<qreal>("density");
        QTest::addColumn<int>("device");
        QTest::newRow("25 at 1") << 25 << 1.0 << 25;
        QTest::newRow("25 at 1.25") << 25 << 1.25 << 32;
        QTest::newRow("25 at 1.5") << 25 << 1.5 << 38;
        QTest::newRow("25 at 2") << 25 << 2.0 << 50;
        QTest::newRow("25 at 2.2") << 25 << 2.2 << 55;
        QTest::newRow("25 at 2.5") << 25 << 2.5 << 63;
        QTest::newRow("25 at 3") << 25 << 3.0 << 75;
        QTest::newRow("25 at 1.1 x 2") << 25 << 1.1 * 2 << 55;
        QTest::newRow("3 at 1.1") << 3 << 1.1 << 4;
        QTest::newRow("10 at 1.1") << 10 << 1.1 << 11;
        QTest::newRow("1 at 1.25") << 1 << 1.25 << 2;
        QTest::newRow("4 at 1.25") << 4 << 1.25 << 5;
        QTest::newRow("875 at 1.25") << 875 << 1.25 << 1094;
        QTest::newRow("13 at 2.2") << 13 << 2.2 << 29;
        QTest::newRow("0 at 2.5") << 0 << 2.5 << 0;
    }
    void deviceLengthCoversWhatTheLengthReaches()
    {
        QFETCH(int, layout);
        QFETCH(qreal, density);
        QFETCH(int, device);
        QCOMPARE(deviceLength(layout, density), device);
    }

    void sameDensityIsOneScreens_data()
    {
        QTest::addColumn<qreal>("a");
        QTest::addColumn<qreal>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << 2.0 << 2.0 << true;
        QTest::newRow("a product's rounding") << 1.1 * 2 << 2.2 << true;
        QTest::newRow("1.1 x 3 and 3.3") << 1.1 * 3 << 3.3 << true;
        QTest::newRow("1.1 x 1.5 and 1.65") << 1.1 * 1.5 << 1.65 << true;
        QTest::newRow("1.25 and 1.5") << 1.25 << 1.5 << false;
        QTest::newRow("2 and 2.01") << 2.0 << 2.01 << false;
        QTest::newRow("2 and 2.0001") << 2.0 << 2.0001 << false;
        QTest::newRow("none yet") << 1.0 << 0.0 << false;
    }
    void sameDensityIsOneScreens()
    {
        QFETCH(qreal, a);
        QFETCH(qreal, b);
        QFETCH(bool, same);
        QCOMPARE(sameDensity(a, b), same);
        QCOMPARE(sameDensity(b, a), same);
    }

    // A widget is painted at its window's density, a child as its window;
    // a picture at its own.
    void ratioOfWhatIsPaintedOn()
    {
        QWidget window;
        window.resize(120, 80);
        auto *child = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(ratioOf(&window), 1.25);
        QCOMPARE(ratioOf(child), 1.25);
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.setDevicePixelRatio(2.5);
        QCOMPARE(ratioOf(&picture), 2.5);
    }
};

QTEST_MAIN(tst_Density)
#include "tst_density.moc"
