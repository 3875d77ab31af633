// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The order field: every change of its text resets the topic area and shows
// the partial-sum fields the order asks for, correcting an order outside
// 1 ... 9 in the field itself (an empty field stays empty and reads as 0).

#include "app/form1.h"

#include "app/field_number.h"

void TForm1::Edit21Change(TObject *)
{
    ochistka();
    // The field is typed into in the solver view only, which stays as it is.
    SetSolverViewVisible(true);

    const QString text = Edit21->Text();
    std::int32_t k = fieldNumber(Edit21);
    // Each correction sets a text that needs none; the field reports it at
    // once, so this handler runs once more inside itself on the new text.
    if (k > formula::MaxOrder) {
        k = formula::MaxOrder;
        Edit21->SetText(QString::number(formula::MaxOrder));
    }
    if (k < 1 && !text.isEmpty()) {
        k = 1;
        Edit21->SetText(QStringLiteral("1"));
    }

    ShowPartialSumFields(k);
}

void TForm1::ShowPartialSumFields(std::int32_t order)
{
    for (int field = 1; field <= formula::MaxSize; ++field)
        if (formula::readsPartialSumField(order, field)) {
            PartialSumField(field)->Show();
            PartialSumLabel(field)->Show();
        }
}
