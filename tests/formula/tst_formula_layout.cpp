// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_generator.h"
#include "recording_canvas.h"
#include "sample_formulas.h"

#include "formula/formula_drawing.h"
#include "formula/formula_text.h"
#include "formula/layout_constants.h"
#include "formula/solver.h"
#include "formula/term_layout.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <string>

using formula::Numerators;
using formula::PartialSums;
using formula::Solution;

namespace {

// Entry p is the coefficient of n^p, so {"-1", "2"} stands for -1 + 2n. Entries not listed stay at
// zero, the value a default-made mpz_class has, so a short list compares equal to a full set with
// zeros behind it.
Numerators numeratorsOf(std::initializer_list<const char *> values)
{
    // The term count 0 and the denominator "1" are fillers: the numerators are taken out of the
    // solution and the rest is dropped.
    return made(0, values, "1").numerators;
}

// The numerator as the canvas shows it: the main row's texts one after the
// other, each raised text after a "^".
QString drawnNumerator(const QStringList &operations)
{
    // The column may be negative, since a long denominator or a panned numerator starts left of 0;
    // the row never is in these tables. Row and text are captured, the column is not.
    static const QRegularExpression text(QStringLiteral("^TextOut -?\\d+,(\\d+) '(.*)'$"));
    QString shown;
    for (const QString &operation : operations) {
        const QRegularExpressionMatch match = text.match(operation);
        if (!match.hasMatch())
            continue;
        // The row alone tells a power from a factor: 'n' on the main row followed by '2' on the
        // power row becomes "n^2", the same form the plain text uses.
        if (match.captured(1).toInt() == formula::layout::PowerRow)
            shown += '^';
        shown += match.captured(2);
    }
    return shown;
}

// The words the window says a formula in, one table per language.
const formula::SpokenWords russianWords{"делить на", "в квадрате", "в кубе", "в степени"};
// The fields go in the order fraction, square, cube, any other power. The last one is followed by
// the exponent as a number, as in "to the power 4".
const formula::SpokenWords englishWords{"divided by", "squared", "cubed", "to the power"};

// fromStdString reads the bytes as UTF-8, which the Cyrillic words and the minus sign "−" need to
// compare equal to the expected strings.
QString spoken(const std::string &text)
{
    return QString::fromStdString(text);
}

// The whole formula area, cleared before a fresh drawing.
const QString BlankArea = "FillWhite 0,0,369,89";
// The band ends at row 33, just above the fraction bar on row 34 and the denominator on row 37, so
// a pan clears and redraws the numerator while those two stay as the last drawing left them.
const QString BlankBand = "FillWhite 0,0,369,33";

} // namespace

// QTest::addColumn and QFETCH carry values through Qt's meta-type system. The declarations have to
// stand at global scope, ahead of the first use of the types in a table.
Q_DECLARE_METATYPE(formula::Solution)
Q_DECLARE_METATYPE(formula::Numerators)

class tst_FormulaLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these private slots. A slot ending in _data fills the table
    // of the slot with the same name, which then runs once per row; a misspelt pair would leave
    // the test without its data.
    void drawsTheFormula_data();
    void drawsTheFormula();
    void denominatorIsCentredByItsEstimatedWidth_data();
    void denominatorIsCentredByItsEstimatedWidth();
    void keepsTheNumeratorsOfADrawnFormula();
    void panningRedrawsTheSolvedNumeratorAtPositionZero();
    void panningShiftsTheNumerator_data();
    void panningShiftsTheNumerator();
    void writesTheFormulaAsText_data();
    void writesTheFormulaAsText();
    void saysTheFormulaInWords_data();
    void saysTheFormulaInWords();
    void drawingAndTextsWriteTheSameTerms_data();
    void drawingAndTextsWriteTheSameTerms();
};

