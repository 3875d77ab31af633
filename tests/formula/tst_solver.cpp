// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/determinant.h"
#include "formula/int_matrix.h"
#include "formula/solver.h"
#include "formula/testing/cramer.h"
#include "input_generator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

using formula::IntMatrix;
using formula::PartialSums;
using formula::Solution;

namespace {

// Tests the solver that finds the polynomial through the sums S(1), S(2) and so on, together with
// the parts it rests on: the power matrix, the exact determinant and the check that a formula
// gives its sums back. Fixed tables pin down worked values, limits and out-of-range orders. Seeded
// random runs compare the determinant with a plain cofactor expansion, and the solver's numerators
// with determinants of matrices that have one row replaced by the sums. The seed is fetched once
// in initTestCase, and each random test builds its own generator from it, so its inputs do not
// depend on which tests ran before.
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Sums that are not given become 0 and values beyond the array are dropped, so a row may list just
// the sums its order needs.
PartialSums sumsFrom(const QList<int> &values)
{
    PartialSums sums{};
    for (qsizetype j = 0; j < values.size() && j < qsizetype(sums.size()); ++j)
        sums[j] = values[j];
    return sums;
}

// Fills the top-left block and leaves the other entries as a default IntMatrix has them. The rows
// must fit the matrix, as no bound is checked here.
IntMatrix matrixFrom(const std::vector<std::vector<std::int32_t>> &rows)
{
    IntMatrix matrix;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            matrix.at(int(r), int(c)) = rows[r][c];
    }
    return matrix;
}

// Comparing decimal texts lets QCOMPARE print both big integers when they differ.
QString dec(const mpz_class &value)
{
    return QString::fromStdString(value.get_str());
}

QStringList numeratorTexts(const Solution &solution)
{
    QStringList texts;
    for (int p = 0; p < solution.termCount; ++p)
        texts << dec(solution.numerators[p]);
    return texts;
}

// Cofactor expansion along column 0 over exact integers: slow, but plainly
// the definition, to hold the elimination against.
mpz_class cofactorDeterminant(const IntMatrix &matrix, std::vector<int> rows, int column, int size)
{
    // One row is dropped per column, so exactly one row is left when the last column is reached.
    if (column == size - 1)
        return matrix.at(rows.front(), column);
    mpz_class sum;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The minor gets its own copy, because the loop still needs the full row list for the next
        // term.
        std::vector<int> minorRows = rows;
        minorRows.erase(minorRows.begin() + std::ptrdiff_t(r));
        const mpz_class term = matrix.at(rows[r], column) * cofactorDeterminant(matrix, minorRows, column + 1, size);
        // The sign follows the position among the remaining rows, not the original row number:
        // {{2, 3}, {5, 7}} gives 2 * 7 - 5 * 3 = -1. The explicit mpz_class gives both branches
        // one type, since -term alone is a GMP expression object.
        sum += (r % 2 == 0) ? term : mpz_class(-term);
    }
    return sum;
}

mpz_class cofactorDeterminant(const IntMatrix &matrix, int size)
{
    std::vector<int> rows(static_cast<std::size_t>(size));
    for (int r = 0; r < size; ++r)
        rows[std::size_t(r)] = r;
    return cofactorDeterminant(matrix, rows, 0, size);
}

} // namespace

Q_DECLARE_METATYPE(formula::IntMatrix)

class tst_Solver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void powerMatrixHoldsPowersOfThePoints();
    void readsTheFieldsTheOrderAsksFor_data();
    void readsTheFieldsTheOrderAsksFor();

    void determinantmIsExact_data();
    void determinantmIsExact();
    void determinantmLeavesResultAloneForNoSize_data();
    void determinantmLeavesResultAloneForNoSize();
    void determinantmAgreesWithCofactorExpansion();

    void solvesWorkedExamples_data();
    void solvesWorkedExamples();
    void denominatorIsTheProductOfFactorials_data();
    void denominatorIsTheProductOfFactorials();
    void fieldBeyondTheOrderChangesNothing();
    void orderAboveNineIsSolvedAsNine_data();
    void orderAboveNineIsSolvedAsNine();
    void negativeOrderComputesNothing_data();
    void negativeOrderComputesNothing();
    void numeratorsAreTheReplacedRowDeterminants();
    void formulaReproducesEverySum();
    void reproduceCheckRejectsAWrongFormula();

