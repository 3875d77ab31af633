// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen densities: device pixels per layout pixel. A density is the
// product of factors (the screen's, QT_SCALE_FACTOR's), so the same density
// may come out a little apart, and a length in layout pixels times a density
// may land a hair above a whole device pixel (25 x 2.2 is 55.000000000000007):
// every decision over densities goes through these, so that the bitmaps, the
// pictures, the window and what assistive technologies are told agree.

#include <QtGlobal>

class QPaintDevice;

namespace toolkit {

// Whether two densities are the same screen's.
bool sameDensity(qreal a, qreal b);

// The whole device pixels that `layout` pixels cover at `density`.
int deviceLength(int layout, qreal density);

// The density a widget, pixmap or image is painted at: a widget's is its
// window's, which follows the screen the window is on.
qreal ratioOf(const QPaintDevice *device);

} // namespace toolkit
