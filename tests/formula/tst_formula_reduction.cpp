// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_generator.h"
#include "sample_formulas.h"

#include "formula/formula_reduction.h"
#include "formula/formula_text.h"
#include "formula/solver.h"

#include <QString>
#include <QTest>

#include <initializer_list>
#include <optional>
#include <string>

using formula::Numerators;
using formula::PartialSums;
using formula::Solution;

namespace {

// Checks the reduction of formulas to lowest terms in two ways. The table tests pair a Solution
// with the exact written or spoken text expected of it. The seeded run has no expected texts: it
// solves generated sums, prints the reduced formula, parses that text back with readReducedText,
// and uses numeratorAt to see that it still yields the sums, before comparing it with what
// reducedFormula returns. Qt Test calls initTestCase ahead of the tests, and the seeded run relies
// on that for its seed.
PartialSums alternatingExtremes(std::int32_t first, std::int32_t second)
{
    PartialSums sums{};
    for (std::size_t j = 0; j < sums.size(); ++j)
        sums[j] = j % 2 == 0 ? first : second;
    return sums;
}

// Reads a reduced plain text back: "[(]term (" + "|" - " term)*[) / D]", a term
// being a coefficient, "n", "n^p" or both; "0" alone is the empty formula.
struct ReadFormula {
    // Indexed by power of n, so a power missing from the text stays 0.
    Numerators numerators;
    mpz_class denominator = 1;
};

std::optional<ReadFormula> readReducedText(std::string text)
{
    ReadFormula formula;
    // The empty formula must leave here, because the loop below refuses a zero coefficient.
    if (text == "0")
        return formula;
    const std::size_t bar = text.find(") / ");
    if (bar != std::string::npos) {
        if (text.front() != '(')
            return std::nullopt;
        // The 4 skips ") / ". In "(3n - n^2) / 2" the bracket closes at 9, so "2" is the
        // denominator and the 8 characters from 1 on, "3n - n^2", remain.
        formula.denominator = mpz_class(text.substr(bar + 4));
        text = text.substr(1, bar - 1);
    }
    std::size_t at = 0;
    bool negative = false;
    // A leading minus touches its term, unlike the later signs, which have a space on both sides.
    if (text[0] == '-') {
        negative = true;
        at = 1;
    }
    for (;;) {
        // npos is the largest size_t, so the minimum is the nearer separator, or npos once the
        // last term is reached.
        const std::size_t end = std::min(text.find(" + ", at), text.find(" - ", at));
        const std::string term = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::size_t n = term.find('n');
        // A bare "n" means 1. Without an "n" the whole term is the number, since substr(0, npos)
        // takes everything.
        mpz_class coefficient = n == 0 ? mpz_class(1) : mpz_class(term.substr(0, n));
        int power = 0;
        if (n != std::string::npos)
            power = term.size() == n + 1 ? 1 : std::stoi(term.substr(n + 2));
        // Refusing zeros is also what makes the repeat check work: a power already read always
        // holds something other than 0.
        if (power >= int(formula.numerators.size()) || formula.numerators[power] != 0 || coefficient == 0)
            return std::nullopt;
        formula.numerators[power] = negative ? mpz_class(-coefficient) : coefficient;
        if (end == std::string::npos)
            return formula;
        // The separator starts at end with a space, its sign is one further and the next term
        // three further. In "3n - n^2" end is 2, the sign is at 3 and "n^2" starts at 5.
        negative = text[end + 1] == '-';
        at = end + 3;
    }
}

// The numerator of a read formula at n = a.
mpz_class numeratorAt(const Numerators &numerators, int a)
{
    mpz_class value, power = 1;
    for (const mpz_class &c : numerators) {
        value += c * power;
        power *= a;
    }
    return value;
}

} // namespace

// Lets a Solution be a test table column, and has to stand outside every namespace.
Q_DECLARE_METATYPE(formula::Solution)

class tst_FormulaReduction : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void writesTheFormulaInLowestTerms_data();
    void writesTheFormulaInLowestTerms();
    void saysTheFormulaInLowestTerms_data();
    void saysTheFormulaInLowestTerms();
    void reducedFormulaStillGivesTheSums();

private:
    std::uint64_t m_seed = 0;
};

void tst_FormulaReduction::initTestCase()
{
    m_seed = testSeed();
}

