// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own work for its controls: painting order, mouse routing,
// hidden controls, automatic scrolling, first focus and tab order.

#include "form_fixture.h"
#include "toolkit_parts.h"

#include "toolkit/bitmap.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace toolkit;
using toolkit_test::place;

namespace {

// Builds real windows and checks what they paint, which control a mouse move reaches, when the
// client area scrolls and where Tab takes the focus. For tst_Form, init makes the form anew before
// each test, and its controls report their moves to one shared log; the tests then compare grabbed
// pixels, the log or widget positions. tst_FormFocus makes its own form, as it sets tab orders and
// hides a button before showing it. main runs both classes under one QApplication.
TImage *filledImage(TForm *form, QRect bounds, QColor color)
{
    auto *image = place<TImage>(form, bounds.x(), bounds.y(), bounds.width(), bounds.height());
    TCanvas &canvas = image->Canvas();
    canvas.SetBrushColor(color);
    canvas.FillRect(QRect(0, 0, bounds.width(), bounds.height()));
    return image;
}

// Counts the moves each control and the form itself receive.
struct MoveLog {
    QStringList names;
    // The handler keeps this log's address, so the log has to stay in place for as long as the
    // control can report a move.
    void watch(TControl *control, const QString &name)
    {
        control->OnMouseMove = [this, name](TObject *, TShiftState, int, int) { names << name; };
    }
};

} // namespace

class tst_Form : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm> m_form;
    TImage *m_first = nullptr;  // red, 20..99 x 20..99
    TImage *m_second = nullptr; // blue, 60..139 x 60..139, over the first
    TImage *m_empty = nullptr;  // no picture, 200..249 x 20..69
    TLabel *m_label = nullptr;
    TButton *m_button = nullptr; // over the second image, 120..179 x 120..144
    MoveLog m_log;

    // Grabs the client widget together with its child widgets, so the button is in the image too.
    // The point indexes the image's own pixels, which are layout pixels at a device pixel ratio of
    // 1.
    QColor pixelAt(QPoint p) { return m_form->ClientWidget()->grab().toImage().pixelColor(p); }
    // The move goes to the native window, not to a control's widget, so the routing under test
    // picks the receiver. The window handle is there only once the form has been shown.
    void moveTo(QPoint p) { QTest::mouseMove(m_form->Handle()->windowHandle(), p); }

