// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reducing a picture by area averaging: each pixel the mean of what it
// covers, each source pixel weighed by how much of it is covered, the mean
// rounded to the nearest level.

#include "toolkit/pictures/area_average.h"

#include <QtTest>

using namespace toolkit;

class tst_AreaAverage : public QObject {
    Q_OBJECT

private slots:
    // Three source pixels 0, 90, 180 into two: a third of the middle one
    // each, so 30 and 150 (a bilinear filter would give 45 and 135).
    void areaAverageWeighsWhatEachPixelCovers()
    {
        QImage source(3, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                source.setPixel(x, y, qRgb(x * 90, y * 90, 60));
        const QImage reduced = reduceByArea(source, QSize(2, 2));
        QCOMPARE(reduced.size(), QSize(2, 2));
        QCOMPARE(reduced.pixel(0, 0), qRgb(30, 30, 60));
        QCOMPARE(reduced.pixel(1, 0), qRgb(150, 30, 60));
        QCOMPARE(reduced.pixel(0, 1), qRgb(30, 150, 60));
        QCOMPARE(reduced.pixel(1, 1), qRgb(150, 150, 60));
    }

    // A row of three pixels into one: the mean of the three levels, to the
    // nearest level. Means a third and two thirds above a level tell
    // rounding from cutting off and from rounding up.
    void meanIsRoundedToTheNearestLevel_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<int>("mean");
        QTest::newRow("two thirds above 0") << QList<int>{0, 0, 2} << 1;
        QTest::newRow("a third above 100") << QList<int>{100, 100, 101} << 100;
        QTest::newRow("two thirds above 200") << QList<int>{200, 201, 201} << 201;
        QTest::newRow("a third below 255") << QList<int>{254, 255, 255} << 255;
        QTest::newRow("exact") << QList<int>{10, 20, 30} << 20;
    }
    void meanIsRoundedToTheNearestLevel()
    {
        QFETCH(QList<int>, levels);
        QFETCH(int, mean);
        QImage source(3, 1, QImage::Format_RGB32);
        for (int x = 0; x < 3; ++x)
            source.setPixel(x, 0, qRgb(levels[x], 255 - levels[x], 128));
        const QImage reduced = reduceByArea(source, QSize(1, 1));
        QCOMPARE(reduced.size(), QSize(1, 1));
        QCOMPARE(qRed(reduced.pixel(0, 0)), mean);
        QCOMPARE(qGreen(reduced.pixel(0, 0)), 255 - mean);
        QCOMPARE(qBlue(reduced.pixel(0, 0)), 128);
    }
};

QTEST_APPLESS_MAIN(tst_AreaAverage)
#include "tst_area_average.moc"
