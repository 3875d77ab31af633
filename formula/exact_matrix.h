#pragma once
// Fraction-free (Bareiss) elimination over exact integers, the engine behind
// determinantm and the solver. Every division it makes is exact: each entry
// stays a minor of the original matrix, so nothing is ever rounded and the
// integers grow only to the size of those minors (about 200 bits at order 9).

#include "formula/int_matrix.h"

#include <array>
#include <gmpxx.h>

namespace formula {

class ExactMatrix {
public:
    static constexpr int MaxRows = MaxSize;
    static constexpr int MaxColumns = MaxSize + 1; // room for one column of right-hand sides

    // rows x columns, 1 <= rows <= columns; the square block on the left is
    // the system, any further columns its right-hand sides. Entries start at 0.
    ExactMatrix(int rows, int columns);

    mpz_class &at(int row, int column) { return m_entries[row * MaxColumns + column]; }
    const mpz_class &at(int row, int column) const { return m_entries[row * MaxColumns + column]; }

    // Eliminates below each pivot (enough for the determinant) or, with
    // aboveToo, above it as well, which leaves the square block diagonal.
    // A zero pivot is replaced by the first row below with a non-zero entry.
    // Returns false when the square block is singular; elimination stops there.
    bool eliminate(bool aboveToo);

    // After eliminate(): the determinant of the square block (0 if singular).
    mpz_class determinant() const;
    // After eliminate(true) on a regular block: determinant x solution, the
    // numerator that Cramer's rule gives for the unknown `row` from the
    // right-hand side in `column`.
    mpz_class scaledSolution(int row, int column) const;

private:
    bool bringNonZeroPivot(int k);
    void eliminateRow(int row, int k, const mpz_class &previousPivot);

    int m_rows;
    int m_columns;
    int m_sign = 1;
    bool m_singular = false;
    std::array<mpz_class, MaxRows * MaxColumns> m_entries;
};

} // namespace formula
