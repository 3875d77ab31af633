// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula's layout for any numerators, denominators, orders and scroll
// positions, on a canvas that checks every operation: texts only on the
// three rows, signs only between terms, the running x never going back, the
// bar and the denominator as placed, and a pan by p drawing the solve's
// numerator exactly p pixels further left.

#include "formula/canvas.h"
#include "formula/formula_drawing.h"
#include "formula/formula_text.h"
#include "formula/layout_constants.h"
#include "formula/solver.h"
#include "formula/term_layout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Operation {
    char kind; // M(ove), L(ine), T(ext), F(ill)
    int x, y;
    std::string text;
    bool operator==(const Operation &) const = default;
};

class CheckingCanvas : public formula::Canvas {
public:
    void MoveTo(int x, int y) override { record({'M', x, y, {}}); }
    void LineTo(int x, int y) override { record({'L', x, y, {}}); }
    void TextOut(int x, int y, std::string_view text) override
    {
        using namespace formula::layout;
        if (text.empty() || (y != MainRow && y != PowerRow && y != DenominatorRow))
            std::abort();
        record({'T', x, y, std::string(text)});
        m_pen = {x + 6 * static_cast<int>(text.size()), y};
    }
    formula::Point PenPos() const override { return m_pen; }
    void FillWhite(int left, int top, int, int) override { record({'F', left, top, {}}); }

    std::vector<Operation> operations;

private:
    void record(Operation op)
    {
        if (op.kind == 'M' || op.kind == 'L')
            m_pen = {op.x, op.y};
        operations.push_back(std::move(op));
    }
    formula::Point m_pen;
};

// Takes a few bytes as a signed integer of 0 to 120 bits.
class ByteReader {
public:
    ByteReader(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    int byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    mpz_class integer()
    {
        const int header = byte();
        const int length = header % 16;
        mpz_class value;
        for (int i = 0; i < length; ++i)
            value = value * 256 + byte();
        return header & 0x80 ? mpz_class(-value) : value;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace formula::layout;
    ByteReader in(data, size);
    const std::int32_t order = static_cast<std::int8_t>(in.byte()) % 16;
    const int position = in.byte() * 4;
    formula::Solution solution;
    solution.termCount = formula::termCountForOrder(order);
    solution.denominator = in.integer();
    for (mpz_class &n : solution.numerators)
        n = in.integer();
    int nonZeroTerms = 0;
    for (int p = 0; p < solution.termCount; ++p)
        nonZeroTerms += solution.numerators[p] != 0;

    CheckingCanvas solve;
    const formula::FormulaDrawing drawing = formula::drawFormula(solve, solution);
    formula::Numerators kept;
    formula::keepNumerators(solution, drawing, kept);
    check(drawing.termsDrawn == (nonZeroTerms > 0));
    check(solve.operations.front() == Operation{'M', StartColumn, MainRow, {}});

    // The numerator: everything up to the bar, or all of it for "0".
    std::vector<Operation> numerator(solve.operations.begin(),
                                     solve.operations.end() - (drawing.termsDrawn ? 3 : 1));
    // A sign stands only between terms, right before a coefficient, which
    // then has no "-" of its own; the first coefficient has no sign before it.
    int x = StartColumn;
    int coefficients = 0;
    for (std::size_t i = 1; i < numerator.size(); ++i) {
        const Operation &op = numerator[i];
        check(op.kind == 'T' && op.x >= x);
        x = op.x + 6 * static_cast<int>(op.text.size());
        const bool sign = op.text == " + " || op.text == " - ";
        const bool afterSign = numerator[i - 1].text == " + " || numerator[i - 1].text == " - ";
        if (op.y == PowerRow) {
            check(op.text.size() == 1 && op.text[0] >= '2' && op.text[0] <= '9');
        } else if (sign) {
            check(coefficients > 0);
        } else if (op.text != "n") {
            check(afterSign == (coefficients > 0));
            check(op.text.find_first_not_of("0123456789", afterSign || op.text[0] != '-' ? 0 : 1)
                  == std::string::npos);
            ++coefficients;
        }
    }
    check(coefficients == nonZeroTerms);

    if (!drawing.termsDrawn) {
        check(solve.operations.back() == Operation{'T', StartColumn, MainRow, "0"});
        check(drawing.scrollMax == 0);
        check(kept == formula::Numerators{});
    } else {
        const std::size_t end = solve.operations.size();
        check(solve.operations[end - 3] == Operation{'M', drawing.x + BarOverhang, BarRow, {}});
        check(solve.operations[end - 2] == Operation{'L', BarEndColumn, BarRow, {}});
        const std::string d = solution.denominator.get_str();
        check(solve.operations[end - 1] == Operation{'T', formula::denominatorLeft(drawing.x, int(d.size())), DenominatorRow, d});
        check(drawing.scrollMax == drawing.x + ScrollBeyondNumerator);
        for (int p = 0; p < solution.termCount; ++p)
            check(kept[p] == solution.numerators[p]);
    }

    // Panning by `position` draws the same pieces, shifted.
    CheckingCanvas pan;
    formula::blankNumeratorBand(pan);
    const int panX = formula::panNumerator(pan, position, order, solution.numerators);
    check(panX == drawing.x - position);
    check(pan.operations.front().kind == 'F');
    const std::size_t pieces = numerator.size();
    check(pan.operations.size() == pieces + 1);
    for (std::size_t i = 0; i < pieces; ++i) {
        Operation shifted = numerator[i];
        shifted.x -= position;
        check(pan.operations[i + 1] == shifted);
    }

    const std::string plain = formula::formulaPlainText(solution);
    check(drawing.termsDrawn ? plain.front() == '(' : plain == "0");
    return 0;
}
