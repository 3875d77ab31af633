// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/term_writing.h"

namespace formula {

WrittenTerm writtenTerm(int power, const mpz_class &coefficient, bool first)
{
    WrittenTerm term;
    term.power = power;
    if (first) {
        term.coefficient = coefficient.get_str();
    } else {
        // A coefficient of 0 would come out as " - 0", so callers pass non-zero ones only. The
        // view points at a string literal and stays valid after the return.
        term.sign = sgn(coefficient) > 0 ? " + " : " - ";
        term.coefficient = mpz_class(abs(coefficient)).get_str();
    }
    term.variable = power >= 1;
    if (power >= 2)
        term.raisedPower = std::to_string(power);
    return term;
}

} // namespace formula
