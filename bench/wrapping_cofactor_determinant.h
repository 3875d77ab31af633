// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The baseline the exact solver is measured against: recursive cofactor
// expansion along column 0 in 32-bit arithmetic that wraps on overflow, with
// one result variable shared down the recursion and a fresh minor built for
// every entry. Exact only while the true determinant fits in 32 bits (up to
// order 6 for the power matrix). Unsigned arithmetic gives the wrapping
// without undefined behaviour.

#include "formula/int_matrix.h"

#include <cstdint>

// size <= 0 leaves result as it was.
void wrappingCofactorDeterminant(const formula::IntMatrix &matrix, const std::int32_t &size, std::int32_t &result);
