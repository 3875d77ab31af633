// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a keyboard user and a user of a dark desktop see it: the
// focused control is marked from the first frame, keys the focused control
// does not use scroll the window, and the note and the radio buttons stay
// legible in the desktop's palette. Contrasts are measured on what the
// window paints, as legibility guidelines measure them.

#include "window_actions.h"

#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

using namespace window_test;

namespace {

// Relative luminance and contrast as the guidelines define them, written
// here again so that the program's own figures are not their own proof.
double luminance(QColor color)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QImage shot(toolkit::TControl *control)
{
    return control->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of `marked` that stand out by at least `ratio` from what the
// same place shows in `plain`.
int pixelsStandingOut(const QImage &marked, const QImage &plain, double ratio)
{
    int count = 0;
    for (int y = 0; y < qMin(marked.height(), plain.height()); ++y)
        for (int x = 0; x < qMin(marked.width(), plain.width()); ++x)
            count += contrast(marked.pixelColor(x, y), plain.pixelColor(x, y)) >= ratio;
    return count;
}

// The pixels of an image that stand out from one colour by at least `ratio`.
int pixelsStandingOutFrom(const QImage &image, QColor ground, double ratio)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += contrast(image.pixelColor(x, y), ground) >= ratio;
    return count;
}

// A dark desktop as Qt's gtk3 theme reads Adwaita:dark: light text on dark
// grey, but the tooltip's light yellow ground kept, with black tooltip text.
QPalette darkPalette()
{
    QPalette dark;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(0x32, 0x32, 0x32));
        dark.setColor(group, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
        dark.setColor(group, QPalette::Base, QColor(0x24, 0x24, 0x24));
        dark.setColor(group, QPalette::Text, QColor(0xEE, 0xEE, 0xEC));
        dark.setColor(group, QPalette::Button, QColor(0x32, 0x32, 0x32));
        dark.setColor(group, QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
        dark.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        dark.setColor(group, QPalette::ToolTipText, QColor(0x00, 0x00, 0x00));
        dark.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
        dark.setColor(group, QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    }
    return dark;
}

} // namespace

class tst_WindowLegibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;
    QPalette m_desktop;

    toolkit::TWinControl *control(const QString &name) const
    {
        return dynamic_cast<toolkit::TWinControl *>(m_form->FindComponent(name));
    }

    // Focus given as a click gives it: no key has been pressed in the window.
    bool focusWithoutKeys(toolkit::TWinControl *target)
    {
        m_form->Handle()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        target->Handle()->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor([&] { return target->Focused(); });
    }

    // The window made again under a dark desktop palette.
    void reopenInTheDarkPalette()
    {
        m_form.reset();
        QApplication::setPalette(darkPalette());
        m_form = makeWindow();
    }

    // The pointer from bare background onto Button3.
    void showNote()
    {
        moveMouse(m_form.get(), QPoint(150, 450));
        moveMouse(m_form.get(), QPoint(100, 170));
    }

private slots:
    void initTestCase() { m_desktop = QApplication::palette(); }
    void init()
    {
        m_form = makeWindow();
        m_form->Timer1->SetEnabled(false);
    }
    void cleanup()
    {
        m_form.reset();
        QApplication::setPalette(m_desktop);
    }