// Expected positions follow from 6 pixels a character, with 3 more after each coefficient. For
// "order 1", '-1' at 10 ends at 22, so ' + ' stands at 25, '2' at 43, 'n' at 52, and x is 58. The
// bar runs from x + 5 = 63 back to 5, and the scroll range is x + 15 = 73.
void tst_FormulaLayout::drawsTheFormula_data()
{
    QTest::addColumn<Solution>("solution");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("scrollMax");

    QTest::newRow("order 1: 1, 3") << solved(1, {1, 3})
        << QStringList{BlankArea, "MoveTo 10,20",
                       "TextOut 10,20 '-1'", "TextOut 25,20 ' + '", "TextOut 43,20 '2'", "TextOut 52,20 'n'",
                       "MoveTo 63,34", "LineTo 5,34", "TextOut 26,37 '1'"}
        << 58 << 73;
    // The zero constant leaves no text and no joining sign, so the first text is the '3' of 3n at
    // the start column. A coefficient of 1 is written out. The raised '2' stands on row 10, right
    // after its 'n'.
    QTest::newRow("order 2: 1, 1, 0 skips the constant") << solved(2, {1, 1, 0})
        << QStringList{BlankArea, "MoveTo 10,20",
                       "TextOut 10,20 '3'", "TextOut 19,20 'n'",
                       "TextOut 25,20 ' - '", "TextOut 43,20 '1'", "TextOut 52,20 'n'", "TextOut 58,10 '2'",
                       "MoveTo 69,34", "LineTo 5,34", "TextOut 29,37 '2'"}
        << 64 << 79;
    // The fraction is drawn unreduced: 2, 6, 4 over 12 share the factor 2, and all of them appear
    // as solved. A solver that cancelled it would change this row.
    QTest::newRow("order 3: 1, 5, 14, 30") << solved(3, {1, 5, 14, 30})
        << QStringList{BlankArea, "MoveTo 10,20",
                       "TextOut 10,20 '2'", "TextOut 19,20 'n'",
                       "TextOut 25,20 ' + '", "TextOut 43,20 '6'", "TextOut 52,20 'n'", "TextOut 58,10 '2'",
                       "TextOut 64,20 ' + '", "TextOut 82,20 '4'", "TextOut 91,20 'n'", "TextOut 97,10 '3'",
                       "MoveTo 108,34", "LineTo 5,34", "TextOut 46,37 '12'"}
        << 103 << 118;
    QTest::newRow("empty order: the constant alone") << solved(0, {7})
        << QStringList{BlankArea, "MoveTo 10,20", "TextOut 10,20 '7'",
                       "MoveTo 24,34", "LineTo 5,34", "TextOut 7,37 '1'"}
        << 19 << 34;
    // Order 0 uses the first sum alone, so the 5 has no effect. The result is the zero formula: a
    // single '0', no bar, no denominator, x still at the start column and a scroll range of 0.
    QTest::newRow("empty order with S(1) = 0") << solved(0, {0, 5})
        << QStringList{BlankArea, "MoveTo 10,20", "TextOut 10,20 '0'"} << 10 << 0;
    QTest::newRow("all sums 0") << solved(3, {0, 0, 0, 0})
        << QStringList{BlankArea, "MoveTo 10,20", "TextOut 10,20 '0'"} << 10 << 0;
    QTest::newRow("negative order draws the zero formula") << solved(-1, {4, 5})
        << QStringList{BlankArea, "MoveTo 10,20", "TextOut 10,20 '0'"} << 10 << 0;
    // Eight zero terms between the two leave no gap: ' - ' follows the constant directly, and the
    // exponent 9 comes from the entry's index, not from how many terms were drawn.
    QTest::newRow("constant and the highest power only")
        << made(10, {"5", "0", "0", "0", "0", "0", "0", "0", "0", "-1"}, "9")
        << QStringList{BlankArea, "MoveTo 10,20", "TextOut 10,20 '5'",
                       "TextOut 19,20 ' - '", "TextOut 37,20 '1'", "TextOut 46,20 'n'", "TextOut 52,10 '9'",
                       "MoveTo 63,34", "LineTo 5,34", "TextOut 26,37 '9'"}
        << 58 << 73;
    // Nothing is clipped: x runs on to 400 and the bar and scroll range follow it. Just the
    // denominator is placed as if x were 368, at (368 - 5) / 2 = 181.
    QTest::newRow("numerator past the last column")
        << made(2, {"100000000000000000000000000000", "100000000000000000000000000000"}, "7")
        << QStringList{BlankArea, "MoveTo 10,20",
                       "TextOut 10,20 '100000000000000000000000000000'",
                       "TextOut 193,20 ' + '", "TextOut 211,20 '100000000000000000000000000000'",
                       "TextOut 394,20 'n'",
                       "MoveTo 405,34", "LineTo 5,34", "TextOut 181,37 '7'"}
        << 400 << 415;
    // The denominator is wider than the numerator and starts left of the area: 20 characters at x
    // = 19 give (19 - 100) / 2 = -40.
    QTest::newRow("short numerator over a long denominator")
        << made(1, {"7"}, "12345678901234567890")
        << QStringList{BlankArea, "MoveTo 10,20", "TextOut 10,20 '7'",
                       "MoveTo 24,34", "LineTo 5,34", "TextOut -40,37 '12345678901234567890'"}
        << 19 << 34;
    // The sign counts as a character when centring: two characters at x = 52 give (52 - 10) / 2 =
    // 21.
    QTest::newRow("negative denominator keeps its sign")
        << made(2, {"1", "2"}, "-3")
        << QStringList{BlankArea, "MoveTo 10,20", "TextOut 10,20 '1'",
                       "TextOut 19,20 ' + '", "TextOut 37,20 '2'", "TextOut 46,20 'n'",
                       "MoveTo 57,34", "LineTo 5,34", "TextOut 21,37 '-3'"}
        << 52 << 67;
}

