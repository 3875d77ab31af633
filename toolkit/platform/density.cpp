// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/density.h"

#include <QPaintDevice>

#include <cmath>

namespace toolkit {
namespace {

// Far below any difference between two screens, far above the rounding of
// a product of a few factors.
constexpr qreal Slack = 1e-6;

} // namespace

bool sameDensity(qreal a, qreal b)
{
    return std::abs(a - b) < Slack;
}

int deviceLength(int layout, qreal density)
{
    return int(std::ceil(layout * density - Slack));
}

qreal ratioOf(const QPaintDevice *device)
{
    return device->devicePixelRatioF();
}

} // namespace toolkit
