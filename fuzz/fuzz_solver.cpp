// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver for any order and any sums: the formula must give back every
// partial sum exactly, with a positive denominator, and each numerator must
// be the determinant of the power matrix with its row replaced by the sums.
// Input: one byte for the order (as a signed byte, so also negative and above
// 9), then up to ten 4-byte sums.

#include "formula/determinant.h"
#include "formula/int_matrix.h"
#include "formula/testing/cramer.h"
#include "formula/solver.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::int32_t order = static_cast<std::int8_t>(data[0]);
    formula::PartialSums sums{};
    std::memcpy(sums.data(), data + 1, std::min(size - 1, sizeof(sums)));

    const formula::Solution solution = formula::solvePartialSums(order, sums);
    if (solution.termCount != formula::termCountForOrder(order))
        std::abort();
    if (order < 0)
        return solution.denominator == 0 ? 0 : (std::abort(), 0);
    if (sgn(solution.denominator) <= 0)
        std::abort();
    if (!formula::formulaReproduces(order, sums, solution.denominator, solution.numerators))
        std::abort();

    const std::int32_t m = solution.termCount;
    const formula::IntMatrix powers = formula::buildPowerMatrix(order);
    mpz_class determinant;
    for (int p = 0; p < m; ++p) {
        formula::determinantm(formula::replaceRowBySums(powers, p, sums, m), m, determinant);
        if (determinant != solution.numerators[p])
            std::abort();
    }
    return 0;
}
