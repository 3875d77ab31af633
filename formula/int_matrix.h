// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IntMatrix: a fixed 10 x 10 matrix of 32-bit integers, row after row, of
// which a matrix of size m uses the top-left m x m block. It holds the power
// matrix and Cramer's matrices with a row replaced by the sums, whose
// determinants (determinantm) are D and the numerators; the solver reaches
// the same numbers by forward differences, without building them.

#include <array>
#include <cstdint>

namespace formula {

// The largest order the fixed arrays hold; an order above it is solved as this one.
inline constexpr int MaxOrder = 9;
inline constexpr int MaxSize = MaxOrder + 1;

struct IntMatrix {
    std::array<std::int32_t, MaxSize * MaxSize> entries{};

    std::int32_t &at(int row, int column) { return entries[row * MaxSize + column]; }
    std::int32_t at(int row, int column) const { return entries[row * MaxSize + column]; }
    friend bool operator==(const IntMatrix &, const IntMatrix &) = default;
};

// S(1) ... S(10): entry j - 1 holds the partial sum of the first j terms.
using PartialSums = std::array<std::int32_t, MaxSize>;

// The order as the fixed arrays can hold it: above MaxOrder counts as MaxOrder.
constexpr std::int32_t boundedOrder(std::int32_t order)
{
    return order > MaxOrder ? MaxOrder : order;
}

// The PowerMatrix of an order k: entry (p, a - 1) holds a^p for the points
// a = 1 ... k + 1 and the powers p = 0 ... k (rows are powers, columns points).
// A negative order writes nothing; the largest entry, 10^9, fits in 32 bits.
IntMatrix buildPowerMatrix(std::int32_t order);

// The matrix whose determinant is the numerator of n^power: the power matrix
// with entries 0 ... size - 1 of row `power` replaced by S(1) ... S(size).
IntMatrix replaceRowBySums(const IntMatrix &powers, int power, const PartialSums &sums, int size);

} // namespace formula