    // Each control that takes the focus looks different focused, by a mark
    // of a ring's worth of pixels at 3:1 or more against what the same
    // place shows unfocused, without any key pressed first.
    void focusIsMarkedFromTheFirstFrame_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<int>("ringPixels");
        for (const bool dark : {false, true}) {
            const char *palette = dark ? "dark" : "light";
            QTest::addRow("%s, Button1", palette) << dark << "Button1" << "Button2" << 2 * (161 + 25);
            QTest::addRow("%s, Button4", palette) << dark << "Button4" << "Button1" << 2 * (161 + 25);
            QTest::addRow("%s, RadioButton2", palette) << dark << "RadioButton2" << "Button1" << 2 * (17 + 17);
            QTest::addRow("%s, ScrollBar2", palette) << dark << "ScrollBar2" << "Button4" << 2 * (369 + 17);
        }
    }
    void focusIsMarkedFromTheFirstFrame()
    {
        QFETCH(bool, dark);
        QFETCH(QString, focus);
        QFETCH(QString, elsewhere);
        QFETCH(int, ringPixels);
        if (dark)
            reopenInTheDarkPalette();
        solve(m_form.get(), "1", {"1", "3"});
        toolkit::TWinControl *marked = control(focus);
        QVERIFY(focusWithoutKeys(control(elsewhere)));
        const QImage plain = shot(marked);
        QVERIFY(focusWithoutKeys(marked));
        QVERIFY(!m_form->Handle()->testAttribute(Qt::WA_KeyboardFocusChange));
        const QImage focused = shot(marked);
        const int standingOut = pixelsStandingOut(focused, plain, 3.0);
        QVERIFY2(standingOut >= ringPixels, qPrintable(QString::number(standingOut)));
    }

    // The note keeps the window text on the tooltip ground where that reads
    // (the light desktop), and takes the tooltip text where it would not.
    void noteIsLegibleInThePalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void noteIsLegibleInThePalette()
    {
        QFETCH(bool, dark);
        if (dark)
            reopenInTheDarkPalette();
        const QPalette palette = QApplication::palette();
        showNote();
        QVERIFY(m_form->Memo1->Visible());
        QWidget *memo = m_form->Memo1->Handle();
        const QColor ground = palette.color(QPalette::ToolTipBase);
        QCOMPARE(memo->palette().color(QPalette::Base), ground);
        const QColor text = memo->palette().color(QPalette::Text);
        QCOMPARE(text, palette.color(dark ? QPalette::ToolTipText : QPalette::WindowText));

        // What the screen shows: the note's ground, and its darkest glyph
        // pixels at 4.5:1 or more against it, inside the frame, which
        // would stand out by itself.
        const QImage shown = shot(m_form->Memo1);
        QCOMPARE(shown.pixelColor(170, 74), ground);
        const QRect inside = qobject_cast<QAbstractScrollArea *>(memo)->viewport()->geometry();
        double strongest = 1;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                strongest = qMax(strongest, contrast(shown.pixelColor(x, y), ground));
        QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
        qInfo("note: text %s on %s, %.2f:1 (glyphs at most %.2f:1)", qPrintable(text.name()), qPrintable(ground.name()),
              contrast(text, ground), strongest);
    }

    // The circle of an unselected radio button stands out from the window.
    void unselectedRadioButtonStandsOut_data() { noteIsLegibleInThePalette_data(); }
    void unselectedRadioButtonStandsOut()
    {
        QFETCH(bool, dark);
        if (dark)
            reopenInTheDarkPalette();
        QVERIFY(!m_form->RadioButton1->Checked());
        const QColor window = QApplication::palette().color(QPalette::Window);
        const QImage circle = shot(m_form->RadioButton1).copy(0, 0, 16, 17);
        const int standingOut = pixelsStandingOutFrom(circle, window, 3.0);
        // At least a ring of a circle 12 pixels across.
        QVERIFY2(standingOut >= 30, qPrintable(QString::number(standingOut)));
    }

    // In the definition view the window's own scroll bars move by the keys
    // the focused control leaves: PageUp, PageDown, Ctrl+Home, Ctrl+End.
    void keysScrollTheWindow_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("Button1") << "Button1" << true;
        QTest::newRow("Button3") << "Button3" << true;
        QTest::newRow("RadioButton2") << "RadioButton2" << true;
        // The note moves its own cursor by these keys.
        QTest::newRow("Memo1") << "Memo1" << false;
    }
    void keysScrollTheWindow()
    {
        QFETCH(QString, focus);
        QFETCH(bool, scrolls);
        click(m_form->Button1);
        if (focus == "Memo1")
            showNote();
        bool horizontal = false, vertical = false;
        QVERIFY(scrollBarsShown(m_form.get(), &horizontal, &vertical));
        QVERIFY(vertical);
        QScrollBar *bar = m_form->ScrollArea()->verticalScrollBar();
        QWidget *focused = control(focus)->Handle();
        focused->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        // The picture reaches to 907: a page down and the end differ only
        // where the view is less than half of that.
        const int page = bar->pageStep();
        QVERIFY(page > 1);
        const int end = bar->maximum();
        QCOMPARE(end, 907 - m_form->ScrollArea()->viewport()->height());

        QTest::keyClick(focused, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), scrolls ? end : 0);
        QTest::keyClick(focused, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(focused, Qt::Key_PageDown);
        QCOMPARE(bar->value(), scrolls ? qMin(page, end) : 0);
        QTest::keyClick(focused, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(m_form->ScrollArea()->horizontalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(tst_WindowLegibility)
#include "tst_window_legibility.moc"
