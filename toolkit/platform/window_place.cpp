// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/window_place.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// The start of a span of `length` on an axis, from its stored start, that
// lies within [first, first + room): where it fits, the nearest such start;
// where it does not, the first.
int placeOnAxis(int stored, int length, int first, int room)
{
    if (length > room)
        return first;
    return std::clamp(stored, first, first + room - length);
}

// How much of an area's `length` in Qt's pixels surely lies on the screen.
// Qt rounds the screen's own pixels to its own: at a fractional ratio the
// area may end up to half a pixel of Qt's past the screen's last pixel
// (1366 at 1.5 is 911, where 910.67 show), and a window reaching to its
// end would lose its last column.
int surelyShown(int length, double ratio)
{
    if (ratio <= 0 || ratio == std::floor(ratio))
        return length;
    const double fewestOwn = std::ceil((length - 0.5) * ratio - 1e-9);
    return int(std::floor(fewestOwn / ratio + 1e-9));
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QRect windowPlace(const QRect &stored, const std::vector<ScreenArea> &screens)
{
    if (screens.empty())
        return stored;
    // Ties go to the earlier screen: the primary one first.
    const ScreenArea *screen = &screens.front();
    for (const ScreenArea &candidate : screens)
        if (overlap(stored, candidate.available) > overlap(stored, screen->available))
            screen = &candidate;
    const QRect &area = screen->available;
    return QRect(placeOnAxis(stored.left(), stored.width(), area.left(), surelyShown(area.width(), screen->ratio)),
                 placeOnAxis(stored.top(), stored.height(), area.top(), surelyShown(area.height(), screen->ratio)),
                 stored.width(), stored.height());
}

} // namespace toolkit
