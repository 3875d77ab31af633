// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula in lowest terms, for the reader: the solver's fraction is kept
// as Cramer's rule gives it, and at high orders its numerators share large
// factors with D.

#include "formula/solver.h"

namespace formula {

// The same formula with every numerator and D divided by their greatest
// common divisor and D made positive. A formula with no non-zero numerator is
// returned as it is; the entries from termCount on are 0.
Solution reducedFormula(const Solution &solution);

} // namespace formula
