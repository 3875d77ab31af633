// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IntMatrix: a fixed 10 x 10 matrix of 32-bit integers, row after row, of
// which a matrix of size m uses the top-left m x m block: what determinantm
// takes. Cramer's matrices, whose determinants are D and the numerators, are
// built only by the tests (formula/testing/cramer.h); the solver reaches the
// same numbers by forward differences, without building them.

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

} // namespace formula
