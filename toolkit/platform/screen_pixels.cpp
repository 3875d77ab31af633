// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/screen_pixels.h"

#include <cmath>

namespace toolkit {
namespace {

int scaledFrom(int value, int origin, qreal ratio)
{
    return origin + int(std::lround((value - origin) * ratio));
}

} // namespace

QRect toScreenPixels(const QRect &rect, QPoint screenOrigin, qreal ratio)
{
    if (rect.isNull())
        return rect;
    const int left = scaledFrom(rect.left(), screenOrigin.x(), ratio);
    const int top = scaledFrom(rect.top(), screenOrigin.y(), ratio);
    // The edge past the last pixel, which the next rectangle starts at.
    const int right = scaledFrom(rect.left() + rect.width(), screenOrigin.x(), ratio);
    const int bottom = scaledFrom(rect.top() + rect.height(), screenOrigin.y(), ratio);
    return QRect(left, top, right - left, bottom - top);
}

QPoint fromScreenPixels(QPoint point, QPoint screenOrigin, qreal ratio)
{
    return {scaledFrom(point.x(), screenOrigin.x(), 1 / ratio), scaledFrom(point.y(), screenOrigin.y(), 1 / ratio)};
}

} // namespace toolkit