void tst_FormulaReduction::writesTheFormulaInLowestTerms_data()
{
    QTest::addColumn<Solution>("solution");
    QTest::addColumn<QString>("reduced");

    QTest::newRow("sums of cubes, 72 in common") << solved(4, {1, 9, 36, 100, 225}) << "(n^2 + 2n^3 + n^4) / 4";
    QTest::newRow("the naturals at order 7, over 1") << solved(7, {1, 2, 3, 4, 5, 6, 7, 8}) << "n";
    QTest::newRow("already in lowest terms") << solved(2, {1, 5, 14}) << "(4 - 7n + 5n^2) / 2";
    QTest::newRow("common factor of numerators only") << solved(3, {1, 5, 14, 30}) << "(n + 3n^2 + 2n^3) / 6";
    // Worked by hand, 3n - n^2 is 2, 2 and 0 at n = 1, 2 and 3, and half of that is 1, 1 and 0.
    QTest::newRow("minus one before n after a term") << solved(2, {1, 1, 0}) << "(3n - n^2) / 2";
    QTest::newRow("minus one before n first") << solved(1, {-1, -2}) << "-n";
    QTest::newRow("constant keeps its one") << solved(2, {1, 1, 1}) << "1";
    QTest::newRow("constant minus one") << solved(0, {-1}) << "-1";
    QTest::newRow("one before n after a constant") << solved(1, {-1, 0}) << "-2 + n";
    QTest::newRow("single constant term") << solved(0, {7}) << "7";
    QTest::newRow("over 1 with several terms") << solved(1, {1, 3}) << "-1 + 2n";
    QTest::newRow("all zero") << solved(3, {0, 0, 0, 0}) << "0";
    QTest::newRow("nothing computed") << solved(-2, {3, 4}) << "0";
    QTest::newRow("negative D made positive") << made(2, {"2", "-4"}, "-2") << "-1 + 2n";
    // The common factor is 3 and the sign moves to the numerators: 3 and -6 over -9 become -1 and
    // 2 over 3. The zero entries are not written.
    QTest::newRow("negative D not dividing") << made(4, {"3", "0", "0", "-6"}, "-9") << "(-1 + 2n^3) / 3";
    // Only the 6 counts, so 6 / 4 becomes 3 / 2; including the 5 would leave no common factor. The
    // brackets stay even around a single term.
    QTest::newRow("entries beyond the terms are left out") << made(1, {"6", "5"}, "4") << "(3) / 2";
    // The coefficients add up to 405874409283, which is 189 times 2147483647, the sum at n = 1.
    QTest::newRow("order 9, alternating extreme sums")
        << formula::solvePartialSums(9, alternatingExtremes(2147483647, -2147483648))
        << "(415209520793088 - 1121007079838016n + 1207799778935376n^2 - 696552069280040n^3"
           " + 240494116703148n^4 - 52108261209858n^5 + 7143389605044n^6 - 601295421300n^7"
           " + 28346784147n^8 - 572662306n^9) / 189";
}

void tst_FormulaReduction::writesTheFormulaInLowestTerms()
{
    QFETCH(Solution, solution);
    QFETCH(QString, reduced);

    QCOMPARE(QString::fromStdString(formula::reducedFormulaPlainText(solution)), reduced);
}

// In lowest terms as a screen reader hears it: the same reduction, its
// powers, minus signs and fraction in words.
void tst_FormulaReduction::saysTheFormulaInLowestTerms_data()
{
    QTest::addColumn<Solution>("solution");
    QTest::addColumn<QString>("said");

    QTest::newRow("sums of cubes") << solved(4, {1, 9, 36, 100, 225})
                                   << "(n в квадрате + 2n в кубе + n в степени 4) делить на 4";
    QTest::newRow("over 1") << solved(7, {1, 2, 3, 4, 5, 6, 7, 8}) << "n";
    // The spoken text uses the minus sign character "−", not the hyphen of the plain text.
    QTest::newRow("minus one before n first") << solved(1, {-1, -2}) << "−n";
    QTest::newRow("minus one before n after a term") << solved(2, {1, 1, 0}) << "(3n − n в квадрате) делить на 2";
    QTest::newRow("negative D not dividing") << made(4, {"3", "0", "0", "-6"}, "-9")
                                             << "(−1 + 2n в кубе) делить на 3";
    QTest::newRow("all zero") << solved(3, {0, 0, 0, 0}) << "0";
}

void tst_FormulaReduction::saysTheFormulaInLowestTerms()
{
    QFETCH(Solution, solution);
    QFETCH(QString, said);

    // The words are given by position: division, square, cube, then the phrase put before any
    // higher power.
    const formula::SpokenWords russian{"делить на", "в квадрате", "в кубе", "в степени"};
    QCOMPARE(QString::fromStdString(formula::reducedFormulaSpokenText(solution, russian)), said);
}

void tst_FormulaReduction::reducedFormulaStillGivesTheSums()
{
    InputGenerator inputs(m_seed);
    for (int order = 0; order <= formula::MaxOrder; ++order) {
        for (int round = 0; round < 40; ++round) {
            PartialSums sums = inputs.sums();
            // One round per order takes the 32-bit extremes, starting with the negative one, the
            // opposite of the table's row.
            if (round == 0)
                sums = alternatingExtremes(-2147483648, 2147483647);
            const Solution solution = formula::solvePartialSums(order, sums);
            const std::string text = formula::reducedFormulaPlainText(solution);
            const QByteArray where = QString("order %1 round %2: %3").arg(order).arg(round).arg(text.c_str()).toUtf8();

            const std::optional<ReadFormula> read = readReducedText(text);
            // A failed QVERIFY2 returns from the test, so the dereferences below are reached only
            // with a formula that was read.
            QVERIFY2(read, where);
            QVERIFY2(read->denominator > 0, where);
            // Starting from the denominator, the gcd covers it and the numerators together; a zero
            // coefficient leaves the gcd as it is.
            mpz_class common = read->denominator;
            for (const mpz_class &c : read->numerators)
                mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), c.get_mpz_t());
            const bool allZero = text == "0";
            QVERIFY2(common == 1 || allZero, where);
            // An order fixes order + 1 sums, so later entries are not compared. Multiplying the
            // sum by the denominator, rather than dividing, keeps the check in exact integers.
            for (int a = 1; a <= order + 1; ++a)
                QVERIFY2(numeratorAt(read->numerators, a) == read->denominator * sums[a - 1], where);

            const Solution reduced = formula::reducedFormula(solution);
            // The text "0" carries no denominator and reads back as 1, so the denominators are
            // compared only for other formulas.
            QVERIFY2(reduced.denominator == read->denominator || allZero, where);
            QVERIFY2(reduced.numerators == read->numerators, where);
        }
    }
}

QTEST_APPLESS_MAIN(tst_FormulaReduction)

#include "tst_formula_reduction.moc"