void tst_FormulaLayout::drawsTheFormula()
{
    QFETCH(Solution, solution);
    QFETCH(QStringList, operations);
    QFETCH(int, x);
    QFETCH(int, scrollMax);

    RecordingCanvas canvas;
    // The test clears the area itself, as drawFormula records no fill of its own; that is why each
    // expected list begins with BlankArea.
    formula::blankFormulaArea(canvas);
    const formula::FormulaDrawing drawing = formula::drawFormula(canvas, solution);
    QCOMPARE(canvas.operations(), operations);
    QCOMPARE(drawing.x, x);
    QCOMPARE(drawing.scrollMax, scrollMax);
    // The zero formula is the one case with a scroll range of 0, so both results have to agree on
    // whether any term was drawn.
    QCOMPARE(drawing.termsDrawn, scrollMax != 0);
}

// All rows agree with (x - 5 * textLength) / 2, where x counts as at most 368. The estimate is 5
// pixels a character although the recording canvas uses 6, so the denominator is not exactly
// centred here.
void tst_FormulaLayout::denominatorIsCentredByItsEstimatedWidth_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("textLength");
    QTest::addColumn<int>("left");

    QTest::newRow("under the numerator") << 58 << 1 << 26;
    QTest::newRow("last column before the limit") << 367 << 2 << 178;
    QTest::newRow("at the limit: the visible width") << 368 << 2 << 179;
    QTest::newRow("beyond the limit") << 5000 << 2 << 179;
    // (19 - 50) / 2 is -15.5 and becomes -15; rounding down would give -16.
    QTest::newRow("negative halves truncate toward zero") << 19 << 10 << -15;
    // The limit applies to x before the text is taken off: (368 - 500) / 2 = -66.
    QTest::newRow("long text past the limit") << 400 << 100 << -66;
}

void tst_FormulaLayout::denominatorIsCentredByItsEstimatedWidth()
{
    QFETCH(int, x);
    QFETCH(int, textLength);
    QFETCH(int, left);
    QCOMPARE(formula::denominatorLeft(x, textLength), left);
}

// The three steps share one set of kept numerators and depend on their order, since each checks
// what the one before left behind.
void tst_FormulaLayout::keepsTheNumeratorsOfADrawnFormula()
{
    RecordingCanvas canvas;
    Numerators kept;
    const auto drawAndKeep = [&](const Solution &solution) {
        formula::keepNumerators(solution, formula::drawFormula(canvas, solution), kept);
    };
    drawAndKeep(solved(3, {1, 9, 36, 100}));
    QCOMPARE(kept, numeratorsOf({"-72", "150", "-102", "36"}));

    // A lower order overwrites only its own entries.
    drawAndKeep(solved(1, {1, 3}));
    // Order 1 has two terms, so entries 0 and 1 change while -102 and 36 remain from the cubic. A
    // later pan with a higher order would draw those leftovers.
    QCOMPARE(kept, numeratorsOf({"-1", "2", "-102", "36"}));

    // An all-zero formula keeps the earlier ones for the next pan.
    drawAndKeep(solved(2, {0, 0, 0}));
    QCOMPARE(kept, numeratorsOf({"-1", "2", "-102", "36"}));
}

