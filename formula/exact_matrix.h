// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fraction-free (Bareiss) elimination over exact integers, the engine behind
// determinantm. Every division it makes is exact: each entry stays a minor
// of the original matrix, so nothing is ever rounded and the integers grow
// only to the size of those minors (about 200 bits for ten rows of 32-bit
// entries).

#include "formula/int_matrix.h"

#include <array>
#include <gmpxx.h>

namespace formula {

class ExactMatrix {
public:
    // size x size (1 ... 10), entries 0.
    explicit ExactMatrix(int size);

    mpz_class &at(int row, int column) { return m_entries[row * MaxSize + column]; }
    const mpz_class &at(int row, int column) const { return m_entries[row * MaxSize + column]; }

    // Eliminates below each pivot, in place; a zero pivot is replaced by the
    // first row below with a non-zero entry in its column. Returns the
    // determinant (0 as soon as a column has no pivot).
    mpz_class eliminate();

private:
    bool bringNonZeroPivot(int k);
    void eliminateRow(int row, int k, const mpz_class &previousPivot);

    int m_size;
    int m_sign = 1;
    std::array<mpz_class, MaxSize * MaxSize> m_entries;
};

} // namespace formula
