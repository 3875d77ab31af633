// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a person does with the window in many tests: solve for a formula as
// typed into the solver view.

#include "window_fixture.h"

namespace window_test {

// Opens the solver view, types the order and the first sums, and presses «пуск».
inline void solve(TForm1 *form, const QString &order, const QStringList &sums)
{
    click(form->Button3);
    typeInto(form->Edit21, order);
    for (int i = 0; i < sums.size(); ++i)
        typeInto(form->PartialSumField(i + 1), sums[i]);
    click(form->Button4);
}

} // namespace window_test