private:
    std::uint64_t m_seed = 0;
};

void tst_Solver::initTestCase()
{
    m_seed = testSeed();
}

void tst_Solver::powerMatrixHoldsPowersOfThePoints()
{
    const IntMatrix order2 = formula::buildPowerMatrix(2);
    // Row p holds the powers p of the points 1, 2, 3, so the entry at (p, j) is (j + 1)^p.
    IntMatrix expected = matrixFrom({{1, 1, 1}, {1, 2, 3}, {1, 4, 9}});
    QCOMPARE(order2, expected);

    const IntMatrix order9 = formula::buildPowerMatrix(9);
    // The largest entry, 10^9, still fits a 32-bit integer; the next power of 10 would not.
    QCOMPARE(order9.at(9, 9), 1000000000);
    QCOMPARE(order9.at(3, 4), 125);
    QCOMPARE(order9.at(0, 7), 1);
    // An order above 9 is built as order 9, and a negative one yields a matrix equal to a default
    // IntMatrix.
    QCOMPARE(formula::buildPowerMatrix(12), order9);

    QCOMPARE(formula::buildPowerMatrix(-1), IntMatrix{});
}

// Fields count from 1. Order n needs n + 1 sums, yet the last field read is held between 2 and 10:
// order 5 reads up to field 6, order 0 still reads field 2 and order 10 stops at field 10. The
// highest order also guards the limit itself, as adding 1 to it would overflow an int.
void tst_Solver::readsTheFieldsTheOrderAsksFor_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("lastFieldRead");

    QTest::newRow("order -1") << -1 << 2;
    QTest::newRow("lowest order") << int(Int32Min) << 2;
    QTest::newRow("empty order field") << 0 << 2;
    QTest::newRow("order 1") << 1 << 2;
    QTest::newRow("order 2") << 2 << 3;
    QTest::newRow("order 5") << 5 << 6;
    QTest::newRow("order 8") << 8 << 9;
    QTest::newRow("order 9") << 9 << 10;
    QTest::newRow("order 10") << 10 << 10;
    QTest::newRow("highest order") << int(Int32Max) << 10;
}

void tst_Solver::readsTheFieldsTheOrderAsksFor()
{
    QFETCH(int, order);
    QFETCH(int, lastFieldRead);

    // Going through the ten fields checks both sides of the boundary, the fields that are read and
    // those that are not.
    for (int field = 1; field <= 10; ++field)
        QCOMPARE(formula::readsPartialSumField(order, field), field <= lastFieldRead);
}

void tst_Solver::determinantmIsExact_data()
{
    QTest::addColumn<IntMatrix>("matrix");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("determinant");

    QTest::newRow("4x4")
        << matrixFrom({{4, -2, 7, 1}, {3, 5, -1, 2}, {0, 6, 2, -3}, {8, 1, 1, 5}}) << 4 << "-473";
    QTest::newRow("2x2") << matrixFrom({{2, 3}, {5, 7}}) << 2 << "-1";
    QTest::newRow("1x1") << matrixFrom({{7}}) << 1 << "7";
    QTest::newRow("1x1 zero") << matrixFrom({{0}}) << 1 << "0";
    // With size 2 the 99s must play no part: 2 * 7 - 3 * 5 = -1.
    QTest::newRow("only the top-left block counts")
        << matrixFrom({{2, 3, 99}, {5, 7, 99}, {99, 99, 99}}) << 2 << "-1";
    QTest::newRow("zero pivot needs a row swap") << matrixFrom({{0, 1}, {1, 0}}) << 2 << "-1";
    // Both the first and the second column need a swap to bring a nonzero pivot up, and the two
    // sign changes cancel: 2 * (0 * 1 - 3 * 5) = -30.
    QTest::newRow("zero pivots twice")
        << matrixFrom({{0, 0, 2}, {0, 3, 1}, {5, 1, 1}}) << 3 << "-30";
    // The second row is twice the first, so elimination must arrive at exactly 0.
    QTest::newRow("singular") << matrixFrom({{1, 2, 3}, {2, 4, 6}, {1, 0, 1}}) << 3 << "0";
    QTest::newRow("zero column") << matrixFrom({{0, 1, 2}, {0, 3, 4}, {0, 5, 7}}) << 3 << "0";
    // This is 2^62 - (2^31 - 1)^2 = 2^32 - 1: two huge products that nearly cancel, so any
    // rounding on the way would show in the result.
    QTest::newRow("extremes beyond 64 bits")
        << matrixFrom({{Int32Min, Int32Max}, {Int32Max, Int32Min}}) << 2 << "4294967295";
    QTest::newRow("power matrix of order 9") << formula::buildPowerMatrix(9) << 10
                                             << "1834933472251084800000";
    QTest::newRow("size above 10 counts as 10") << formula::buildPowerMatrix(9) << 11
                                                << "1834933472251084800000";
}

