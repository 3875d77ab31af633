// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "пуск" and panning on the real window: the numbers solved, the pixels of
// the formula area, and the scroll bar driven by the mouse.

#include "window_actions.h"

#include "formula/testing/cramer.h"
#include "toolkit/canvas.h"


using namespace window_test;

namespace {

constexpr int bandRows = 33;

QImage areaPixels(TForm1 *form)
{
    QImage image(369, 89, QImage::Format_RGB32);
    toolkit::TCanvas &canvas = form->Image3->Canvas();
    for (int y = 0; y < 89; ++y)
        for (int x = 0; x < 369; ++x)
            image.setPixelColor(x, y, canvas.Pixel(x, y));
    return image;
}

bool isDark(QColor c)
{
    return c.lightness() < 160;
}

// The leftmost column with a dark pixel in rows [top, bottom), or -1.
int leftmostDark(const QImage &image, int top, int bottom)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (isDark(image.pixelColor(x, y)))
                return x;
    return -1;
}

bool rowsWhite(const QImage &image, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}


} // namespace

class tst_WindowFormula : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;

    void solve(const QString &order, const QStringList &sums) { window_test::solve(m_form.get(), order, sums); }

    // Clicks the scroll bar's right arrow, one step toward Max.
    void stepRight()
    {
        QWidget *bar = m_form->ScrollBar2->Handle();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    }

    formula::Numerators numerators(std::initializer_list<long> values)
    {
        formula::Numerators result{};
        int i = 0;
        for (long v : values)
            result[i++] = v;
        return result;
    }

