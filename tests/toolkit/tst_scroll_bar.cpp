// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bar's keys and wheel: the desktop's directions, one step and one
// change event each.

#include "form_fixture.h"

#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"

#include <QtTest>

#include <memory>

using namespace toolkit;
using toolkit_test::newForm;
using toolkit_test::place;
using toolkit_test::showAndActivate;

namespace {

// A turn of the mouse wheel over a widget, by an angle in eighths of a degree.
void turnWheel(QWidget *widget, QPoint angle)
{
    // A point inside the bars made below, which are 369 by 17 pixels.
    const QPointF at(20, 8);
    // The pixel delta is left empty, so the angle alone says how far the wheel turned.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // sendEvent() returns after the widget has handled the event, so the caller can check the
    // position straight away.
    QApplication::sendEvent(widget, &event);
}

} // namespace

// The tests give a bar real key and wheel events and compare both its position and the calls of
// OnChange, since a right position with a missing or doubled event would still be wrong.
class tst_ScrollBar : public QObject {
    Q_OBJECT

private slots:
    void scrollBarKeysAndWheelKeepTheDesktopsDirections_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key"); // 0: the wheel
        QTest::addColumn<QPoint>("wheel");
        QTest::addColumn<int>("expected");
        const QPoint none;
        QTest::newRow("Right") << 5 << int(Qt::Key_Right) << none << 6;
        QTest::newRow("Down") << 5 << int(Qt::Key_Down) << none << 6;
        QTest::newRow("PageDown") << 5 << int(Qt::Key_PageDown) << none << 6;
        QTest::newRow("Left") << 5 << int(Qt::Key_Left) << none << 4;
        QTest::newRow("Up") << 5 << int(Qt::Key_Up) << none << 4;
        QTest::newRow("PageUp") << 5 << int(Qt::Key_PageUp) << none << 4;
        QTest::newRow("Home") << 5 << int(Qt::Key_Home) << none << 0;
        QTest::newRow("End") << 5 << int(Qt::Key_End) << none << 10;
        // An angle of 120 is 15 degrees, one notch of a common wheel. A negative angle, vertical
        // or horizontal, raises the position.
        QTest::newRow("wheel down") << 5 << 0 << QPoint(0, -120) << 6;
        QTest::newRow("wheel up") << 5 << 0 << QPoint(0, 120) << 4;
        QTest::newRow("wheel to the right") << 5 << 0 << QPoint(-120, 0) << 6;
        QTest::newRow("wheel to the left") << 5 << 0 << QPoint(120, 0) << 4;
        // At either end of the range the expected position equals the start, which the test reads
        // as no event at all.
        QTest::newRow("Left at Min") << 0 << int(Qt::Key_Left) << none << 0;
        QTest::newRow("Right at Max") << 10 << int(Qt::Key_Right) << none << 10;
        QTest::newRow("wheel up at Min") << 0 << 0 << QPoint(0, 120) << 0;
    }
    void scrollBarKeysAndWheelKeepTheDesktopsDirections()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(QPoint, wheel);
        QFETCH(int, expected);
        auto form = newForm();
        auto *bar = place<TScrollBar>(form.get(), 0, 100, 369, 17);
        // The range comes before the position, so that a start of 10 already lies within it.
        bar->SetMax(10);
        bar->SetPositionQuietly(start);
        QList<int> seen;
        // The position is read inside the handler, which also proves that it is already the new
        // one when OnChange runs. The start was set before this line, so only the input is
        // recorded.
        bar->OnChange = [&](TObject *) { seen << bar->Position(); };
        showAndActivate(form.get());
        bar->SetFocus();

        if (key)
            QTest::keyClick(bar->Handle(), Qt::Key(key));
        else
            turnWheel(bar->Handle(), wheel);
        QCOMPARE(bar->Position(), expected);
        // A user's change runs OnChange once; no change runs nothing.
        QCOMPARE(seen, expected == start ? QList<int>{} : QList<int>{expected});
    }

    void scrollBarWheelStepsOncePerNotch()
    {
        auto form = newForm();
        auto *bar = place<TScrollBar>(form.get(), 0, 100, 369, 17);
        bar->SetMax(10);
        int changes = 0;
        bar->OnChange = [&](TObject *) { ++changes; };
        showAndActivate(form.get());
        const auto turn = [bar](int angle) { turnWheel(bar->Handle(), QPoint(0, angle)); };
        turn(-60); // half a notch of a fine wheel
        QCOMPARE(bar->Position(), 0);
        // The two halves add up, -60 and -60 to -120, and give the first step.
        turn(-60);
        QCOMPARE(bar->Position(), 1);
        turn(-360); // three notches at once
        QCOMPARE(bar->Position(), 4);
        // One event for each step, not for each turn: one from the two halves and three from the
        // turn of -360, whose 360 / 120 steps led from 1 to 4.
        QCOMPARE(changes, 4);
    }
};

QTEST_MAIN(tst_ScrollBar)
#include "tst_scroll_bar.moc"
