// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a keyboard user and a user of a dark desktop see it: the
// focused control is marked from the first frame, keys the focused control
// does not use scroll the window, and the note and the radio buttons stay
// legible in the desktop's palette. Contrasts are measured on what the
// window paints, as legibility guidelines measure them.

#include "window_actions.h"

#include "toolkit/platform/desktop_contrast.h"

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
// grey, edit fields a shade darker than the window, but the tooltip's light
// yellow ground kept, with black tooltip text.
QPalette darkPalette()
{
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::WindowText, 0xF0F0F0}, {QPalette::Button, 0x323232},    {QPalette::Light, 0x4B4B4B},
        {QPalette::Midlight, 0x2A2A2A},   {QPalette::Dark, 0x212121},      {QPalette::Mid, 0x262626},
        {QPalette::Text, 0xF0F0F0},       {QPalette::BrightText, 0x4B4B4B}, {QPalette::ButtonText, 0xF0F0F0},
        {QPalette::Base, 0x242424},       {QPalette::Window, 0x323232},    {QPalette::Shadow, 0x191919},
        {QPalette::Highlight, 0x308CC6},  {QPalette::HighlightedText, 0xF0F0F0},
        {QPalette::AlternateBase, 0x2B2B2B}, {QPalette::ToolTipBase, 0xFFFFDC}, {QPalette::ToolTipText, 0x000000},
        {QPalette::PlaceholderText, 0xF0F0F0},
    };
    QPalette dark;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto &[role, rgb] : roles)
            dark.setColor(group, role, QColor(rgb));
    return dark;
}

// What a ring looks like against what lies round it: the pixels of a
// control's place in `focused` that stand out by 3:1 from the same place in
// `plain` are its ring; of those, the ones that stand out by 3:1 from each
// neighbour outside the ring (inside the control or round it) stand out
// from what surrounds them, and the weakest of those neighbours is kept.
struct Ring {
    int pixels = 0;
    int standingOutAround = 0;
    double weakest = 21;
};

