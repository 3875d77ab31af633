// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the menu a right click opens, as a person sees it: Qt's own standard
// menus of edit fields and scroll bars included.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace toolkit_test {

// The entries of a menu, separators left out, without their key hints: the
// keys are the desktop theme's, not the language's.
inline QStringList entriesOf(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return entries;
}

// The menu open now (a popup menu stays open without a loop of its own), or
// nullptr.
inline QMenu *openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The entries a person can choose: those shown enabled.
inline QStringList enabledEntriesOf(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return entries;
}

// A right click at a point of the widget, as Qt delivers it: a menu event of
// the mouse to the widget that lies under the point, which hands it on to
// its parents while none takes it. The event is sent directly, not made by
// Qt from a pressed button: offscreen, Qt 6.11 hands the menu event that a
// pressed button makes to no widget once the window has had other clicks.
// The real button is the real-window tests' (e2e_keys, under X11).
inline void rightClick(QWidget *widget, QPoint at)
{
    QWidget *under = widget->childAt(at);
    QWidget *target = under ? under : widget;
    const QPoint local = target->mapFrom(widget, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, widget->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

// Does what opens a menu (`open`) and hands the menu that opens to `read`,
// then closes it. Some menus (the scroll bar's, an edit field's) run their own
// event loop until closed, so they are read and closed from within that loop.
// Whether a menu opened at all.
template <class Open, class Read>
bool readMenuOpenedBy(Open open, Read read)
{
    bool opened = false;
    auto readAndClose = [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            read(menu);
            opened = true;
            menu->close();
        }
    };
    // A timer of this call's own, so that it cannot fire once the call is over.
    QTimer inLoop;
    inLoop.setSingleShot(true);
    QObject::connect(&inLoop, &QTimer::timeout, readAndClose);
    inLoop.start(0);
    open();
    if (!opened)
        readAndClose(); // a menu that popped up without a loop of its own
    return opened;
}

// Right-clicks the widget at a point of its own (its centre by default) and
// reads the menu that opens, as readMenuOpenedBy does.
template <class Read>
bool readContextMenu(QWidget *widget, Read read, QPoint at = QPoint(-1, -1))
{
    return readMenuOpenedBy([&] { rightClick(widget, at == QPoint(-1, -1) ? widget->rect().center() : at); }, read);
}

// The entries of the menu a right click on the widget opens.
inline QStringList contextMenuEntries(QWidget *widget)
{
    QStringList entries;
    readContextMenu(widget, [&](QMenu *menu) { entries = entriesOf(menu); });
    return entries;
}

} // namespace toolkit_test