private slots:
    void init()
    {
        m_form = std::make_unique<TForm>(nullptr);
        m_form->SetBounds(50, 50, 400, 300);
        m_first = filledImage(m_form.get(), {20, 20, 80, 80}, Qt::red);
        m_second = filledImage(m_form.get(), {60, 60, 80, 80}, Qt::blue);
        m_empty = place<TImage>(m_form.get(), 200, 20, 50, 50);
        m_label = place<TLabel>(m_form.get(), 20, 200, 10, 10);
        m_label->SetCaption(QStringLiteral("label text"));
        m_label->SetColor(TColor::clAqua);
        m_button = place<TButton>(m_form.get(), 120, 120, 60, 25);
        m_log = {};
        m_log.watch(m_first, QStringLiteral("first"));
        m_log.watch(m_second, QStringLiteral("second"));
        m_log.watch(m_empty, QStringLiteral("empty"));
        m_log.watch(m_label, QStringLiteral("label"));
        m_log.watch(m_button, QStringLiteral("button"));
        m_log.watch(m_form.get(), QStringLiteral("form"));
        m_form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form->Handle()));
    }
    void cleanup() { m_form.reset(); }

    void laterGraphicOverEarlierAndWindowedOverAll()
    {
        // Only the first picture reaches (30, 30), as the second begins at 60; (70, 70) lies in
        // both, and (130, 130) in the second picture and the button.
        QCOMPARE(pixelAt({30, 30}), QColor(Qt::red));
        QCOMPARE(pixelAt({70, 70}), QColor(Qt::blue)); // the overlap
        QVERIFY(pixelAt({130, 130}) != QColor(Qt::blue)); // the button covers the picture
    }

    void labelsAreTransparent()
    {
        const QColor face = toQColor(TColor::clBtnFace);
        // Read back from the label, so the corners fit whatever size it has now. Its own colour is
        // aqua, so the form's face there means the label filled nothing behind its text.
        const QRect label = m_label->BoundsRect();
        QCOMPARE(pixelAt(label.topLeft()), face);
        QCOMPARE(pixelAt(label.bottomRight()), face);
    }

    void emptyPicturePaintsNothing()
    {
        QCOMPARE(pixelAt({225, 45}), toQColor(TColor::clBtnFace));
    }

    void mouseGoesToTopmostShownGraphicOrForm_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("receiver");
        QTest::newRow("first image") << QPoint(30, 30) << "first";
        QTest::newRow("overlap goes to the later image") << QPoint(70, 70) << "second";
        QTest::newRow("empty picture counts") << QPoint(225, 45) << "empty";
        QTest::newRow("label") << QPoint(22, 203) << "label";
        QTest::newRow("windowed control") << QPoint(150, 130) << "button";
        QTest::newRow("bare background") << QPoint(350, 250) << "form";
    }
    void mouseGoesToTopmostShownGraphicOrForm()
    {
        QFETCH(QPoint, pos);
        QFETCH(QString, receiver);
        moveTo(pos);
        // The whole list is compared, so a move that also reached a second control, or arrived
        // twice, fails the test.
        QCOMPARE(m_log.names, QStringList{receiver});
    }

    void hiddenControlsAreNotPaintedNorTakeTheMouse()
    {
        m_second->Hide();
        m_button->Hide();
        QCOMPARE(pixelAt({70, 70}), QColor(Qt::red));
        QCOMPARE(pixelAt({130, 130}), toQColor(TColor::clBtnFace));
        moveTo({70, 70});
        moveTo({150, 130});
        QCOMPARE(m_log.names, (QStringList{QStringLiteral("first"), QStringLiteral("form")}));

        m_second->Show(); // shown again with its content
        QCOMPARE(pixelAt({70, 70}), QColor(Qt::blue));
    }

    void clientAreaScrollsWhileShownControlsReachBeyond()
    {
        QScrollArea *area = toolkit_test::clientScrollArea(m_form.get());
        const auto bars = [area] {
            // Qt posts layout requests for later; delivering them here lets the bars' visibility
            // be read without running the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return QPair<bool, bool>(area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible());
        };
        QCOMPARE(bars(), qMakePair(false, false));

        // Reaches to 300 + 200 = 500 across and 100 + 400 = 500 down, beyond the 400 by 300 form,
        // so both bars are needed.
        auto *big = filledImage(m_form.get(), {300, 100, 200, 400}, Qt::green);
        QCOMPARE(bars(), qMakePair(true, true));
        // With a viewport 285 high, say, the maximum is 215 and the button ends up at 120 - 215 =
        // -95.
        QCOMPARE(area->verticalScrollBar()->maximum(), 500 - area->viewport()->height());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // The whole content scrolls as one, windowed controls included.
        QCOMPARE(m_button->Handle()->mapTo(m_form->Handle(), QPoint(0, 0)).y(),
                 120 - area->verticalScrollBar()->maximum());

        big->Hide();
        QCOMPARE(bars(), qMakePair(false, false));
        QCOMPARE(m_button->Handle()->mapTo(m_form->Handle(), QPoint(0, 0)), QPoint(120, 120));

        // Enlarging the window moves and grows nothing.
        m_form->Handle()->resize(800, 700);
        QCOMPARE(m_button->Handle()->mapTo(m_form->Handle(), QPoint(0, 0)), QPoint(120, 120));
        QCOMPARE(m_button->Handle()->size(), QSize(60, 25));
    }
};

class tst_FormFocus : public QObject {
    Q_OBJECT

private slots:
    void firstFocusAndTabOrderSkipHiddenControls()
    {
        TForm form(nullptr);
        form.SetBounds(50, 50, 300, 200);
        TButton *buttons[4];
        const int tabOrders[] = {2, 0, 3, 1};
        for (int i = 0; i < 4; ++i) {
            buttons[i] = place<TButton>(&form, 10, 10 + 30 * i, 60, 25);
            buttons[i]->SetTabOrder(tabOrders[i]);
        }
        buttons[2]->Hide();
        form.Show();
        form.Handle()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.Handle()));

        QTRY_VERIFY(buttons[1]->Focused()); // tab order 0
        // By tab order the buttons run 1, 3, 0, 2. From buttons[1], Tab goes to 3 and 0, passes
        // over the hidden 2 and wraps round to 1.
        const TButton *expected[] = {buttons[3], buttons[0], buttons[1]};
        for (const TButton *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(next->Focused());
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_Form form;
    tst_FormFocus focus;
    // A plain | evaluates both sides, so a failure in one class does not keep the other from
    // running, and the result is zero only if both pass.
    return QTest::qExec(&form, argc, argv) | QTest::qExec(&focus, argc, argv);
}
#include "tst_form.moc"
