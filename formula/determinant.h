// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// determinantm: the exact determinant of the top-left size x size block of an
// IntMatrix. Exact whatever the entries: products of ten 32-bit entries need
// far more than 32 or 64 bits, so the result is a GMP integer.

#include "formula/int_matrix.h"

#include <cstdint>
#include <gmpxx.h>

namespace formula {

// size <= 0 returns at once and leaves result as it was; a size above 10
// counts as 10, so no entry outside the matrix is ever read.
void determinantm(const IntMatrix &matrix, const std::int32_t &size, mpz_class &result);

} // namespace formula
