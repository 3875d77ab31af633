// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/testing/cramer.h"

namespace formula {

IntMatrix buildPowerMatrix(std::int32_t order)
{
    IntMatrix matrix;
    // An order of -1 gives size 0 and an all-zero matrix; an order of 12 is held to 9 and fills
    // all ten rows.
    const int size = boundedOrder(order) + 1;
    for (int a = 1; a <= size; ++a) {
        matrix.at(0, a - 1) = 1;
        // Each power comes from the row above: for a = 3 the column reads 1, 3, 9, 27.
        for (int p = 1; p < size; ++p)
            matrix.at(p, a - 1) = matrix.at(p - 1, a - 1) * a;
    }
    return matrix;
}

IntMatrix replaceRowBySums(const IntMatrix &powers, int power, const PartialSums &sums, int size)
{
    IntMatrix matrix = powers;
    // size may not exceed 10, the length of sums; columns from size on keep their powers.
    for (int column = 0; column < size; ++column)
        matrix.at(power, column) = sums[column];
    return matrix;
}

bool formulaReproduces(std::int32_t order, const PartialSums &sums,
                       const mpz_class &denominator, const Numerators &numerators)
{
    const int m = termCountForOrder(order);
    if (m > 0 && denominator == 0)
        return false;
    for (int a = 1; a <= m; ++a) {
        mpz_class value; // Horner, highest power first
        for (int p = m - 1; p >= 0; --p)
            value = value * a + numerators[p];
        // Multiplying the sum by the denominator keeps the comparison in integers, with no
        // division to round.
        if (value != denominator * sums[a - 1])
            return false;
    }
    return true;
}

} // namespace formula
