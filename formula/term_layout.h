// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The term layout rule: how the numerator of a formula is placed onto a
// canvas, term after term as term_writing.h writes them, from a start column
// s (the solve draws from column 10, panning from 10 minus the scroll
// position), all on the main row but the raised power:
//   - the sign at the running x;
//   - the coefficient at the pen, then a gap of 3 pixels;
//   - "n" at the running x;
//   - the power at the running x, on the power row.
// The running x only grows; texts beyond the picture's edges are cut off by
// the canvas, not here.

#include "formula/canvas.h"
#include "formula/solver.h"
#include "formula/term_writing.h"

#include <gmpxx.h>

namespace formula {

// Draws a written term from the running x and returns the new running x.
int drawTerm(Canvas &canvas, int x, const WrittenTerm &term);

// Moves the pen to the start of the main row and draws the written terms of
// the first termCount numerators; returns the final running x, which is
// still `start` when no term was drawn.
int drawNumerator(Canvas &canvas, int start, int termCount, const Numerators &numerators);

// The whole formula area white.
void blankFormulaArea(Canvas &canvas);
// The numerator band white; the bar and the denominator below stay.
void blankNumeratorBand(Canvas &canvas);

} // namespace formula
