// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's device-independent pixels and the screen's own, as assistive
// technologies take places. Qt lays a screen out from its top left corner,
// which both share: a point of Qt's lies at ratio times its distance from
// that corner in the screen's pixels. Each edge of a rectangle is rounded on
// its own, so that rectangles that meet in Qt's pixels meet on the screen.

#include <QPoint>
#include <QRect>

namespace toolkit {

// A rectangle in Qt's pixels, in the screen's; the screen's top left corner
// (in either) is the origin. A rectangle of no size, which places nothing,
// stays as it is.
QRect toScreenPixels(const QRect &rect, QPoint screenOrigin, qreal ratio);
// A point on the screen, in Qt's pixels (the nearest).
QPoint fromScreenPixels(QPoint point, QPoint screenOrigin, qreal ratio);

} // namespace toolkit
