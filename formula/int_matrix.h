// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IntMatrix: a fixed 10 x 10 matrix of 32-bit integers, row after row, of
// which a matrix of size m uses the top-left m x m block: what determinantm
// takes. Cramer's matrices, whose determinants are D and the numerators, are
// built only by the tests (formula/testing/cramer.h); the solver reaches the
// same numbers by forward differences, without building them.

#include "formula/order.h"

#include <array>
#include <cstdint>

namespace formula {

struct IntMatrix {
    std::array<std::int32_t, MaxSize * MaxSize> entries{};

    std::int32_t &at(int row, int column) { return entries[row * MaxSize + column]; }
    std::int32_t at(int row, int column) const { return entries[row * MaxSize + column]; }
    friend bool operator==(const IntMatrix &, const IntMatrix &) = default;
};

} // namespace formula