// A pan to position 0 must give the same picture as the solve, or the numerator would jump when
// the scroll bar returns to its start.
void tst_FormulaLayout::panningRedrawsTheSolvedNumeratorAtPositionZero()
{
    RecordingCanvas solve;
    // The sums must not all be zero: the zero formula has no bar or denominator, and cutting three
    // operations off the end would then remove the numerator itself.
    const Solution solution = solved(4, {1, -9, 36, 100, -225});
    const formula::FormulaDrawing drawing = formula::drawFormula(solve, solution);
    // Everything but the bar (move, line) and the denominator.
    const QStringList numerator = solve.operations().mid(0, solve.operations().size() - 3);

    RecordingCanvas pan;
    formula::blankNumeratorBand(pan);
    // The pan takes the order where drawNumerator takes the term count, which is one more: order 4
    // draws up to five terms.
    QCOMPARE(formula::panNumerator(pan, 0, 4, solution.numerators), drawing.x);
    QCOMPARE(pan.operations(), QStringList{BlankBand} + numerator);
}

// The pen starts at 10 - position and every column shifts by the same amount: at position 7 the
// start is 3 and the end 58 - 7 = 51.
void tst_FormulaLayout::panningShiftsTheNumerator_data()
{
    QTest::addColumn<Numerators>("kept");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<int>("x");

    const Numerators linear = numeratorsOf({"-1", "2"});
    QTest::newRow("position 7") << linear << 1 << 7
        << QStringList{BlankBand, "MoveTo 3,20", "TextOut 3,20 '-1'", "TextOut 18,20 ' + '",
                       "TextOut 36,20 '2'", "TextOut 45,20 'n'"}
        << 51;
    // Being the first term, not its column, decides that no joining sign precedes it. At -20 the
    // minus is still part of '-1' and not a separate ' - '.
    QTest::newRow("first term left of column 0 keeps no sign") << linear << 1 << 30
        << QStringList{BlankBand, "MoveTo -20,20", "TextOut -20,20 '-1'", "TextOut -5,20 ' + '",
                       "TextOut 13,20 '2'", "TextOut 22,20 'n'"}
        << 28;
    // 73 is the scroll range this formula gets when drawn. There the end is 58 - 73 = -15, so the
    // numerator can be moved entirely out of view.
    QTest::newRow("position at the scroll range") << linear << 1 << 73
        << QStringList{BlankBand, "MoveTo -63,20", "TextOut -63,20 '-1'", "TextOut -48,20 ' + '",
                       "TextOut -30,20 '2'", "TextOut -21,20 'n'"}
        << -15;
    // The kept 5n^2 is not drawn because the order given to the pan is 1, whatever order the
    // numerators were solved for.
    QTest::newRow("order read now limits the terms") << numeratorsOf({"-1", "2", "5"}) << 1 << 0
        << QStringList{BlankBand, "MoveTo 10,20", "TextOut 10,20 '-1'", "TextOut 25,20 ' + '",
                       "TextOut 43,20 '2'", "TextOut 52,20 'n'"}
        << 58;
    // Unlike a fresh drawing, a pan writes no '0' for all-zero entries; it moves the pen to 10 - 4
    // = 6 and stops.
    QTest::newRow("entries never written draw nothing") << Numerators{} << 3 << 4
        << QStringList{BlankBand, "MoveTo 6,20"} << 6;
    QTest::newRow("negative order draws nothing") << linear << -1 << 0
        << QStringList{BlankBand, "MoveTo 10,20"} << 10;
    // There are ten numerators, for the powers 0 to 9, so an order of 15 must not read past the
    // last.
    QTest::newRow("order above 9 draws ten terms")
        << numeratorsOf({"0", "0", "0", "0", "0", "0", "0", "0", "0", "3"}) << 15 << 0
        << QStringList{BlankBand, "MoveTo 10,20", "TextOut 10,20 '3'", "TextOut 19,20 'n'", "TextOut 25,10 '9'"}
        << 31;
}

void tst_FormulaLayout::panningShiftsTheNumerator()
{
    QFETCH(Numerators, kept);
    QFETCH(int, order);
    QFETCH(int, position);
    QFETCH(QStringList, operations);
    QFETCH(int, x);

    // As the scroll bar's handler runs it: the band blanked, then the pan.
    RecordingCanvas canvas;
    formula::blankNumeratorBand(canvas);
    QCOMPARE(formula::panNumerator(canvas, position, order, kept), x);
    QCOMPARE(canvas.operations(), operations);
}

