// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text cell of a stored font: how many rows one line of its text takes and
// where the baseline lies in them. The face the desktop has decides the widths;
// the rows are the stored face's whichever face stands in for it, so labels
// keep their stored heights and the formula's texts their rows.

#include "toolkit/types.h"

namespace toolkit {

struct TextCell {
    int height = 0;
    // Rows from the top of the cell to the baseline.
    int ascent = 0;
};

TextCell textCellOf(const TFont &font);

} // namespace toolkit
