// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapping_cofactor_determinant.h"

namespace {

std::uint32_t u(std::int32_t v)
{
    return static_cast<std::uint32_t>(v);
}

} // namespace

void wrappingCofactorDeterminant(const formula::IntMatrix &matrix, const std::int32_t &size, std::int32_t &result)
{
    // The running sum stays local because each recursive call overwrites result with its minor's
    // determinant.
    std::uint32_t sum = 0;
    if (size == 2) {
        result = static_cast<std::int32_t>(u(matrix.at(0, 0)) * u(matrix.at(1, 1)) - u(matrix.at(0, 1)) * u(matrix.at(1, 0)));
        return;
    }
    if (size == 1) {
        result = matrix.at(0, 0);
        return;
    }
    if (size <= 0)
        return;

    formula::IntMatrix minor;
    const std::int32_t minorSize = size - 1;
    for (int r = 0; r < size; ++r) {
        // target falls one behind row once row r is skipped: for size 3 and r = 1, rows 0 and 2
        // become minor rows 0 and 1.
        for (int row = 0, target = 0; row < size; ++row) {
            if (row == r)
                continue;
            for (int c = 1; c < size; ++c)
                minor.at(target, c - 1) = matrix.at(row, c);
            ++target;
        }
        wrappingCofactorDeterminant(minor, minorSize, result);
        const std::uint32_t product = u(result) * u(matrix.at(r, 0));
        sum = r % 2 == 0 ? sum + product : sum - product;
        // Only the value stored after the last row is the full determinant; the next recursive
        // call overwrites the earlier ones.
        result = static_cast<std::int32_t>(sum);
    }
}
