// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The soak's input events: what a person can do to the window with mouse,
// keyboard and clipboard, plus the timer's tick and a resize of the window.
// An event names its target (a control by name, a part of the formula's
// scroll bar, bare background, the client area's own scroll bars) and a
// point relative to it, so it can be replayed on a fresh window, where the
// geometry of the moment decides which pixel it hits, as it would for a
// person.

#include <QPoint>
#include <QString>

#include <cstdint>
#include <random>

class TForm1;
class QWidget;

namespace soak {

enum class Kind { Click, Move, Drag, Key, Paste, Tick, Resize };

// The parts of ScrollBar2 a click or drag can aim at.
enum class BarPart { None, LeftArrow, RightArrow, PageLeft, PageRight, Thumb };

// What a paste puts on the clipboard.
enum class PasteKind { Noise, FortyDigits, Blanks, NearLimit, SmallNumber, Lines, Huge };

struct Event {
    Kind kind = Kind::Tick;
    // Click, Move, Drag: a control's name, "background", "client-hbar" or
    // "client-vbar".
    QString target;
    BarPart part = BarPart::None;
    // The point within the target, as fractions of its width and height;
    // for "background" fractions of the content's 900 x 1000 pixels.
    double fx = 0.5;
    double fy = 0.5;
    // Drag: where the button is released, as a fraction of the bar's width
    // (below 0 or above 1 lies beyond the bar).
    double toFx = 0.5;
    // Key: the key with its modifiers, and the text it types.
    int key = 0;
    int modifiers = 0;
    QString text;
    // Paste: the clipboard's text is made from these, so the event stays small.
    PasteKind pasteKind = PasteKind::Noise;
    std::uint64_t pasteSeed = 0;
    int pasteLength = 0;
    // Resize: the window's new client size.
    int width = 0;
    int height = 0;
};

const char *kindName(Kind kind);

// One line a person can read, e.g. `click Button4 at (0.40, 0.55)`.
QString describe(const Event &event);

// The clipboard text of a paste, the same for the same event.
QString pasteText(PasteKind kind, std::uint64_t seed, int length);

// Draws events at random, with the window's state of the moment in view so
// that a fair share of them do something (type into a shown field, press a
// shown button, pan a shown formula).
class EventSource {
public:
    explicit EventSource(std::uint64_t seed) : m_random(seed) {}
    Event next(const TForm1 *form);

private:
    Event click(const TForm1 *form);
    Event move(const TForm1 *form);
    Event key(const QWidget *focus);
    Event paste(const QWidget *focus);
    Event resize();
    QString anyTarget(const TForm1 *form);
    double unit();
    int below(int bound);

    std::mt19937_64 m_random;
};

// What applying an event did, for the checks that depend on the input.
struct Applied {
    QPoint windowPoint;          // where the pointer went, in the window's coordinates
    bool pointerMoved = false;   // whether that differs from where it was
    QWidget *focusBefore = nullptr;
};

// Sends events as real input to one window, keeping track of the pointer.
class Driver {
public:
    explicit Driver(TForm1 *form);
    Applied apply(const Event &event);

private:
    QPoint targetPoint(const Event &event) const;
    QPoint contentToWindow(QPoint content) const;
    QPoint clampToWindow(QPoint point) const;
    void notePointer(QPoint windowPoint, Applied *applied);
    void sendKey(const Event &event);
    void keepFocusSane();

    TForm1 *m_form;
    QPoint m_lastPointer{-1, -1};
};

} // namespace soak