// Both notations keep the fraction unreduced, write a coefficient of 1 and a denominator of 1 out,
// and turn the zero formula into a bare "0" without brackets or fraction.
void tst_FormulaLayout::writesTheFormulaAsText_data()
{
    QTest::addColumn<Solution>("solution");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("latex");

    QTest::newRow("order 2: 1, 5, 14") << solved(2, {1, 5, 14})
        << "(4 - 7n + 5n^2) / 2" << "\\frac{4 - 7n + 5n^{2}}{2}";
    QTest::newRow("negative first term") << solved(1, {1, 3})
        << "(-1 + 2n) / 1" << "\\frac{-1 + 2n}{1}";
    QTest::newRow("zero constant, coefficient 1 written out") << solved(2, {1, 1, 0})
        << "(3n - 1n^2) / 2" << "\\frac{3n - 1n^{2}}{2}";
    QTest::newRow("constant alone") << solved(0, {7})
        << "(7) / 1" << "\\frac{7}{1}";
    QTest::newRow("all zero") << solved(3, {0, 0, 0, 0}) << "0" << "0";
    QTest::newRow("nothing computed") << solved(-2, {3, 4}) << "0" << "0";
    // The term count decides, not the entries: the 5 lies beyond the single term and is left out,
    // even though it isn't zero.
    QTest::newRow("entries beyond the terms are left out") << made(1, {"7", "5"}, "1")
        << "(7) / 1" << "\\frac{7}{1}";
    // Alternating ends of the 32-bit range give numerators of up to 35 digits over a 22-digit
    // denominator. Neither fits 64 bits, so this row fails if any step leaves arbitrary-precision
    // arithmetic.
    QTest::newRow("order 9 with extreme sums")
        << solved(9, {2147483647, -2147483648, 2147483647, -2147483648, 2147483647,
                      -2147483648, 2147483647, -2147483648, 2147483647, -2147483648})
        << "(4031120887304602946708806041600000 - 10883457213890051507467006771200000n"
           " + 11726096519290910652060873523200000n^2 - 6762575169776200923299708928000000n^3"
           " + 2334871453005634762769537433600000n^4 - 505900490342705041858206105600000n^5"
           " + 69352617416008953349590220800000n^6 - 5837762408754962403164160000000n^7"
           " + 275208799269876799006310400000n^8 - 5559773722623773717299200000n^9)"
           " / 1834933472251084800000"
        << "\\frac{4031120887304602946708806041600000 - 10883457213890051507467006771200000n"
           " + 11726096519290910652060873523200000n^{2} - 6762575169776200923299708928000000n^{3}"
           " + 2334871453005634762769537433600000n^{4} - 505900490342705041858206105600000n^{5}"
           " + 69352617416008953349590220800000n^{6} - 5837762408754962403164160000000n^{7}"
           " + 275208799269876799006310400000n^{8} - 5559773722623773717299200000n^{9}}"
           "{1834933472251084800000}";
}

void tst_FormulaLayout::writesTheFormulaAsText()
{
    QFETCH(Solution, solution);
    QFETCH(QString, plain);
    QFETCH(QString, latex);

    QCOMPARE(QString::fromStdString(formula::formulaPlainText(solution)), plain);
    QCOMPARE(QString::fromStdString(formula::formulaLatex(solution)), latex);
}

// What a screen reader hears: the formula as drawn, every power and the
// fraction in words, the minus sign the one the speech tables call minus.
void tst_FormulaLayout::saysTheFormulaInWords_data()
{
    QTest::addColumn<Solution>("solution");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");

    QTest::newRow("order 2: 1, 5, 14") << solved(2, {1, 5, 14}) << "(4 − 7n + 5n в квадрате) делить на 2"
                                       << "(4 − 7n + 5n squared) divided by 2";
    QTest::newRow("negative first term") << solved(1, {1, 3}) << "(−1 + 2n) делить на 1"
                                         << "(−1 + 2n) divided by 1";
    // Powers 2 and 3 have words of their own, and from 4 on the exponent is said as a number. The
    // constant and the n term are zero here and are not said.
    QTest::newRow("cubes and higher powers") << solved(4, {1, 9, 36, 100, 225})
        << "(72n в квадрате + 144n в кубе + 72n в степени 4) делить на 288"
        << "(72n squared + 144n cubed + 72n to the power 4) divided by 288";
    QTest::newRow("a coefficient of minus one, written out as drawn") << made(3, {"0", "0", "-1"}, "1")
        << "(−1n в квадрате) делить на 1" << "(−1n squared) divided by 1";
    QTest::newRow("all zero") << solved(3, {0, 0, 0, 0}) << "0" << "0";
    QTest::newRow("the ninth power") << made(10, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "-7"}, "2")
        << "(−7n в степени 9) делить на 2" << "(−7n to the power 9) divided by 2";
}

