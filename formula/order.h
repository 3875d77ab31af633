// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of a progression as the formula's fixed arrays hold it, and the
// partial sums an order is solved from.

#include <array>
#include <cstdint>

namespace formula {

// The largest order the fixed arrays hold; an order above it is solved as this one.
inline constexpr int MaxOrder = 9;
// The most partial sums, numerators and matrix rows one order needs.
inline constexpr int MaxSize = MaxOrder + 1;

// S(1) ... S(10): entry j - 1 holds the partial sum of the first j terms.
using PartialSums = std::array<std::int32_t, MaxSize>;

// The order as the fixed arrays can hold it: above MaxOrder counts as MaxOrder.
constexpr std::int32_t boundedOrder(std::int32_t order)
{
    return order > MaxOrder ? MaxOrder : order;
}

} // namespace formula
