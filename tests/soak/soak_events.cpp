// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_events.h"

#include "app/form1.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace soak {
namespace {

// A "background" event stores only fractions; describe() and targetPoint() both scale them by this
// size in content coordinates, so fractions 0.5 and 0.25 mean the content point (450, 250) in the
// log and in the input alike.
constexpr int BackgroundWidth = 900;
constexpr int BackgroundHeight = 1000;

const QString Latin = QStringLiteral("abcdefxyzABCDEFXYZ");
const QString Cyrillic = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюяАБВЖЯЁё");
const QString Signs = QStringLiteral("-+$xX .,");

// The result is null when the name finds nothing that is a TControl. targetPoint() uses it at
// once, so an event's target must be a control's Name() or one of the special names handled before
// this lookup.
toolkit::TControl *control(const TForm1 *form, const QString &name)
{
    return dynamic_cast<toolkit::TControl *>(form->FindComponent(name));
}

const char *partName(BarPart part)
{
    switch (part) {
    case BarPart::LeftArrow: return "left arrow";
    case BarPart::RightArrow: return "right arrow";
    case BarPart::PageLeft: return "page left";
    case BarPart::PageRight: return "page right";
    case BarPart::Thumb: return "thumb";
    case BarPart::None: break;
    }
    return "";
}

const char *pasteKindName(PasteKind kind)
{
    switch (kind) {
    case PasteKind::Noise: return "UTF-8 noise";
    case PasteKind::FortyDigits: return "40-digit number";
    case PasteKind::Blanks: return "blanks";
    case PasteKind::NearLimit: return "number near the 32-bit limits";
    case PasteKind::SmallNumber: return "small number";
    case PasteKind::Lines: return "several lines";
    case PasteKind::Huge: return "huge text";
    }
    return "";
}

// A text for a log line: at most 40 characters, controls escaped.
QString shown(const QString &text)
{
    QString out;
    for (const QChar ch : text.left(40)) {
        if (ch == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (ch.unicode() < 32 || ch.unicode() == 127 || ch.isSurrogate() || !ch.isPrint())
            out += QStringLiteral("\\u%1").arg(uint(ch.unicode()), 4, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    if (text.size() > 40)
        out += QStringLiteral("…");
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString digits(std::mt19937_64 &random, int count)
{
    QString out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out += QChar(u'0' + int(random() % 10));
    return out;
}

// Decodes random bytes as UTF-8; malformed sequences turn into replacement characters. The count
// is of bytes, so the text may have fewer characters than that.
QString noise(std::mt19937_64 &random, int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (char &b : raw)
        b = char(random() & 0xFF);
    return QString::fromUtf8(raw);
}

// A rectangle of ScrollBar2 in its own coordinates, as its style lays it out.
QRect barPartRect(const toolkit::TScrollBar *bar, BarPart part)
{
    // The slider is the starting value, so Thumb and None both end up with it.
    QStyle::SubControl sub = QStyle::SC_ScrollBarSlider;
    switch (part) {
    case BarPart::LeftArrow: sub = QStyle::SC_ScrollBarSubLine; break;
    case BarPart::RightArrow: sub = QStyle::SC_ScrollBarAddLine; break;
    case BarPart::PageLeft: sub = QStyle::SC_ScrollBarSubPage; break;
    case BarPart::PageRight: sub = QStyle::SC_ScrollBarAddPage; break;
    case BarPart::Thumb:
    case BarPart::None: break;
    }
    const QRect rect = window_test::scrollBarPart(bar, sub);
    // A part may have no area, such as the page area beside a thumb that stands at its end. The
    // whole bar then stands in, so the click still lands on the bar.
    return rect.isEmpty() ? bar->Handle()->rect() : rect;
}

QPoint within(const QRect &rect, double fx, double fy)
{
    // Scaling by the size less one keeps a fraction of 1 on the last pixel: in a rectangle 101
    // wide, 0.5 gives an offset of 50 and 1 gives 100.
    return rect.topLeft() + QPoint(int(fx * (rect.width() - 1)), int(fy * (rect.height() - 1)));
}

} // namespace

// An event carries only the kind, seed and length of its paste, and this function rebuilds the
// text from them whenever it is logged or applied. It must therefore depend on nothing but its
// arguments; the generator is local so that rebuilding a text does not disturb the event stream.
// FortyDigits, NearLimit, SmallNumber and Lines ignore the length.
QString pasteText(PasteKind kind, std::uint64_t seed, int length)
{
    std::mt19937_64 random(seed);
    switch (kind) {
    case PasteKind::Noise:
        return noise(random, length);
    case PasteKind::FortyDigits: {
        const char *const prefixes[] = {"", "-", "+", " ", "  -", "$", "0x"};
        return QString::fromLatin1(prefixes[random() % 7]) + digits(random, 40);
    }
    case PasteKind::Blanks:
        return QString(length, QLatin1Char(' '));
    case PasteKind::NearLimit: {
        const char *const fixed[] = {"2147483647",  "2147483648",  "-2147483648", "-2147483649", "4294967295",
                                     "4294967296",  "214748364",   "2147483640",  "-214748365",  "$7FFFFFFF",
                                     "$80000000",   "0xFFFFFFFF",  "x100000000",  "-0x80000000", "$FFFFFFF",
                                     "+2147483647", " 2147483648", "2147483648 ", "-2147483648a"};
        // One paste in three is computed instead of taken from the table: delta runs from -10 to
        // 10, so the magnitude runs from 2147483638 to 2147483658, with either sign. The cast
        // comes before the subtraction because the generator's result is unsigned.
        if (random() % 3 == 0) {
            const long long delta = static_cast<long long>(random() % 21) - 10;
            const long long value = (random() % 2 ? 1 : -1) * (2147483648LL + delta);
            return QString::number(value);
        }
        return QString::fromLatin1(fixed[random() % std::size(fixed)]);
    }
    case PasteKind::SmallNumber: {
        // Repeated empty entries are weights: three suffixes in seven and three prefixes in eight
        // add nothing. The number between them runs from -3 to 12, so "$" with 12 gives "$12", and
        // "-" with -3 gives "--3".
        const char *const suffixes[] = {"", "", "", " ", ".5", "a", "\t"};
        const char *const prefixes[] = {"", "", "", " ", "-", "+", "$", "0x"};
        return QString::fromLatin1(prefixes[random() % std::size(prefixes)]) +
               QString::number(int(random() % 16) - 3) + QString::fromLatin1(suffixes[random() % std::size(suffixes)]);
    }
    case PasteKind::Lines:
        // Both line endings, \n and \r\n, occur in the one text, and the last line is always 7.
        return QString::number(int(random() % 12)) + QStringLiteral("\n") + QString::number(int(random() % 12)) +
               QStringLiteral("\r\n7");
    case PasteKind::Huge:
        switch (random() % 5) {
        // Mixed scripts make a field slow to paint (seconds a paint for a
        // MiB, which the window benchmark measures): 64 KiB of noise at most.
        case 0: return noise(random, std::min(length, 64 << 10));
        case 1: return digits(random, length);
        case 2: return QString(length, QLatin1Char(' '));
        // The only digit comes after all the blanks, so a reader has to pass the whole text to
        // find it. The length must be at least 1 here; paste() gives this kind 4096 or more.
        case 3: return QString(length - 1, QLatin1Char(' ')) + QLatin1Char('7');
        default: return QString(length, QLatin1Char('9'));
        }
    }
    return {};
}

// run() uses these names as keys of its time table, next to its own key "checks", so two kinds
// with the same name would have their times added together.
const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Click: return "click";
    case Kind::Move: return "move";
    case Kind::Drag: return "drag";
    case Kind::Key: return "key";
    case Kind::Paste: return "paste";
    case Kind::Tick: return "tick";
    case Kind::Resize: return "resize";
    }
    return "";
}

// Works from the event alone, without a window, so a reduced list can be printed after its window
// is gone. Positions on controls stay fractions because the pixels depend on the layout at the
// time of the event.
QString describe(const Event &event)
{
    const QString at = QStringLiteral("(%1, %2)").arg(event.fx, 0, 'f', 2).arg(event.fy, 0, 'f', 2);
    const auto where = [&] {
        // For a part of the scroll bar the part's name replaces the position, so the fractions
        // inside that part are not shown.
        if (event.part != BarPart::None)
            return event.target + QLatin1Char(' ') + QLatin1String(partName(event.part));
        if (event.target == QLatin1String("background"))
            return QStringLiteral("background at (%1, %2)")
                .arg(int(event.fx * BackgroundWidth))
                .arg(int(event.fy * BackgroundHeight));
        return event.target + QStringLiteral(" at ") + at;
    };
    switch (event.kind) {
    case Kind::Click:
        return QStringLiteral("click ") + where();
    case Kind::Move:
        return QStringLiteral("move over ") + where();
    case Kind::Drag:
        return QStringLiteral("drag ScrollBar2 thumb to %1 of its width").arg(event.toFx, 0, 'f', 2);
    case Kind::Key:
        // A typed character is shown as text, since a Cyrillic letter has only Key_unknown as its
        // key code; keys without text are named through QKeySequence.
        if (!event.text.isEmpty())
            return QStringLiteral("type ") + shown(event.text);
        return QStringLiteral("key ") + QKeySequence(QKeyCombination(Qt::KeyboardModifiers(event.modifiers),
                                                                     Qt::Key(event.key)))
                                            .toString();
    case Kind::Paste:
        return QStringLiteral("paste %1 %2 (%3 characters)")
            .arg(QLatin1String(pasteKindName(event.pasteKind)))
            .arg(shown(pasteText(event.pasteKind, event.pasteSeed, event.pasteLength)))
            .arg(pasteText(event.pasteKind, event.pasteSeed, event.pasteLength).size());
    case Kind::Tick:
        return QStringLiteral("timer tick");
    case Kind::Resize:
        return QStringLiteral("resize the window to %1 x %2").arg(event.width).arg(event.height);
    }
    return {};
}

// Gives a fraction from 0 up to, but not including, 1. This and below() draw from the same
// generator, so one draw more or less anywhere changes every later event of a seed.
double EventSource::unit()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
}

// Gives 0 to bound - 1; the bound must be above zero, as it is the divisor.
int EventSource::below(int bound)
{
    return int(m_random() % std::uint64_t(bound));
}

// One time in eight the background, otherwise any control with equal chance, whether it is visible
// or not.
QString EventSource::anyTarget(const TForm1 *form)
{
    if (below(8) == 0)
        return QStringLiteral("background");
    const std::vector<toolkit::TControl *> &controls = form->Controls();
    return controls[std::size_t(below(int(controls.size())))]->Name();
}

// Draws the kind by percentage: 26 click, 32 key, 4 paste, 16 move, 3 drag, 18 tick and 1 resize.
// The choice of details reads the live window (focus, visible fields, text lengths), so each event
// has to be applied before the next is drawn, as run() does. A replay uses the recorded events and
// needs no draws.
Event EventSource::next(const TForm1 *form)
{
    const int roll = below(100);
    if (roll < 26)
        return click(form);
    if (roll < 58)
        return key(QApplication::focusWidget());
    if (roll < 62)
        return paste(QApplication::focusWidget());
    if (roll < 78)
        return move(form);
    if (roll < 81) {
        Event drag;
        drag.kind = Kind::Drag;
        drag.target = form->ScrollBar2->Name();
        drag.part = BarPart::Thumb;
        // The range is -0.2 to 1.2 of the bar's width, so some drags end beyond either end of the
        // bar.
        drag.toFx = unit() * 1.4 - 0.2;
        return drag;
    }
    if (roll < 99) {
        Event tick;
        tick.kind = Kind::Tick;
        return tick;
    }
    return resize();
}

Event EventSource::click(const TForm1 *form)
{
    Event event;
    event.kind = Kind::Click;
    event.fx = unit();
    event.fy = unit();
    const int roll = below(100);
    // A shown field that holds a huge text makes every later repaint slow:
    // go to it often, so that the keys empty it soon.
    std::vector<toolkit::TControl *> fields;
    // Partial-sum fields are numbered from 1, so the loop includes MaxSize.
    for (int field = 1; field <= formula::MaxSize; ++field)
        fields.push_back(form->PartialSumField(field));
    fields.push_back(form->Edit21);
    QString longField;
    // The last match wins, so Edit21, added last, is preferred when several fields are long.
    for (toolkit::TControl *field : fields)
        if (field->Visible() && field->Text().size() > 4096)
            longField = field->Name();
    // With a long field present, rolls 0 to 49 all go to it. The next branch is then out of reach,
    // and the buttons keep only rolls 50 to 54.
    if (!longField.isEmpty() && roll < 50) {
        event.target = longField;
    } else if (roll < 30) {
        // The order field thrice as often as a partial-sum field, and the note.
        fields.insert(fields.end(), {form->Edit21, form->Edit21, form->Memo1});
        QStringList shownFields;
        for (toolkit::TControl *field : fields)
            if (field->Visible())
                shownFields << field->Name();
        // Button3 is the fallback because below() cannot take the zero size of an empty list.
        event.target = shownFields.isEmpty() ? form->Button3->Name() : shownFields[below(int(shownFields.size()))];
    } else if (roll < 55) {
        // Repeats are weights: Button4 gets three clicks in seven, Button3 two. The bound passed
        // to below() must match the number of entries.
        const toolkit::TButton *const buttons[] = {form->Button1, form->Button2, form->Button3, form->Button3,
                                                   form->Button4, form->Button4, form->Button4};
        event.target = buttons[below(7)]->Name();
    } else if (roll < 70) {
        event.target = form->ScrollBar2->Name();
        // The cast relies on the five real parts having the values 1 to 5, so that None is never
        // drawn.
        event.part = BarPart(1 + below(5));
    } else if (roll < 75) {
        event.target = (below(2) ? form->RadioButton1 : form->RadioButton2)->Name();
    } else if (roll < 96) {
        event.target = anyTarget(form);
    } else {
        // These two names belong to no control; targetPoint() recognises their prefix and finds
        // the scroll area's own bars.
        event.target = below(2) ? QStringLiteral("client-hbar") : QStringLiteral("client-vbar");
    }
    return event;
}

Event EventSource::move(const TForm1 *form)
{
    Event event;
    event.kind = Kind::Move;
    event.fx = unit();
    event.fy = unit();
    const int roll = below(100);
    // Button3 is favoured, and the background comes next, so the pointer often enters and leaves
    // that button.
    if (roll < 30)
        event.target = form->Button3->Name();
    else if (roll < 55)
        event.target = QStringLiteral("background");
    else
        event.target = anyTarget(form);
    return event;
}

// Chooses keys to suit the focused widget, which may be null; the casts then give null and the
// general mix is used. A text field gets 60 percent typed characters, 25 editing keys, 10 Ctrl
// shortcuts and 5 Tab or Backtab; elsewhere the shares are 25, 30, 40 and 5.
Event EventSource::key(const QWidget *focus)
{
    Event event;
    event.kind = Kind::Key;
    const bool text = qobject_cast<const QLineEdit *>(focus) || (focus && focus->inherits("QPlainTextEdit"));
    const bool bar = qobject_cast<const QScrollBar *>(focus);
    int roll = below(100);
    // A field holding a huge text is slow to edit, as for a person: select
    // it all and delete it sooner than a person would, to keep the soak's
    // time for more events.
    const QLineEdit *line = qobject_cast<const QLineEdit *>(focus);
    const auto *note = qobject_cast<const QPlainTextEdit *>(focus);
    // A QTextDocument counts its final paragraph separator too, so an empty note has length 1,
    // which makes no difference against a limit of 4096.
    const qsizetype length = line ? line->text().size() : note ? note->document()->characterCount() : 0;
    // Rolls 0 to 19 select all and 20 to 39 press Backspace, so a long text is soon selected and
    // then deleted.
    if (length > 4096 && roll < 40) {
        event.key = roll < 20 ? Qt::Key_A : Qt::Key_Backspace;
        event.modifiers = roll < 20 ? int(Qt::ControlModifier) : 0;
        return event;
    }
    // A fresh roll is needed because a long text that gets here has already used up rolls 0 to 39;
    // keeping the old one would shut out most typed characters.
    roll = below(100);
    const auto typed = [&](QChar ch) {
        event.text = QString(ch);
        // Qt's key codes for printable ASCII equal the upper-case character, so 'a' becomes Key_A.
        // Other characters get Key_unknown and are carried by the text alone.
        event.key = ch.unicode() < 128 ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
        return event;
    };
    // Rolls of 70 and above fall through with the same value: 70 to 94 give a Ctrl shortcut and 95
    // to 99 Tab or Backtab, so a focused scroll bar is never sent typed characters.
    if (bar && roll < 70) {
        const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                            Qt::Key_Home, Qt::Key_End,   Qt::Key_Up,    Qt::Key_Down};
        event.key = keys[below(int(std::size(keys)))];
        return event;
    }
    if (roll < (text ? 60 : 25)) {
        const int kind = below(100);
        if (kind < 45)
            return typed(QChar(u'0' + below(10)));
        if (kind < 70)
            return typed(Signs[below(int(Signs.size()))]);
        if (kind < 82)
            return typed(Latin[below(int(Latin.size()))]);
        return typed(Cyrillic[below(int(Cyrillic.size()))]);
    }
    if (roll < (text ? 85 : 55)) {
        const int keys[] = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                            Qt::Key_End,       Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,
                            Qt::Key_Down,      Qt::Key_Space,     Qt::Key_Return};
        event.key = keys[below(int(std::size(keys)))];
        // With Shift, the arrows, Home and End extend a selection instead of only moving the
        // cursor.
        if (below(6) == 0 && event.key != Qt::Key_Backspace && event.key != Qt::Key_Delete)
            event.modifiers = Qt::ShiftModifier;
        return event;
    }
    if (roll < 95) {
        // Ctrl+V here pastes whatever the clipboard holds from an earlier paste or copy, so its
        // effect depends on the events before it.
        const int letters[] = {Qt::Key_A, Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Y};
        event.key = letters[below(int(std::size(letters)))];
        event.modifiers = Qt::ControlModifier;
        if (event.key == Qt::Key_Z && below(3) == 0)
            event.modifiers |= Qt::ShiftModifier;
        return event;
    }
    event.key = below(2) ? Qt::Key_Tab : Qt::Key_Backtab;
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are set together.
    if (event.key == Qt::Key_Backtab)
        event.modifiers = Qt::ShiftModifier;
    return event;
}

