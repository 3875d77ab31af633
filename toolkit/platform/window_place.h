// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window opens on the desktop. Its stored place holds wherever the
// whole window fits there: on a small screen, or at a large scale that
// leaves fewer layout pixels, the stored place may put part of the window
// (its close box, its lower controls) outside what the screen shows. There
// the window moves to the nearest place where all of it shows, and where
// even its size does not fit, to the area's top left, so that its title bar
// and first controls show and its client area scrolls to the rest.

#include <QRect>

#include <vector>

namespace toolkit {

// A screen's area for windows (without panels and docks) in Qt's pixels,
// and how many of the screen's own pixels each of those is.
struct ScreenArea {
    QRect available;
    double ratio = 1;
};

// The outer rectangle (frame included) a window opens at, in Qt's pixels,
// from its stored one and the screens' areas (in the same coordinates), the
// primary screen's first. The window goes to the screen whose area holds
// most of the stored rectangle, or the primary one where none holds any of
// it. Its size never changes. Without any screen the stored rectangle
// stands.
QRect windowPlace(const QRect &stored, const std::vector<ScreenArea> &screens);

} // namespace toolkit