void tst_Solver::determinantmIsExact()
{
    QFETCH(IntMatrix, matrix);
    QFETCH(int, size);
    QFETCH(QString, determinant);

    // A nonzero start value shows that the result is overwritten rather than added to.
    mpz_class result = 12345;
    const std::int32_t m = size;
    formula::determinantm(matrix, m, result);
    QCOMPARE(dec(result), determinant);
}

void tst_Solver::determinantmLeavesResultAloneForNoSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("size 0") << 0;
    QTest::newRow("size -1") << -1;
    QTest::newRow("lowest size") << int(Int32Min);
}

void tst_Solver::determinantmLeavesResultAloneForNoSize()
{
    QFETCH(int, size);
    // For a size below 1 the caller's value has to survive, so 12345 serves as a marker that the
    // call must not touch.
    mpz_class result = 12345;
    const std::int32_t m = size;
    formula::determinantm(matrixFrom({{7}}), m, result);
    QCOMPARE(dec(result), QString("12345"));
}

void tst_Solver::determinantmAgreesWithCofactorExpansion()
{
    InputGenerator inputs(m_seed);
    // The expansion multiplies out size! products, 5040 of them at size 7, which is why the larger
    // sizes are left to the table.
    for (int size = 1; size <= 7; ++size) {
        for (int round = 0; round < 20; ++round) {
            IntMatrix matrix;
            // Entries outside the tested block are filled too, so reading beyond the given size
            // would spoil the comparison.
            for (auto &entry : matrix.entries)
                entry = inputs.value();
            // Now and then make pivots vanish: a zero leading entry and a repeated row.
            if (round % 4 == 1)
                matrix.at(0, 0) = 0;
            // Copying the first row over the last makes the determinant 0. Size 1 is left out
            // because it has no second row to repeat.
            if (round % 4 == 2 && size >= 2) {
                for (int c = 0; c < size; ++c)
                    matrix.at(size - 1, c) = matrix.at(0, c);
            }
            mpz_class result;
            const std::int32_t m = size;
            formula::determinantm(matrix, m, result);
            QVERIFY2(result == cofactorDeterminant(matrix, size),
                     qPrintable(QString("size %1 round %2").arg(size).arg(round)));
        }
    }
}

