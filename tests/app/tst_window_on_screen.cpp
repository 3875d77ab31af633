// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window opened on one screen of a desktop's size and scale: its stored
// place where all of it fits, else the place where all of it shows. Each
// run's screen comes from the offscreen platform's configuration, the scale
// from QT_SCALE_FACTOR, and the place the window must open at (its frame's
// top left, in layout pixels) from EXPECTED_PLACE.

#include "window_fixture.h"

using namespace window_test;

class tst_WindowOnScreen : public QObject {
    Q_OBJECT

private slots:
    void opensWhereAllOfItShows()
    {
        const QStringList expected = qEnvironmentVariable("EXPECTED_PLACE").split(QLatin1Char(','));
        QCOMPARE(expected.size(), 2);
        std::unique_ptr<TForm1> form = makeWindow();
        const QRect frame = form->Handle()->frameGeometry();
        const QRect area = form->Handle()->screen()->availableGeometry();
        qInfo("screen %dx%d at %.2f: the window opens at %d,%d, %dx%d", area.width(), area.height(),
              form->Handle()->devicePixelRatioF(), frame.x(), frame.y(), frame.width(), frame.height());
        QCOMPARE(frame.size(), QSize(702, 498));
        QCOMPARE(frame.topLeft(), QPoint(expected[0].toInt(), expected[1].toInt()));
        QVERIFY(area.contains(frame));
        // The lowest control shows, «En».
        const QRect en(form->RadioButton1->Handle()->mapTo(form->Handle(), QPoint(0, 0)),
                       form->RadioButton1->Handle()->size());
        QVERIFY(form->Handle()->rect().contains(en));
    }
};

QTEST_MAIN(tst_WindowOnScreen)
#include "tst_window_on_screen.moc"
