#include "formula/exact_matrix.h"

#include <utility>

namespace formula {

ExactMatrix::ExactMatrix(int rows, int columns)
    : m_rows(rows)
    , m_columns(columns)
{
}

bool ExactMatrix::bringNonZeroPivot(int k)
{
    if (at(k, k) != 0)
        return true;
    for (int r = k + 1; r < m_rows; ++r) {
        if (at(r, k) != 0) {
            for (int c = k; c < m_columns; ++c)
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
    for (int c = k + 1; c < m_columns; ++c) {
        mpz_ptr entry = at(row, c).get_mpz_t();
        mpz_mul(entry, entry, pivot);
        mpz_submul(entry, factor, at(k, c).get_mpz_t());
        mpz_divexact(entry, entry, previousPivot.get_mpz_t());
    }
    at(row, k) = 0;
}

bool ExactMatrix::eliminate(bool aboveToo)
{
    mpz_class previousPivot = 1;
    for (int k = 0; k < m_rows; ++k) {
        if (!bringNonZeroPivot(k)) {
            m_singular = true;
            return false;
        }
        for (int row = aboveToo ? 0 : k + 1; row < m_rows; ++row) {
            if (row != k)
                eliminateRow(row, k, previousPivot);
        }
        previousPivot = at(k, k);
    }
    return true;
}

mpz_class ExactMatrix::determinant() const
{
    if (m_singular)
        return 0;
    // The last pivot is the determinant of the whole block, up to the row swaps.
    const mpz_class &last = at(m_rows - 1, m_rows - 1);
    return m_sign < 0 ? mpz_class(-last) : last;
}

mpz_class ExactMatrix::scaledSolution(int row, int column) const
{
    // Fully eliminated, every row reads  lastPivot * x_row = entry, and the
    // determinant is sign * lastPivot.
    const mpz_class &entry = at(row, column);
    return m_sign < 0 ? mpz_class(-entry) : entry;
}

} // namespace formula