// The rolls are out of a thousand, so that Huge can be as rare as 5 in 1000. The focused widget
// matters only for limiting the size; the text goes to whatever has the focus when the event is
// applied.
Event EventSource::paste(const QWidget *focus)
{
    Event event;
    event.kind = Kind::Paste;
    event.pasteSeed = m_random();
    const int roll = below(1000);
    if (roll < 300) {
        event.pasteKind = PasteKind::Noise;
        event.pasteLength = 1 + below(64);
    } else if (roll < 450) {
        event.pasteKind = PasteKind::FortyDigits;
    } else if (roll < 550) {
        event.pasteKind = PasteKind::Blanks;
        // One paste of blanks in ten may be up to 40000 long, the others at most 40.
        event.pasteLength = below(10) == 0 ? 1 + below(40000) : 1 + below(40);
    } else if (roll < 750) {
        event.pasteKind = PasteKind::NearLimit;
    } else if (roll < 910) {
        event.pasteKind = PasteKind::SmallNumber;
    } else if (roll < 980) {
        event.pasteKind = PasteKind::Lines;
    } else if (roll < 995) {
        event.pasteKind = PasteKind::Noise;
        event.pasteLength = 64 + below(1024);
    } else {
        event.pasteKind = PasteKind::Huge;
        const int sizes[] = {64 << 10, 256 << 10, 1 << 20};
        event.pasteLength = sizes[below(3)];
        // The note lays out a long line in time that grows with the square
        // of its length (a 256 KiB word takes some 17 s, and as long again
        // for each key after it): the soak gives it 4 KiB, the window
        // benchmark measures the rest.
        if (qobject_cast<const QPlainTextEdit *>(focus))
            event.pasteLength = 4096;
    }
    return event;
}

