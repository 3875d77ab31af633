// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the numerator's terms are written: once, for the drawing and for every
// text of the formula alike. The terms are those whose coefficient is not 0,
// in ascending powers, each written as
//   - after an earlier term, the sign " + " or " - ", then the coefficient's
//     magnitude; the first written term has no sign and its coefficient
//     keeps its "-";
//   - "n" from the power 1 on;
//   - the power itself, raised, from the power 2 on.
// A coefficient of 1 or -1 is written out like any other. The drawing places
// these pieces (term_layout.h); the texts join them (formula_text.h).

#include "formula/solver.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <gmpxx.h>

namespace formula {

struct WrittenTerm {
    int power = 0;
    // Empty before the first written term.
    std::string_view sign;
    std::string coefficient;
    bool variable = false;
    // Empty below the power 2.
    std::string raisedPower;
};

// How the term of `power` with a coefficient other than 0 is written, as the
// first written term or after another.
WrittenTerm writtenTerm(int power, const mpz_class &coefficient, bool first);

// Calls visit(power, coefficient) for each term 0 ... termCount - 1 whose
// coefficient is not 0, in ascending powers; termCount is held to the
// numerators there are, so no walk leaves them.
template <class Visit>
void forEachTerm(int termCount, const Numerators &numerators, Visit &&visit)
{
    const int terms = std::clamp(termCount, 0, static_cast<int>(numerators.size()));
    for (int power = 0; power < terms; ++power)
        if (numerators[power] != 0)
            visit(power, numerators[power]);
}

// Whether a formula writes any term: one that writes none is the single "0",
// drawn and in every text alike.
inline bool writesAnyTerm(const Solution &solution)
{
    bool any = false;
    forEachTerm(solution.termCount, solution.numerators, [&](int, const mpz_class &) { any = true; });
    return any;
}

// Calls write(WrittenTerm) for each term forEachTerm visits.
template <class Write>
void forEachWrittenTerm(int termCount, const Numerators &numerators, Write &&write)
{
    bool first = true;
    forEachTerm(termCount, numerators, [&](int power, const mpz_class &coefficient) {
        write(writtenTerm(power, coefficient, first));
        first = false;
    });
}

} // namespace formula
