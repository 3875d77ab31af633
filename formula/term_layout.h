// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The term layout rule: how the numerator of a formula is written onto a
// canvas, term after term in ascending powers, from a start column s (the
// solve draws from column 10, panning from 10 minus the scroll position).
//
// Term i (i = 1 ... 10) has the coefficient N_(i-1) and the power i - 1:
//   - after an earlier term, the sign " + " or " - " at the running x on the
//     main row, then the coefficient's magnitude; the first drawn term has no
//     sign and its coefficient keeps its "-";
//   - the coefficient at the pen, then a gap of 3 pixels;
//   - "n" from the power 1 on;
//   - the power itself, raised to the power row, from the power 2 on.
// A coefficient of 0 draws nothing at all. The running x only grows; texts
// beyond the picture's edges are cut off by the canvas, not here.

#include "formula/canvas.h"
#include "formula/solver.h"

#include <gmpxx.h>

namespace formula {

// Draws term `term` (its coefficient not 0) from the running x and returns the
// new running x.
int drawTerm(Canvas &canvas, int x, int start, int term, const mpz_class &coefficient);

// Moves the pen to the start of the main row and draws the non-zero terms
// 1 ... termCount (held to 0 ... 10); returns the final running x, which is
// still `start` when no term was drawn.
int drawNumerator(Canvas &canvas, int start, int termCount, const Numerators &numerators);

// The whole formula area white.
void blankFormulaArea(Canvas &canvas);
// The numerator band white; the bar and the denominator below stay.
void blankNumeratorBand(Canvas &canvas);

} // namespace formula