Event EventSource::resize()
{
    Event event;
    event.kind = Kind::Resize;
    // The width runs from 100 to 2000 and the height from 100 to 1500, both ends included.
    event.width = 100 + below(1901);
    event.height = 100 + below(1401);
    return event;
}

// The form is only borrowed; run() owns it and must keep it alive for every call of apply().
Driver::Driver(TForm1 *form) : m_form(form) {}

// The client widget moves within the window as it is scrolled, so the same content point maps to
// different window points, some of them outside the window.
QPoint Driver::contentToWindow(QPoint content) const
{
    return m_form->ClientWidget()->mapTo(m_form->Handle(), content);
}

// A target scrolled out of view is moved to the nearest point of the window's edge, so the input
// reaches whatever lies there and not the named target. QRect's right and bottom are the last
// pixels inside, so they are valid limits.
QPoint Driver::clampToWindow(QPoint point) const
{
    const QRect rect = m_form->Handle()->rect();
    const QPoint inside(std::clamp(point.x(), rect.left(), rect.right()), std::clamp(point.y(), rect.top(), rect.bottom()));
    // QTest takes the point (0, 0) for the middle of the window.
    return inside.isNull() ? QPoint(0, 1) : inside;
}

QPoint Driver::targetPoint(const Event &event) const
{
    if (event.target == QLatin1String("background"))
        return contentToWindow(QPoint(int(event.fx * BackgroundWidth), int(event.fy * BackgroundHeight)));
    if (event.target.startsWith(QLatin1String("client-"))) {
        QScrollArea *area = toolkit_test::clientScrollArea(m_form);
        QScrollBar *bar = event.target == QLatin1String("client-hbar") ? area->horizontalScrollBar()
                                                                       : area->verticalScrollBar();
        if (bar->isVisible())
            return bar->mapTo(m_form->Handle(), within(bar->rect(), event.fx, event.fy));
        // Where the bar would be: the window's bottom or right edge.
        const QRect window = m_form->Handle()->rect();
        return event.target == QLatin1String("client-hbar")
                   ? QPoint(int(event.fx * window.width()), window.bottom() - 3)
                   : QPoint(window.right() - 3, int(event.fy * window.height()));
    }
    toolkit::TControl *target = control(m_form, event.target);
    QRect rect = target->BoundsRect();
    if (event.part != BarPart::None)
        rect = barPartRect(m_form->ScrollBar2, event.part).translated(rect.topLeft());
    return contentToWindow(within(rect, event.fx, event.fy));
}

