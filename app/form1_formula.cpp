// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "пуск": solve for the partial-sum formula and draw it into Image3; the
// scroll bar under it pans the numerator.

#include "app/bitmap_canvas.h"
#include "app/desktop_companion.h"
#include "app/field_number.h"
#include "app/form1.h"

#include "formula/determinant.h"
#include "formula/formula_drawing.h"
#include "formula/term_layout.h"

void TForm1::determinantm(const formula::IntMatrix &matrix, const std::int32_t &size, mpz_class &result)
{
    formula::determinantm(matrix, size, result);
}

void TForm1::ochistka2()
{
    BitmapCanvas canvas(Image3->Canvas());
    formula::blankFormulaArea(canvas);
}

void TForm1::ochistka3()
{
    BitmapCanvas canvas(Image3->Canvas());
    formula::blankNumeratorBand(canvas);
}

void TForm1::Button4Click(TObject *)
{
    ochistka2();

    const std::int32_t order = fieldNumber(Edit21);
    formula::PartialSums sums{};
    for (int field = 1; field <= formula::MaxSize; ++field)
        if (formula::readsPartialSumField(order, field))
            sums[field - 1] = fieldNumber(PartialSumField(field));
    const formula::Solution solution = formula::solvePartialSums(order, sums);

    // A reset, not a pan: the area stays blank until the numerator is drawn.
    ScrollBar2->SetPositionQuietly(0);

    BitmapCanvas canvas(Image3->Canvas());
    const formula::FormulaDrawing drawing = formula::drawFormula(canvas, solution);
    Image3->Show();
    formula::keepNumerators(solution, drawing, FormulaNumerators);
    ScrollBar2->SetMax(drawing.scrollMax);
    ScrollBar2->Show();
    DesktopCompanion::Of(this)->FormulaDrawn(solution);
}

void TForm1::ScrollBar2Change(TObject *)
{
    ochistka3();
    BitmapCanvas canvas(Image3->Canvas());
    formula::panNumerator(canvas, ScrollBar2->Position(), fieldNumber(Edit21), FormulaNumerators);
}