private slots:
    void init()
    {
        m_form = makeWindow();
        click(m_form->Button3);
    }
    void cleanup() { m_form.reset(); }

    void overviewExampleEndToEnd()
    {
        TForm1 *f = m_form.get();
        solve("2", {"1", "5", "14"});
        QCOMPARE(FormulaNumerators, numerators({4, -7, 5}));
        QVERIFY(f->Image3->Visible() && f->ScrollBar2->Visible());
        QCOMPARE(f->ScrollBar2->Position(), 0);

        const QImage area = areaPixels(f);
        const int x = f->ScrollBar2->Max() - 15;
        QVERIFY(x > 40);
        // The bar: row 34 from column 6 to x + 5, nothing beside it.
        for (int col = 6; col <= x + 5; ++col)
            QVERIFY2(area.pixelColor(col, 34) == QColor(Qt::black), qPrintable(QString::number(col)));
        QCOMPARE(area.pixelColor(5, 34), QColor(Qt::white));
        QCOMPARE(area.pixelColor(x + 6, 34), QColor(Qt::white));
        QVERIFY(rowsWhite(area.copy(0, 33, 369, 1), 0, 1));
        QVERIFY(rowsWhite(area.copy(0, 35, 369, 2), 0, 2));
        // The numerator starts at column 10, its raised power sits above the main line.
        QCOMPARE(leftmostDark(area, 0, bandRows), 10 + leftmostDark(area.copy(10, 20, 20, 13), 0, 13));
        QVERIFY(leftmostDark(area, 0, 20) > 10);
        QVERIFY(rowsWhite(area, 0, 10));
        // The denominator "2" under the middle of the numerator.
        const int denominator = leftmostDark(area, 37, 50);
        QVERIFY(qAbs(denominator - (x - 5) / 2) <= 3);
        QVERIFY(rowsWhite(area, 50, 89));
    }

    void allZeroSumsDrawOnlyZeroAndKeepTheNumerators()
    {
        TForm1 *f = m_form.get();
        solve("1", {"1", "3"});
        QCOMPARE(FormulaNumerators, numerators({-1, 2}));
        solve("1", {"0", "0"});
        QCOMPARE(FormulaNumerators, numerators({-1, 2}));
        QCOMPARE(f->ScrollBar2->Max(), 0);
        QVERIFY(f->ScrollBar2->Visible());
        const QImage area = areaPixels(f);
        QVERIFY(rowsWhite(area, 33, 89)); // no bar, no denominator
        QVERIFY(leftmostDark(area, 20, 33) >= 10);
    }

    void hiddenFieldsAreReadAndFieldsBeyondTheOrderAreNot()
    {
        TForm1 *f = m_form.get();
        typeInto(f->Edit21, "3");
        for (int i = 1; i <= 4; ++i)
            typeInto(f->PartialSumField(i), QStringList{"1", "5", "14", "30"}[i - 1]);
        typeInto(f->Edit21, "4");
        typeInto(f->Edit5, "not read at order 3");
        typeInto(f->Edit21, "3");
        click(f->Button1);
        click(f->Button3); // only Edit1 and Edit2 are shown now
        QVERIFY(!f->Edit3->Visible());
        click(f->Button4);
        QCOMPARE(FormulaNumerators, numerators({0, 2, 6, 4}));
    }

    void lowerOrderKeepsHigherEntries()
    {
        solve("3", {"1", "9", "36", "100"});
        QCOMPARE(FormulaNumerators, numerators({-72, 150, -102, 36}));
        solve("1", {"1", "3"});
        QCOMPARE(FormulaNumerators, numerators({-1, 2, -102, 36}));
    }

    void exactAtOrderNine()
    {
        solve("9", {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
        QCOMPARE(FormulaNumerators[0], mpz_class("1834933472251084800000"));
        for (int p = 1; p < 10; ++p)
            QCOMPARE(FormulaNumerators[p], mpz_class(0));
    }

    // The window's determinant is the formula's own statement: each
    // numerator the window keeps is the determinant of the powers of the
    // points with that power's row replaced by the sums typed, and the
    // denominator, 1! 2! ... k!, that of the powers alone.
    void numeratorsAreTheWindowsDeterminants_data()
    {
        QTest::addColumn<QStringList>("sums");
        QTest::newRow("order 1") << QStringList{"1", "3"};
        QTest::newRow("order 3, sums of squares") << QStringList{"1", "5", "14", "30"};
        QTest::newRow("order 5, mixed signs") << QStringList{"-7", "12", "0", "99", "-1000", "31"};
        QTest::newRow("order 9, extremes")
            << QStringList{"2147483647", "-2147483648", "12345", "-7", "0", "999999999", "-1", "31", "2000000000",
                           "-2147483647"};
    }
    void numeratorsAreTheWindowsDeterminants()
    {
        QFETCH(QStringList, sums);
        const int order = int(sums.size()) - 1;
        solve(QString::number(order), sums);
        formula::PartialSums typed{};
        for (int i = 0; i < sums.size(); ++i)
            typed[i] = sums[i].toInt();
        const formula::IntMatrix powers = formula::buildPowerMatrix(order);
        const int size = order + 1;
        mpz_class denominator;
        m_form->determinantm(powers, size, denominator);
        mpz_class factorials = 1, factorial = 1;
        for (int j = 1; j <= order; ++j)
            factorials *= (factorial *= j);
        QCOMPARE(denominator, factorials);
        for (int p = 0; p < size; ++p) {
            mpz_class numerator;
            m_form->determinantm(formula::replaceRowBySums(powers, p, typed, size), size, numerator);
            QVERIFY2(numerator == FormulaNumerators[p],
                     qPrintable(QStringLiteral("N_%1: window's determinant %2, kept %3")
                                    .arg(p)
                                    .arg(QString::fromStdString(numerator.get_str()))
                                    .arg(QString::fromStdString(FormulaNumerators[p].get_str()))));
        }
    }

    // The window's determinant on its own: the top-left block of the size
    // given, nothing for a size of 0 or below.
    void windowsDeterminantTakesTheBlockOfItsSize()
    {
        formula::IntMatrix matrix;
        const int rows[4][4] = {{4, -2, 7, 1}, {3, 5, -1, 2}, {0, 6, 2, -3}, {8, 1, 1, 5}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                matrix.at(r, c) = rows[r][c];
        matrix.at(4, 4) = 9; // in the block of size 5 alone
        const auto determinant = [&](int size) {
            mpz_class result = 123;
            m_form->determinantm(matrix, size, result);
            return result;
        };
        QCOMPARE(determinant(4), mpz_class(-473));
        QCOMPARE(determinant(2), mpz_class(26));
        QCOMPARE(determinant(1), mpz_class(4));
        QCOMPARE(determinant(0), mpz_class(123));
        QCOMPARE(determinant(-1), mpz_class(123));
        QCOMPARE(determinant(5), mpz_class(9 * -473));
    }

    void panningByArrowMovesOnlyTheNumerator()
    {
        TForm1 *f = m_form.get();
        solve("3", {"1", "9", "36", "100"});
        const QImage before = areaPixels(f);
        auto *bar = f->ScrollBar2->Handle();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
        QCOMPARE(f->ScrollBar2->Position(), 1);
        const QImage after = areaPixels(f);
        QCOMPARE(after.copy(0, 0, 368, bandRows), before.copy(1, 0, 368, bandRows));
        QCOMPARE(after.copy(0, bandRows, 369, 89 - bandRows), before.copy(0, bandRows, 369, 89 - bandRows));

        // Back to 0 redraws the band pixel for pixel as the solve drew it.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(4, bar->height() / 2));
        QCOMPARE(f->ScrollBar2->Position(), 0);
        QCOMPARE(areaPixels(f), before);
    }

    void draggingTheThumbPansToTheEndAndANewSolveStartsAgain()
    {
        TForm1 *f = m_form.get();
        solve("9", {"2147483647", "-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648",
                    "2147483647", "-2147483648", "2147483647", "-2147483648"});
        QVERIFY(f->ScrollBar2->Max() > 369); // wider than the area
        const QImage before = areaPixels(f);
        auto *bar = f->ScrollBar2->Handle();
        const QRect thumb = scrollBarPart(f->ScrollBar2, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
        QTest::mouseMove(bar, QPoint(bar->width() + 50, thumb.center().y()));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() + 50, thumb.center().y()));
        QCOMPARE(f->ScrollBar2->Position(), f->ScrollBar2->Max());
        const QImage panned = areaPixels(f);
        QVERIFY(rowsWhite(panned, 0, bandRows)); // the whole numerator lies left of the picture
        QCOMPARE(panned.copy(0, bandRows, 369, 89 - bandRows), before.copy(0, bandRows, 369, 89 - bandRows));

        click(f->Button4);
        QCOMPARE(f->ScrollBar2->Position(), 0);
        QCOMPARE(areaPixels(f), before);
    }

    void formulaOfTypedSumsAtOrderEight()
    {
        solve("8", {"-7", "2147483647", "0", "-2147483648", "12", "99", "5", "1", "-1"});
        const char *const expected[] = {"977303941225595551088640000",   "-2618166233552225742618624000",
                                        "2731370606176478360371200000",  "-1468188024515211588599808000",
                                        "452184054017074205589504000",   "-82950179867398904610816000",
                                        "8958619408390506086400000",     "-525710228780490227712000",
                                        "12927300682009706496000"};
        for (int p = 0; p < 9; ++p)
            QCOMPARE(FormulaNumerators[p], mpz_class(expected[p]));
        QCOMPARE(FormulaNumerators[9], mpz_class(0));
    }

    // The solve puts the bar back to 0 without a pan: a pan then would draw
    // the previous formula's numerator, at the new order, under the new one.
    void resetOfTheBarIsNoPan()
    {
        TForm1 *f = m_form.get();
        solve("9", {"2147483647", "-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648",
                    "2147483647", "-2147483648", "2147483647", "-2147483648"});
        stepRight();
        stepRight();
        QCOMPARE(f->ScrollBar2->Position(), 2);

        int pans = 0;
        const toolkit::TNotifyEvent pan = f->ScrollBar2->OnChange;
        f->ScrollBar2->OnChange = [&](toolkit::TObject *sender) {
            ++pans;
            pan(sender);
        };
        solve("2", {"1", "5", "14"});
        QCOMPARE(pans, 0);
        QCOMPARE(f->ScrollBar2->Position(), 0);
        // Nothing of the wide numerator is left right of the short one.
        const int x = f->ScrollBar2->Max() - 15;
        QVERIFY(x > 40 && x < 100);
        QVERIFY(rowsWhite(areaPixels(f).copy(x + 1, 0, 369 - x - 1, bandRows), 0, bandRows));
        stepRight();
        QCOMPARE(pans, 1);
    }

    // The pan draws as many terms as the order in the field asks for now:
    // after a lower order the kept higher numerators stay undrawn.
    void panDrawsTheTermsOfTheOrderNow()
    {
        TForm1 *f = m_form.get();
        solve("3", {"1", "9", "36", "100"});
        stepRight();
        QCOMPARE(f->ScrollBar2->Position(), 1);
        solve("1", {"1", "3"});
        QCOMPARE(FormulaNumerators, numerators({-1, 2, -102, 36}));
        const QImage before = areaPixels(f);
        stepRight();
        QCOMPARE(f->ScrollBar2->Position(), 1);
        const QImage after = areaPixels(f);
        QCOMPARE(after.copy(0, 0, 368, bandRows), before.copy(1, 0, 368, bandRows));
        QVERIFY(rowsWhite(after.copy(f->ScrollBar2->Max() - 15, 0, 60, bandRows), 0, bandRows));
    }
};

QTEST_MAIN(tst_WindowFormula)
#include "tst_window_formula.moc"