// Compares with the last point this driver sent, so a second event at the same point counts as no
// movement. It has to run once per pointer event, or the next comparison uses a stale point.
void Driver::notePointer(QPoint windowPoint, Applied *applied)
{
    applied->windowPoint = windowPoint;
    applied->pointerMoved = windowPoint != m_lastPointer;
    m_lastPointer = windowPoint;
}

// Key events follow the application's focus window, so it is made active again if the focus went
// elsewhere. A failure only prints a warning and the soak goes on.
void Driver::keepFocusSane()
{
    QWidget *window = m_form->Handle();
    if (QGuiApplication::focusWindow() != window->windowHandle()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("soak: the window did not become active again");
    }
}

void Driver::sendKey(const Event &event)
{
    keepFocusSane();
    // With a null widget QTest chooses the receiver from the current focus, as a real keyboard
    // would; Click sends the press and the release.
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), Qt::Key(event.key), event.text,
                        Qt::KeyboardModifiers(event.modifiers));
}

Applied Driver::apply(const Event &event)
{
    static const Event pasteKey = [] {
        Event key;
        key.kind = Kind::Key;
        key.key = Qt::Key_V;
        key.modifiers = Qt::ControlModifier;
        return key;
    }();
    Applied applied;
    // Read before any input is sent, because a click or Tab can move the focus.
    applied.focusBefore = QApplication::focusWidget();
    QWindow *window = m_form->Handle()->windowHandle();
    switch (event.kind) {
    case Kind::Click: {
        const QPoint point = clampToWindow(targetPoint(event));
        notePointer(point, &applied);
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        break;
    }
    case Kind::Move: {
        const QPoint point = clampToWindow(targetPoint(event));
        notePointer(point, &applied);
        QTest::mouseMove(window, point);
        break;
    }
    case Kind::Drag: {
        const QPoint from = clampToWindow(targetPoint(event));
        const QRect bar = m_form->ScrollBar2->BoundsRect();
        // The end point is not limited to the bar: with its left edge at 100 and a width of 200, a
        // toFx of 1.1 aims at 320, and only the window's edge stops it.
        const QPoint to = clampToWindow(
            contentToWindow(QPoint(bar.left() + int(event.toFx * bar.width()), bar.center().y())));
        // Only the release point is recorded, since that is where the pointer rests after the
        // drag.
        notePointer(to, &applied);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        // The stop halfway gives the bar two moves with the button held, so it tracks the thumb
        // through a middle position before the end.
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        break;
    }
    case Kind::Key:
        sendKey(event);
        break;
    case Kind::Paste:
        // The paste goes through the clipboard and Ctrl+V, so the focused widget handles it as it
        // would a user's. The text stays on the clipboard for later Ctrl+V keys.
        QGuiApplication::clipboard()->setText(pasteText(event.pasteKind, event.pasteSeed, event.pasteLength));
        sendKey(pasteKey);
        break;
    case Kind::Tick:
        // run() has disabled the timer, so ticks come only from events and a replay gets them at
        // the same places in the sequence.
        m_form->Timer1->Tick();
        break;
    case Kind::Resize:
        m_form->Handle()->resize(event.width, event.height);
        break;
    }
    // Queued events are delivered first, then the layout requests that may still be pending, so
    // that the invariant checks and the next target's position see a settled window.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return applied;
}

} // namespace soak
