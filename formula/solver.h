// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The partial-sum solver. For an order k and the partial sums S(1) ... S(k + 1)
// it finds the polynomial of degree at most k through the points (a, S(a)),
// a = 1 ... k + 1, as
//     S(n) = (N_0 + N_1 n + ... + N_k n^k) / D
// with D = 1! 2! ... k!, by Newton's forward differences of the sums; no
// matrix is built. D is the determinant of the powers 0 ... k of the points
// and N_p that of the same powers with the powers p replaced by the sums,
// the fraction Cramer's rule gives. All of it is exact: the only divisions
// are exact ones inside the solve (D by j!), and the fraction itself is never
// reduced.

#include "formula/order.h"

#include <array>
#include <cstdint>
#include <gmpxx.h>

namespace formula {

using Numerators = std::array<mpz_class, MaxSize>;

struct Solution {
    // k + 1 for the order solved, 0 when the order is negative and nothing
    // was computed (then denominator and numerators are all 0).
    int termCount = 0;
    mpz_class denominator;
    // Entry p is N_p, the numerator of the coefficient of n^p; entries from
    // termCount on are 0.
    Numerators numerators;
};

// How many terms an order gives: k + 1, none for a negative order, and an
// order above 9 counts as 9.
int termCountForOrder(std::int32_t order);

// Whether the solver reads partial-sum field j (1 ... 10) for order k: the
// first two always, field j >= 3 when k > j - 2.
bool readsPartialSumField(std::int32_t order, int field);

// Solves for an order as read from the order field; an order above 9 is
// solved as 9, a negative one computes nothing.
Solution solvePartialSums(std::int32_t order, const PartialSums &sums);

} // namespace formula
