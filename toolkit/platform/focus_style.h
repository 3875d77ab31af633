// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal: the desktop's style, with the marks a keyboard user needs. The
// focused button, radio button, edit field and scroll bar wear a ring from
// the first frame (Qt's styles show one only after a key has moved the
// focus, and none on a scroll bar), the edges of edit fields and buttons
// and an unselected radio button's circle stand out from the window; each
// at least 3:1 against what lies around it, in any palette (a dark one
// shades its fields only a little off the window, a high-contrast one draws
// its buttons on the window's own colour).

class QWidget;

namespace toolkit {

// Gives a windowed control's widget the style with these marks.
void useFocusStyle(QWidget *widget);

} // namespace toolkit
