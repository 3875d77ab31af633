// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contrast of two colours as legibility guidelines measure it.

class QColor;

namespace toolkit {

// From 1 (the same luminance) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace toolkit
