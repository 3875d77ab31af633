// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cramer's rule for the partial-sum formula, as the tests, benchmarks and
// fuzzers check the solver by it: the PowerMatrix, whose determinant
// (determinantm) is D, the matrices whose determinants are the numerators,
// and whether a formula gives back the sums it was solved from. The program
// solves by forward differences and builds none of these.

#include "formula/int_matrix.h"
#include "formula/solver.h"

#include <cstdint>

#include <gmpxx.h>

namespace formula {

// The PowerMatrix of an order k: entry (p, a - 1) holds a^p for the points
// a = 1 ... k + 1 and the powers p = 0 ... k (rows are powers, columns points).
// A negative order writes nothing; the largest entry, 10^9, fits in 32 bits.
IntMatrix buildPowerMatrix(std::int32_t order);

// The matrix whose determinant is the numerator of n^power: the power matrix
// with entries 0 ... size - 1 of row `power` replaced by S(1) ... S(size).
IntMatrix replaceRowBySums(const IntMatrix &powers, int power, const PartialSums &sums, int size);

// Whether (N_0 + N_1 a + ... + N_k a^k) equals D * S(a), exactly, at every
// point a = 1 ... k + 1, with D not 0. A negative order has no points and
// reproduces trivially.
bool formulaReproduces(std::int32_t order, const PartialSums &sums,
                       const mpz_class &denominator, const Numerators &numerators);

} // namespace formula