Ring ringIn(const QImage &focused, const QImage &plain, const QRect &control)
{
    const auto inRing = [&](int x, int y) {
        return control.contains(x, y) && contrast(focused.pixelColor(x, y), plain.pixelColor(x, y)) >= 3.0;
    };
    Ring ring;
    for (int y = control.top(); y <= control.bottom(); ++y)
        for (int x = control.left(); x <= control.right(); ++x) {
            if (!inRing(x, y))
                continue;
            ++ring.pixels;
            double weakest = 21;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n(x + step.x(), y + step.y());
                if (focused.rect().contains(n) && !inRing(n.x(), n.y()))
                    weakest = qMin(weakest, contrast(focused.pixelColor(x, y), focused.pixelColor(n)));
            }
            ring.standingOutAround += weakest >= 3.0;
            ring.weakest = qMin(ring.weakest, weakest);
        }
    return ring;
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

    // The window made again under a desktop palette of the table's: "light"
    // is the one the tests start with.
    void reopenInPalette(const QString &name)
    {
        if (name == QLatin1String("light"))
            return;
        m_form.reset();
        if (name == QLatin1String("dark"))
            QApplication::setPalette(darkPalette());
        else
            QApplication::setPalette(toolkit::contrastPalette(name == QLatin1String("high contrast")
                                                                  ? toolkit::DesktopContrast::High
                                                                  : toolkit::DesktopContrast::HighInverse,
                                                              m_desktop));
        m_form = makeWindow();
        m_form->Timer1->SetEnabled(false);
    }

    // A control's place with a margin round it, as the client area shows it.
    QImage around(toolkit::TControl *control, int margin) const
    {
        const QRect place = control->Handle()->geometry().adjusted(-margin, -margin, margin, margin);
        return m_form->ClientWidget()->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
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

    static void addPaletteColumn() { QTest::addColumn<QString>("palette"); }
    // The light desktop the tests start in, the dark one of Qt's gtk3 theme
    // under Adwaita:dark, and the window's own under a high-contrast desktop.
    static QStringList palettes()
    {
        return {QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("high contrast"),
                QStringLiteral("high contrast inverse")};
    }
    static bool highContrast(const QString &palette) { return palette.startsWith(QLatin1String("high")); }

    // Each control that takes the focus looks different focused, by a ring
    // of pixels at 3:1 or more against what the same place shows unfocused,
    // without any key pressed first; and the ring stands out by 3:1 from
    // what lies next to it, inside the control and round it.
    void focusIsMarkedFromTheFirstFrame_data()
    {
        addPaletteColumn();
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<int>("ringPixels");
        // A ring two pixels wide along the inside of a w x h rectangle: a
        // button's inside its 3-pixel frame, a field's its whole place, a
        // scroll bar's inside its outline, a radio button's round its caption.
        const auto ring = [](int w, int h) { return 4 * (w + h) - 16; };
        for (const QString &palette : palettes()) {
            const QByteArray name = palette.toUtf8();
            QTest::addRow("%s, Button1", name.data()) << palette << "Button1" << "Button2" << ring(155, 19);
            QTest::addRow("%s, Button4", name.data()) << palette << "Button4" << "Button1" << ring(155, 19);
            QTest::addRow("%s, RadioButton2", name.data()) << palette << "RadioButton2" << "Button1" << ring(23, 17);
            QTest::addRow("%s, Edit1", name.data()) << palette << "Edit1" << "Button4" << ring(25, 21);
            QTest::addRow("%s, Edit21", name.data()) << palette << "Edit21" << "Edit1" << ring(25, 21);
            QTest::addRow("%s, ScrollBar2", name.data()) << palette << "ScrollBar2" << "Button4" << ring(367, 15);
        }
    }
    void focusIsMarkedFromTheFirstFrame()
    {
        QFETCH(QString, palette);
        QFETCH(QString, focus);
        QFETCH(QString, elsewhere);
        QFETCH(int, ringPixels);
        reopenInPalette(palette);
        solve(m_form.get(), "1", {"1", "3"});
        toolkit::TWinControl *marked = control(focus);
        constexpr int margin = 2;
        QVERIFY(focusWithoutKeys(control(elsewhere)));
        const QImage plain = around(marked, margin);
        QVERIFY(focusWithoutKeys(marked));
        QVERIFY(!m_form->Handle()->testAttribute(Qt::WA_KeyboardFocusChange));
        const QImage focused = around(marked, margin);
        const Ring ring = ringIn(focused, plain, plain.rect().adjusted(margin, margin, -margin, -margin));
        qInfo("%s ring: %d pixels at 3:1 off the unfocused ones, %d of them at 3:1 off every neighbour "
              "(weakest neighbour %.2f:1)",
              qPrintable(focus), ring.pixels, ring.standingOutAround, ring.weakest);
        QVERIFY2(ring.pixels >= ringPixels, qPrintable(QString::number(ring.pixels)));
        QVERIFY2(ring.standingOutAround >= ringPixels, qPrintable(QString::number(ring.standingOutAround)));
    }

    // An edit field's edge, and a button's, stand out by 3:1 from the window
    // round them, all the way round.
    void edgeStandsOut_data()
    {
        addPaletteColumn();
        QTest::addColumn<QString>("field");
        for (const QString &palette : palettes()) {
            const QByteArray name = palette.toUtf8();
            QTest::addRow("%s, Edit2", name.data()) << palette << "Edit2";
            QTest::addRow("%s, Edit21", name.data()) << palette << "Edit21";
            QTest::addRow("%s, Button4", name.data()) << palette << "Button4";
        }
    }
    void edgeStandsOut()
    {
        QFETCH(QString, palette);
        QFETCH(QString, field);
        reopenInPalette(palette);
        click(m_form->Button3);
        toolkit::TWinControl *edit = control(field);
        QVERIFY(edit->Visible());
        QVERIFY(focusWithoutKeys(m_form->Button1));
        const QImage shown = around(edit, 1);
        const QColor window = QApplication::palette().color(QPalette::Window);
        // The window's colour just outside, and the field's outermost pixels.
        QCOMPARE(shown.pixelColor(0, shown.height() / 2), window);
        int edge = 0, standingOut = 0;
        double weakest = 21;
        for (int y = 1; y < shown.height() - 1; ++y)
            for (int x = 1; x < shown.width() - 1; ++x) {
                if (x != 1 && y != 1 && x != shown.width() - 2 && y != shown.height() - 2)
                    continue;
                ++edge;
                const double ratio = contrast(shown.pixelColor(x, y), window);
                standingOut += ratio >= 3.0;
                weakest = qMin(weakest, ratio);
            }
        qInfo("%s edge: %d of %d pixels at 3:1 off the window (weakest %.2f:1)", qPrintable(field), standingOut, edge,
              weakest);
        QCOMPARE(standingOut, edge);
    }

    // Texts read on their grounds: a button's caption on its face and a
    // label on the window, their strongest pixels at 4.5:1 or more, at 7:1
    // or more in high contrast.
    void textsRead_data()
    {
        addPaletteColumn();
        QTest::addColumn<QString>("text");
        for (const QString &palette : palettes()) {
            const QByteArray name = palette.toUtf8();
            QTest::addRow("%s, Button1", name.data()) << palette << "Button1";
            QTest::addRow("%s, Button4", name.data()) << palette << "Button4";
            QTest::addRow("%s, Label22", name.data()) << palette << "Label22";
            QTest::addRow("%s, RadioButton2", name.data()) << palette << "RadioButton2";
        }
    }
    void textsRead()
    {
        QFETCH(QString, palette);
        QFETCH(QString, text);
        reopenInPalette(palette);
        click(m_form->Button3);
        QVERIFY(focusWithoutKeys(m_form->Edit1));
        auto *shown = dynamic_cast<toolkit::TControl *>(m_form->FindComponent(text));
        QVERIFY(shown && shown->Visible());
        const QImage image = shot(shown);
        // The ground: beside the text, clear of any edge or ring (a button's
        // face 8 pixels in; the window in a label's or a radio button's top
        // right corner, above its letters).
        const bool button = text.startsWith(QLatin1String("Button"));
        const QColor ground = button ? image.pixelColor(8, image.height() / 2) : image.pixelColor(image.width() - 1, 0);
        double strongest = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = button ? 6 : 0; x < (button ? image.width() - 6 : image.width()); ++x)
                strongest = qMax(strongest, contrast(image.pixelColor(x, y), ground));
        const double wanted = highContrast(palette) ? 7 : 4.5;
        qInfo("%s: text at most %.2f:1 on %s", qPrintable(text), strongest, qPrintable(ground.name()));
        QVERIFY2(strongest >= wanted, qPrintable(QString::number(strongest)));
        if (highContrast(palette))
            QCOMPARE(ground.lightness() < 128, palette.endsWith(QLatin1String("inverse")));
    }

    // The note keeps the window text on the tooltip ground where that reads
    // (the light desktop), and takes the tooltip text where it would not.
    void noteIsLegibleInThePalette_data()
    {
        addPaletteColumn();
        // Whether the window text would not read on the tooltip's ground.
        QTest::addColumn<bool>("tooltipText");
        QTest::newRow("light") << "light" << false;
        QTest::newRow("dark") << "dark" << true;
        QTest::newRow("high contrast") << "high contrast" << true;
        QTest::newRow("high contrast inverse") << "high contrast inverse" << true;
    }
    void noteIsLegibleInThePalette()
    {
        QFETCH(QString, palette);
        QFETCH(bool, tooltipText);
        reopenInPalette(palette);
        const QPalette desktop = QApplication::palette();
        showNote();
        QVERIFY(m_form->Memo1->Visible());
        QWidget *memo = m_form->Memo1->Handle();
        const QColor ground = desktop.color(QPalette::ToolTipBase);
        QCOMPARE(memo->palette().color(QPalette::Base), ground);
        const QColor text = memo->palette().color(QPalette::Text);
        QCOMPARE(text, desktop.color(tooltipText ? QPalette::ToolTipText : QPalette::WindowText));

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
    void unselectedRadioButtonStandsOut_data()
    {
        addPaletteColumn();
        for (const QString &palette : palettes())
            QTest::newRow(palette.toUtf8()) << palette;
    }
    void unselectedRadioButtonStandsOut()
    {
        QFETCH(QString, palette);
        reopenInPalette(palette);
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
        QScrollBar *bar = toolkit_test::clientScrollArea(m_form.get())->verticalScrollBar();
        QWidget *focused = control(focus)->Handle();
        focused->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        // The picture reaches to 907: a page down and the end differ only
        // where the view is less than half of that.
        const int page = bar->pageStep();
        QVERIFY(page > 1);
        const int end = bar->maximum();
        QCOMPARE(end, 907 - toolkit_test::clientScrollArea(m_form.get())->viewport()->height());

        QTest::keyClick(focused, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), scrolls ? end : 0);
        QTest::keyClick(focused, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(focused, Qt::Key_PageDown);
        QCOMPARE(bar->value(), scrolls ? qMin(page, end) : 0);
        QTest::keyClick(focused, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(toolkit_test::clientScrollArea(m_form.get())->horizontalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(tst_WindowLegibility)
#include "tst_window_legibility.moc"
