// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/determinant.h"

#include "formula/exact_matrix.h"

namespace formula {

void determinantm(const IntMatrix &matrix, const std::int32_t &size, mpz_class &result)
{
    if (size <= 0)
        return;
    // A larger size is cut to MaxSize, so result becomes the determinant of the leading MaxSize by
    // MaxSize block and entries beyond it are not read.
    const int m = size > MaxSize ? MaxSize : size;
    ExactMatrix exact(m);
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < m; ++c)
            exact.at(r, c) = matrix.at(r, c);
    }
    result = exact.eliminate();
}

} // namespace formula
