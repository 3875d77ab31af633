// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technologies are told of the program's widgets, on Qt's
// public accessibility API. One factory, installed once by the application
// before any widget is made, gives each kind of widget an interface of its
// own: push and radio buttons, line and plain-text edits, scroll bars, the
// painted widgets that present themselves (a window's frame, a label, a
// picture) and any plain widget between them. Every other widget (menus)
// keeps Qt's own.
//
// Their places, sizes and text positions are the screen's pixels
// (screen_pixels.h), which magnifiers and a screen reader's mouse review
// take them for: Qt's bridge hands on Qt's device-independent ones.
//
// A screen reader keeps what it first read of an object and updates it from
// events, but Qt's bridge tells it only that a widget is now showing, never
// that it is visible: an object first read while hidden would stay out of
// the reader's review after it shows. So a widget that shows gets a fresh
// interface, announced as a new object, which the reader reads anew. A
// hidden widget is no child of its parent: a reader's say-all from the focus
// (Orca 48's) walks the objects in order and reads each one it meets, showing
// or not.
// Interfaces are made when a client asks for them, never before.

#include <QAccessible>
#include <QString>

class QWidget;

namespace toolkit {

// Puts the factory in place. Call it once QApplication exists (Qt's own
// factories, installed with it, would be asked first otherwise) and before
// any widget is made; later calls do nothing.
void InstallAccessibility();

// A widget that paints what it shows says what assistive technologies take
// it for. A label's buddy is the control it labels; a picture's accessible
// description is also offered as its text, line by line, so that a reader
// moves through it as through a document.
class PresentedAs {
public:
    virtual QAccessible::Role AccessibleRole() const = 0;

protected:
    ~PresentedAs() = default;
};

// Says a message to a screen reader of the window's own accord, wherever the
// focus is; the same message again is said again. From Qt 6.8 on it is Qt's
// announcement; before, a notification of the window's that shows anew with
// each message, which PrepareAnnouncements makes as the window is made.
void PrepareAnnouncements(QWidget *window);
void Announce(QWidget *window, const QString &message);

} // namespace toolkit
