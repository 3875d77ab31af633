// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/exact_matrix.h"

#include <utility>

namespace formula {

ExactMatrix::ExactMatrix(int size)
    : m_size(size)
{
}

bool ExactMatrix::bringNonZeroPivot(int k)
{
    if (at(k, k) != 0)
        return true;
    for (int r = k + 1; r < m_size; ++r) {
        if (at(r, k) != 0) {
            for (int c = k; c < m_size; ++c)
                std::swap(at(k, c), at(r, c));
            m_sign = -m_sign;
            return true;
        }
    }
    return false;
}

// entry := (pivot * entry - (row's entry in the pivot column) * (pivot row's entry))
//          / previous pivot, for every column right of the pivot.
void ExactMatrix::eliminateRow(int row, int k, const mpz_class &previousPivot)
{
    mpz_srcptr pivot = at(k, k).get_mpz_t();
    mpz_srcptr factor = at(row, k).get_mpz_t();
    for (int c = k + 1; c < m_size; ++c) {
        mpz_ptr entry = at(row, c).get_mpz_t();
        mpz_mul(entry, entry, pivot);
        mpz_submul(entry, factor, at(k, c).get_mpz_t());
        mpz_divexact(entry, entry, previousPivot.get_mpz_t());
    }
    at(row, k) = 0;
}

mpz_class ExactMatrix::eliminate()
{
    mpz_class previousPivot = 1;
    for (int k = 0; k < m_size; ++k) {
        if (!bringNonZeroPivot(k))
            return 0;
        for (int row = k + 1; row < m_size; ++row)
            eliminateRow(row, k, previousPivot);
        previousPivot = at(k, k);
    }
    // The last pivot is the determinant, up to the sign of the row swaps.
    return m_sign < 0 ? mpz_class(-previousPivot) : previousPivot;
}

} // namespace formula
