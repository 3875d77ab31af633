// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Formulas for the formula tests: solved from a few sums, or made as given.

#include "formula/solver.h"

#include <cstdint>
#include <initializer_list>

#include <gmpxx.h>

inline formula::Solution solved(int order, std::initializer_list<std::int32_t> values)
{
    formula::PartialSums sums{};
    std::size_t j = 0;
    for (std::int32_t v : values)
        sums[j++] = v;
    return formula::solvePartialSums(order, sums);
}

// A formula as given, for fractions no small input leads to.
inline formula::Solution made(int termCount, std::initializer_list<const char *> numerators, const char *denominator)
{
    formula::Solution solution;
    solution.termCount = termCount;
    solution.denominator = mpz_class(denominator);
    std::size_t p = 0;
    for (const char *n : numerators)
        solution.numerators[p++] = mpz_class(n);
    return solution;
}