// Numerators are listed from the constant term upwards, over one shared denominator. For "order 2:
// 1, 5, 14" the formula is (4 - 7n + 5n^2) / 2, which at n = 3 gives (4 - 21 + 45) / 2 = 14.
void tst_Solver::solvesWorkedExamples_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("sums");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QStringList>("numerators");

    QTest::newRow("order 1: 1, 3") << 1 << QList<int>{1, 3} << "1" << QStringList{"-1", "2"};
    QTest::newRow("order 1: 7, 7") << 1 << QList<int>{7, 7} << "1" << QStringList{"7", "0"};
    QTest::newRow("order 1: stored zeros") << 1 << QList<int>{0, 0} << "1" << QStringList{"0", "0"};
    QTest::newRow("order 2: 1, 5, 14") << 2 << QList<int>{1, 5, 14} << "2" << QStringList{"4", "-7", "5"};
    QTest::newRow("order 2: 1, 1, 0") << 2 << QList<int>{1, 1, 0} << "2" << QStringList{"0", "3", "-1"};
    QTest::newRow("order 2: 0, 0, 1") << 2 << QList<int>{0, 0, 1} << "2" << QStringList{"2", "-3", "1"};
    // Sums of cubes need degree 4, so order 3 only finds the cubic through the four points given:
    // at n = 2 it is (-72 + 300 - 408 + 288) / 12 = 9.
    QTest::newRow("order 3: cubes") << 3 << QList<int>{1, 9, 36, 100} << "12"
                                    << QStringList{"-72", "150", "-102", "36"};
    // The common factor 2 stays in, because the solver returns the raw determinants and does not
    // cancel.
    QTest::newRow("order 3: squares, not reduced") << 3 << QList<int>{1, 5, 14, 30} << "12"
                                                   << QStringList{"0", "2", "6", "4"};
    QTest::newRow("order 4: cubes") << 4 << QList<int>{1, 9, 36, 100, 225} << "288"
                                    << QStringList{"0", "0", "72", "144", "72"};
    QTest::newRow("order 6: S(n) = n") << 6 << QList<int>{1, 2, 3, 4, 5, 6, 7} << "24883200"
                                       << QStringList{"0", "24883200", "0", "0", "0", "0", "0"};
    QTest::newRow("order 7: S(n) = n") << 7 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << "125411328000"
                                       << QStringList{"0", "125411328000", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("order 8: S(n) = n") << 8 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                                       << "5056584744960000"
                                       << QStringList{"0", "5056584744960000", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("order 9: ten ones") << 9 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
                                       << "1834933472251084800000"
                                       << QStringList{"1834933472251084800000", "0", "0", "0", "0",
                                                      "0", "0", "0", "0", "0"};
    // The line falls by 2000000000 per step, so its constant term is 4000000000, more than a
    // 32-bit integer holds although both sums fit.
    QTest::newRow("order 1: beyond 32 bits") << 1 << QList<int>{2000000000, 0} << "1"
                                             << QStringList{"4000000000", "-2000000000"};
    // Order 0 has a single term, so the 99 has no effect on the solution even though field 2
    // counts as read.
    QTest::newRow("empty order field") << 0 << QList<int>{7, 99} << "1" << QStringList{"7"};
}

void tst_Solver::solvesWorkedExamples()
{
    QFETCH(int, order);
    QFETCH(QList<int>, sums);
    QFETCH(QString, denominator);
    QFETCH(QStringList, numerators);

    const Solution solution = formula::solvePartialSums(order, sumsFrom(sums));
    QCOMPARE(solution.termCount, order + 1);
    QCOMPARE(dec(solution.denominator), denominator);
    QCOMPARE(numeratorTexts(solution), numerators);
    // Entries past termCount must be 0, so code that walks the whole array sees no leftovers.
    for (int p = solution.termCount; p < formula::MaxSize; ++p)
        QCOMPARE(dec(solution.numerators[p]), QString("0"));
}

// The denominator for order n is 1! * 2! * ... * n!, so order 4 gives 1 * 2 * 6 * 24 = 288.
void tst_Solver::denominatorIsTheProductOfFactorials_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("denominator");
    // 32-bit arithmetic would have left these modulo 2^32.
    QTest::addColumn<int>("lowThirtyTwoBits");

    QTest::newRow("order 0") << 0 << "1" << 1;
    QTest::newRow("order 1") << 1 << "1" << 1;
    QTest::newRow("order 2") << 2 << "2" << 2;
    QTest::newRow("order 3") << 3 << "12" << 12;
    QTest::newRow("order 4") << 4 << "288" << 288;
    QTest::newRow("order 5") << 5 << "34560" << 34560;
    QTest::newRow("order 6") << 6 << "24883200" << 24883200;
    // From this order on the product exceeds 32 bits: 125411328000 - 29 * 2^32 = 857276416.
    QTest::newRow("order 7") << 7 << "125411328000" << 857276416;
    // The low 32 bits are 3783262208, which has the top bit set and so reads as -511705088 when
    // signed.
    QTest::newRow("order 8") << 8 << "5056584744960000" << -511705088;
    QTest::newRow("order 9") << 9 << "1834933472251084800000" << 1073741824;
}