void tst_FormulaLayout::saysTheFormulaInWords()
{
    QFETCH(Solution, solution);
    QFETCH(QString, russian);
    QFETCH(QString, english);

    QCOMPARE(spoken(formula::formulaSpokenText(solution, russianWords)), russian);
    QCOMPARE(spoken(formula::formulaSpokenText(solution, englishWords)), english);
}

// The canvas and the copies are two readers of one formula: whatever a term
// looks like drawn, the plain text and the LaTeX say the same.
void tst_FormulaLayout::drawingAndTextsWriteTheSameTerms_data()
{
    QTest::addColumn<Solution>("solution");

    QTest::newRow("ones and minus ones") << made(6, {"1", "-1", "1", "0", "-1", "1"}, "3");
    QTest::newRow("a minus one first") << made(4, {"0", "-1", "0", "2"}, "1");
    QTest::newRow("a lone raised term") << made(10, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "-7"}, "2");
    // Twelve terms are claimed but ten numerators exist; the canvas and each text have to stop at
    // the last entry.
    QTest::newRow("more terms than numerators") << made(12, {"5", "0", "0", "0", "0", "0", "0", "0", "0", "-8"}, "2");
    // A negative term count hides the nonzero entries, so the canvas stays without text and each
    // text reads "0".
    QTest::newRow("nothing computed") << made(-1, {"5", "6"}, "1");
    QTest::newRow("all zero") << solved(4, {0, 0, 0, 0, 0});
    QTest::newRow("order 9, extreme sums")
        << solved(9, {2147483647, -2147483648, 2147483647, -2147483648, 2147483647,
                      -2147483648, 2147483647, -2147483648, 2147483647, -2147483648});
    // The table is filled in one go from one generator, so the seed and the order of the draws fix
    // every row. Adding a draw before or between the rows changes the sums that a noted seed
    // gives.
    InputGenerator inputs(testSeed());
    for (int order = 0; order <= formula::MaxOrder; ++order)
        for (int round = 0; round < 5; ++round)
            QTest::addRow("order %d, random sums %d", order, round) << formula::solvePartialSums(order, inputs.sums());
}

void tst_FormulaLayout::drawingAndTextsWriteTheSameTerms()
{
    QFETCH(Solution, solution);

    RecordingCanvas canvas;
    // The numerator alone is drawn, since drawFormula would add the '0' of an empty formula and
    // the denominator, and both would end up in the collected text.
    formula::drawNumerator(canvas, formula::layout::StartColumn, solution.termCount, solution.numerators);
    const QString drawn = drawnNumerator(canvas.operations());

    const QString d = QString::fromStdString(solution.denominator.get_str());
    const QString plain = QString::fromStdString(formula::formulaPlainText(solution));
    // An empty drawing means no term was written, and that is when the texts must read "0".
    QCOMPARE(plain, drawn.isEmpty() ? QStringLiteral("0") : "(" + drawn + ") / " + d);
    QString latexNumerator = drawn;
    latexNumerator.replace(QRegularExpression(QStringLiteral("\\^(\\d+)")), QStringLiteral("^{\\1}"));
    const QString latex = QString::fromStdString(formula::formulaLatex(solution));
    QCOMPARE(latex, drawn.isEmpty() ? QStringLiteral("0") : "\\frac{" + latexNumerator + "}{" + d + "}");
    // Said, each raised text is its power in words and each minus the minus sign.
    QString saidNumerator = drawn;
    // This catches a minus at the very start, as in "-1 + 2n", and one after a space, as in "3n -
    // 1n^2".
    saidNumerator.replace(QRegularExpression(QStringLiteral("(^|[ (])-")), QStringLiteral("\\1−"));
    // The two special powers go first; the general pattern below would otherwise turn "^2" into "в
    // степени 2". Matching "^2" as plain text works because no exponent goes above 9, so there is
    // no "^20" to cut in half.
    saidNumerator.replace(QStringLiteral("^2"), QStringLiteral(" в квадрате"));
    saidNumerator.replace(QStringLiteral("^3"), QStringLiteral(" в кубе"));
    saidNumerator.replace(QRegularExpression(QStringLiteral("\\^(\\d+)")), QStringLiteral(" в степени \\1"));
    QCOMPARE(spoken(formula::formulaSpokenText(solution, russianWords)),
             drawn.isEmpty() ? QStringLiteral("0") : "(" + saidNumerator + ") делить на " + d);
}

// No application object is created: the recording canvas needs neither a window nor an event loop.
// The .moc is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_APPLESS_MAIN(tst_FormulaLayout)

#include "tst_formula_layout.moc"
