// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens, on screens of the sizes and scales desktops have:
// the stored 217, 126 and 702 x 498 (outer, in layout pixels) where all of
// the window fits, the nearest place where it all shows where it does not,
// the area's top left where even its size does not fit.

#include "toolkit/platform/window_place.h"

#include <QtTest>

using Areas = std::vector<toolkit::ScreenArea>;
// Lets a list of areas travel in a QVariant, which addColumn and QFETCH need. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Areas)

class tst_WindowPlace : public QObject {
    Q_OBJECT

private slots:
    void opensWhereAllOfItShows_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<Areas>("areas");
        QTest::addColumn<QRect>("opens");
        // Right edge at 217 + 702 = 919, bottom edge at 126 + 498 = 624; the rows below turn on
        // these two sums.
        const QRect stored(217, 126, 702, 498);
        // A screen's layout pixels at a scale: 1366 x 768 at 1.5 is 910 x 512.
        QTest::newRow("1280x1024 at 1: the stored place") << stored << Areas{{{0, 0, 1280, 1024}}} << stored;
        // The area ends exactly at 919 and 624, so touching the edge still counts as fitting.
        QTest::newRow("the window just fits") << stored << Areas{{{0, 0, 919, 624}}} << stored;
        // 1366 / 1.5 is 910.67, which Qt gives as 911, but only 910 whole columns fit. Hence 910 -
        // 702 = 208 across and 512 - 498 = 14 down.
        QTest::newRow("1366x768 at 1.5, as Qt rounds it: left and up")
            << stored << Areas{{{0, 0, 911, 512}, 1.5}} << QRect(208, 14, 702, 498);
        // 209 + 702 = 911 lies within Qt's rectangle, yet 911 * 1.5 = 1366.5 is past the 1366 real
        // pixels, so the window moves one column left.
        QTest::newRow("1366x768 at 1.5: a place Qt's 911 would hold, a column past the screen")
            << QRect(209, 14, 702, 498) << Areas{{{0, 0, 911, 512}, 1.5}} << QRect(208, 14, 702, 498);
        // 1280 / 1.25 is exactly 1024, so no column is given up here: 1024 - 702 = 322 and 640 -
        // 498 = 142.
        QTest::newRow("1280x800 at 1.25: 1024 x 640, whole")
            << QRect(400, 200, 702, 498) << Areas{{{0, 0, 1024, 640}, 1.25}} << QRect(322, 142, 702, 498);
        // Each axis is settled by itself: 919 is within 960, so 217 stays, while 540 - 498 = 42
        // replaces 126.
        QTest::newRow("1920x1080 at 2: up only")
            << stored << Areas{{{0, 0, 960, 540}, 2}} << QRect(217, 42, 702, 498);
        QTest::newRow("1024x768 at 1: the stored place") << stored << Areas{{{0, 0, 1024, 768}}} << stored;
        QTest::newRow("800x600 at 1: left and up") << stored << Areas{{{0, 0, 800, 600}}} << QRect(98, 102, 702, 498);
        QTest::newRow("a panel at the top: below it")
            << QRect(217, 10, 702, 498) << Areas{{{0, 32, 1280, 992}}} << QRect(217, 32, 702, 498);
        QTest::newRow("a dock at the left: right of it")
            << stored << Areas{{{300, 0, 1066, 768}}} << QRect(300, 126, 702, 498);
        // 702 is wider than 640, so the left edge goes to the area's own; the size is not reduced.
        QTest::newRow("too narrow: at the left, the height kept where it fits")
            << stored << Areas{{{0, 0, 640, 1024}}} << QRect(0, 126, 702, 498);
        QTest::newRow("too low: at the top, the place kept across")
            << stored << Areas{{{0, 0, 1280, 480}}} << QRect(217, 0, 702, 498);
        // The fallback is the area's corner, 10, 20, not the origin of the coordinates.
        QTest::newRow("neither: the top left of the area")
            << stored << Areas{{{10, 20, 640, 480}}} << QRect(10, 20, 702, 498);
        QTest::newRow("two screens: the one holding most of it, stored place")
            << QRect(1700, 126, 702, 498) << Areas{{{0, 0, 1600, 1200}}, {{1600, 0, 1600, 1200}}}
            << QRect(1700, 126, 702, 498);
        // Columns 1400 to 1599 put 200 on the first screen and the other 502 on the second, whose
        // left edge is 1600.
        QTest::newRow("two screens: across the edge, onto the one holding most")
            << QRect(1400, 126, 702, 498) << Areas{{{0, 0, 1600, 1200}}, {{1600, 0, 1600, 1200}}}
            << QRect(1600, 126, 702, 498);
        // Limits count from the chosen screen: 1700 + 702 = 2402 is within 1600 + 960 = 2560, and
        // only the height forces a move, to 540 - 498 = 42.
        QTest::newRow("two screens: a small second one, moved within it")
            << QRect(1700, 400, 702, 498) << Areas{{{0, 0, 1600, 1200}}, {{1600, 0, 960, 540}}}
            << QRect(1700, 42, 702, 498);
        // With no overlap anywhere the first area in the list is taken, so callers must put the
        // primary screen first: 1280 - 702 = 578.
        QTest::newRow("off every screen: onto the primary one")
            << QRect(5000, 126, 702, 498) << Areas{{{0, 0, 1280, 1024}}, {{-1280, 0, 1280, 1024}}}
            << QRect(578, 126, 702, 498);
        // An empty list must be accepted and leaves the place as it was.
        QTest::newRow("no screen known: the stored place") << stored << Areas{} << stored;
    }
    void opensWhereAllOfItShows()
    {
        QFETCH(QRect, stored);
        QFETCH(Areas, areas);
        QFETCH(QRect, opens);
        QCOMPARE(toolkit::windowPlace(stored, areas), opens);
    }
};

// No application object is made: the screens come in as plain data, so the rows don't depend on
// the machine's own.
QTEST_APPLESS_MAIN(tst_WindowPlace)
#include "tst_window_place.moc"