void tst_Solver::denominatorIsTheProductOfFactorials()
{
    QFETCH(int, order);
    QFETCH(QString, denominator);
    QFETCH(int, lowThirtyTwoBits);

    // The denominator depends on the order alone, so zero sums are enough here.
    const Solution solution = formula::solvePartialSums(order, PartialSums{});
    QCOMPARE(dec(solution.denominator), denominator);
    const mpz_class low = solution.denominator % (mpz_class(1) << 32);
    // The remainder is below 2^32 and fits an unsigned long even where that has 32 bits. Going
    // through uint32_t keeps the bit pattern before it is read as signed.
    QCOMPARE(std::int32_t(static_cast<std::uint32_t>(low.get_ui())), lowThirtyTwoBits);
}

void tst_Solver::fieldBeyondTheOrderChangesNothing()
{
    PartialSums sums = sumsFrom({1, 5, 14, 0});
    // Order 2 uses sums[0] to sums[2], so neither of these two values may change the result.
    sums[3] = 123456;
    sums[9] = Int32Min;
    const Solution after = formula::solvePartialSums(2, sums);
    QCOMPARE(after.termCount, 3);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(numeratorTexts(after), (QStringList{"4", "-7", "5"}));
    QCOMPARE(dec(after.denominator), QString("2"));
}

void tst_Solver::orderAboveNineIsSolvedAsNine_data()
{
    QTest::addColumn<int>("order");
    QTest::newRow("order 10") << 10;
    QTest::newRow("order 12 as '12abc' reads") << 12;
    QTest::newRow("highest order") << int(Int32Max);
}

void tst_Solver::orderAboveNineIsSolvedAsNine()
{
    QFETCH(int, order);
    const PartialSums sums = sumsFrom({3, -1, 4, 1, -5, 9, 2, -6, 5, 3});
    const Solution solution = formula::solvePartialSums(order, sums);
    QCOMPARE(solution.termCount, 10);
    // The denominator for order 9, showing that the order is limited before the determinants are
    // taken.
    QCOMPARE(dec(solution.denominator), QString("1834933472251084800000"));
    QCOMPARE(numeratorTexts(solution),
             (QStringList{"-4124930445620438630400000", "11469457006098728878080000", "-12725281105618151669760000",
                          "7530050227610195066880000", "-2652350460802136801280000", "582534672898389442560000",
                          "-80446541645941309440000", "6783974772855275520000", "-318928913034117120000",
                          "6401636287119360000"}));
    // The check gets the order as given, not 9, so it has to apply the same limit as the solver.
    QVERIFY(formula::formulaReproduces(order, sums, solution.denominator, solution.numerators));
}

void tst_Solver::negativeOrderComputesNothing_data()
{
    QTest::addColumn<int>("order");
    QTest::newRow("order -1") << -1;
    QTest::newRow("order -3") << -3;
    QTest::newRow("lowest order") << int(Int32Min);
}

void tst_Solver::negativeOrderComputesNothing()
{
    QFETCH(int, order);
    const Solution solution = formula::solvePartialSums(order, sumsFrom({5, 6}));
    QCOMPARE(solution.termCount, 0);
    QCOMPARE(formula::termCountForOrder(order), 0);
    // A denominator of 0 goes with a term count of 0. It marks a solution that holds no formula,
    // so it must not be divided by.
    QCOMPARE(dec(solution.denominator), QString("0"));
    for (const mpz_class &n : solution.numerators)
        QCOMPARE(dec(n), QString("0"));
}

// This is Cramer's rule with the powers in rows: N_p is the determinant after row p has been
// replaced by the sums. For order 1 with sums 1 and 3, {{1, 3}, {1, 2}} gives N_0 = -1 and {{1,
// 1}, {1, 3}} gives N_1 = 2, over a denominator of 1, hence -1 + 2n.
void tst_Solver::numeratorsAreTheReplacedRowDeterminants()
{
    // Changing the seed makes this test draw from another sequence than the tests that use m_seed
    // directly.
    InputGenerator inputs(m_seed ^ 0x9e3779b97f4a7c15u);
    for (int order = 0; order <= formula::MaxOrder; ++order) {
        const std::int32_t m = order + 1;
        const IntMatrix powers = formula::buildPowerMatrix(order);
        for (int round = 0; round < 10; ++round) {
            const PartialSums sums = inputs.sums();
            const Solution solution = formula::solvePartialSums(order, sums);
            mpz_class expected;
            formula::determinantm(powers, m, expected);
            QCOMPARE(dec(solution.denominator), dec(expected));
            for (int p = 0; p < m; ++p) {
                // Each numerator starts again from the unchanged power matrix, so only one row at
                // a time holds sums.
                formula::determinantm(formula::replaceRowBySums(powers, p, sums, m), m, expected);
                QVERIFY2(solution.numerators[p] == expected,
                         qPrintable(QString("order %1 round %2 N_%3").arg(order).arg(round).arg(p)));
            }
        }
    }
}

