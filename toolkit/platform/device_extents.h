// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places on the screen as assistive technologies take them. Qt's AT-SPI
// bridge reports each object's place and size in Qt's device-independent
// pixels, which a magnifier or a screen reader's mouse review take for the
// screen's: where Qt scales the window (QT_SCALE_FACTOR, a dense screen) a
// window at 273,178, 875 x 598 would be reported at 218,142, 700 x 478. The
// layer reports the screen's pixels instead, for its own interfaces and, by
// a factory that wraps Qt's, for every other widget of the program.

#include <QRect>

class QWidget;

namespace toolkit {

// A rectangle of a widget's screen in Qt's pixels, in the screen's own.
QRect deviceRect(const QWidget *widget, const QRect &rect);

// Puts the wrapping factory in place; later factories are asked before it,
// so they report the screen's pixels themselves (deviceRect).
void InstallDeviceExtents();

} // namespace toolkit
