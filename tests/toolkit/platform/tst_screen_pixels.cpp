// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Places as assistive technologies are told them: Qt's pixels in the
// screen's, at every common ratio, on the first screen and on one beside it.

#include "toolkit/platform/screen_pixels.h"

#include <QtTest>

using namespace toolkit;

class tst_ScreenPixels : public QObject {
    Q_OBJECT

private slots:
    void rectangleInScreenPixels_data();
    void rectangleInScreenPixels();
    void neighboursStillMeet_data();
    void neighboursStillMeet();
    void pointBackInQtPixels_data();
    void pointBackInQtPixels();
    void noPlaceStaysNone();
};

void tst_ScreenPixels::rectangleInScreenPixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");

    // A button of 161 x 25 at 33, 80: each edge is the nearest pixel to
    // ratio times its distance from the screen's corner.
    const QRect button(33, 80, 161, 25);
    QTest::newRow("1") << 1.0 << QPoint() << button << button;
    QTest::newRow("1.25") << 1.25 << QPoint() << button << QRect(41, 100, 202, 31);
    QTest::newRow("1.5") << 1.5 << QPoint() << button << QRect(50, 120, 241, 38);
    QTest::newRow("2") << 2.0 << QPoint() << button << QRect(66, 160, 322, 50);
    QTest::newRow("3") << 3.0 << QPoint() << button << QRect(99, 240, 483, 75);
    // A screen beside the first, from 1920 on: only the distance scales.
    const QRect beside = button.translated(1920, 0);
    QTest::newRow("1, beside") << 1.0 << QPoint(1920, 0) << beside << beside;
    QTest::newRow("1.25, beside") << 1.25 << QPoint(1920, 0) << beside << QRect(1961, 100, 202, 31);
    QTest::newRow("1.5, beside") << 1.5 << QPoint(1920, 0) << beside << QRect(1970, 120, 241, 38);
    QTest::newRow("2, beside") << 2.0 << QPoint(1920, 0) << beside << QRect(1986, 160, 322, 50);
    QTest::newRow("3, beside") << 3.0 << QPoint(1920, 0) << beside << QRect(2019, 240, 483, 75);
    // A window of 700 x 473 at 218, 142, whose frame the desktop placed.
    QTest::newRow("window at 1.25") << 1.25 << QPoint() << QRect(218, 142, 700, 473) << QRect(273, 178, 875, 591);
    // A label of 46 x 26 at 140, 130: twice, once.
    QTest::newRow("label at 2") << 2.0 << QPoint() << QRect(140, 130, 46, 26) << QRect(280, 260, 92, 52);
}

void tst_ScreenPixels::rectangleInScreenPixels()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, origin);
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    QCOMPARE(toScreenPixels(rect, origin, ratio), expected);
}

void tst_ScreenPixels::neighboursStillMeet_data()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

void tst_ScreenPixels::neighboursStillMeet()
{
    // Characters side by side, each one pixel wider than the one before: on
    // the screen none overlaps the next and no gap opens between them.
    QFETCH(qreal, ratio);
    int left = 7;
    QRect previous;
    for (int width = 1; width <= 9; ++width) {
        const QRect here = toScreenPixels(QRect(left, 3, width, 11), QPoint(), ratio);
        if (!previous.isNull())
            QCOMPARE(here.left(), previous.left() + previous.width());
        QVERIFY(qAbs(here.width() - width * ratio) <= 1);
        previous = here;
        left += width;
    }
}

void tst_ScreenPixels::pointBackInQtPixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("screen");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("1") << 1.0 << QPoint() << QPoint(300, 200) << QPoint(300, 200);
    QTest::newRow("1.25") << 1.25 << QPoint() << QPoint(300, 200) << QPoint(240, 160);
    QTest::newRow("1.5") << 1.5 << QPoint() << QPoint(300, 200) << QPoint(200, 133);
    QTest::newRow("2") << 2.0 << QPoint() << QPoint(301, 200) << QPoint(151, 100);
    QTest::newRow("3") << 3.0 << QPoint() << QPoint(300, 200) << QPoint(100, 67);
    QTest::newRow("2, beside") << 2.0 << QPoint(1920, 0) << QPoint(2220, 200) << QPoint(2070, 100);
}

void tst_ScreenPixels::pointBackInQtPixels()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, origin);
    QFETCH(QPoint, screen);
    QFETCH(QPoint, expected);
    QCOMPARE(fromScreenPixels(screen, origin, ratio), expected);
}

void tst_ScreenPixels::noPlaceStaysNone()
{
    // What is hidden has no place; on a screen beside the first it must not
    // be given one.
    QCOMPARE(toScreenPixels(QRect(), QPoint(1920, 0), 2), QRect());
}

QTEST_APPLESS_MAIN(tst_ScreenPixels)

#include "tst_screen_pixels.moc"