void tst_Solver::formulaReproducesEverySum()
{
    InputGenerator inputs(m_seed);
    // Constant and alternating limits push the determinants to large values of either sign, which
    // random sums may not reach.
    const PartialSums fixed[] = {
        PartialSums{}, // all zero
        sumsFrom({Int32Max, Int32Max, Int32Max, Int32Max, Int32Max, Int32Max, Int32Max, Int32Max, Int32Max, Int32Max}),
        sumsFrom({Int32Min, Int32Min, Int32Min, Int32Min, Int32Min, Int32Min, Int32Min, Int32Min, Int32Min, Int32Min}),
        sumsFrom({Int32Min, Int32Max, Int32Min, Int32Max, Int32Min, Int32Max, Int32Min, Int32Max, Int32Min, Int32Max}),
        sumsFrom({0, Int32Max, 0, Int32Min, 0, -Int32Max, 0, Int32Max, 0, Int32Min}),
    };
    for (int order = 0; order <= formula::MaxOrder; ++order) {
        // The fixed cases come first, so in a failure message case 0 to 4 is one of them and a
        // higher number is a random draw.
        std::vector<PartialSums> cases(std::begin(fixed), std::end(fixed));
        for (int round = 0; round < 200; ++round)
            cases.push_back(inputs.sums());
        for (std::size_t c = 0; c < cases.size(); ++c) {
            const Solution solution = formula::solvePartialSums(order, cases[c]);
            // The points are distinct and ascending, so the determinant of their powers is
            // positive for each order.
            QVERIFY2(sgn(solution.denominator) > 0, qPrintable(QString("order %1 case %2").arg(order).arg(c)));
            QVERIFY2(formula::formulaReproduces(order, cases[c], solution.denominator, solution.numerators),
                     qPrintable(QString("order %1 case %2").arg(order).arg(c)));
        }
    }
}

void tst_Solver::reproduceCheckRejectsAWrongFormula()
{
    const PartialSums sums = sumsFrom({1, 5, 14});
    Solution solution = formula::solvePartialSums(2, sums);
    QVERIFY(formula::formulaReproduces(2, sums, solution.denominator, solution.numerators));

    Solution offByOne = solution;
    // With 6 in place of 5 the formula gives 3 / 2 at n = 1, where the sum is 1.
    offByOne.numerators[2] += 1;
    QVERIFY(!formula::formulaReproduces(2, sums, offByOne.denominator, offByOne.numerators));

    Solution wrongDenominator = solution;
    // The numerator at n = 1 is 2, so without the division by 2 it misses the sum 1.
    wrongDenominator.denominator = 1;
    QVERIFY(!formula::formulaReproduces(2, sums, wrongDenominator.denominator, wrongDenominator.numerators));

    // The last point alone is wrong.
    Solution throughTwoPoints = formula::solvePartialSums(1, sums);
    // The line through 1 and 5 is -3 + 4n, which gives 9 at n = 3 instead of 14.
    QVERIFY(!formula::formulaReproduces(2, sums, throughTwoPoints.denominator, throughTwoPoints.numerators));

    Solution zero = solution;
    // With zeros throughout, numerator = denominator * sum holds at each point as 0 = 0, so a zero
    // denominator has to be refused on its own.
    zero.denominator = 0;
    for (auto &n : zero.numerators)
        n = 0;
    QVERIFY(!formula::formulaReproduces(2, sums, zero.denominator, zero.numerators));
}

QTEST_APPLESS_MAIN(tst_Solver)

#include "tst_solver.moc"
