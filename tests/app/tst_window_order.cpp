// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The order field: every change of its text, typed or pasted, corrects an
// order outside 1 ... 9 and shows the partial-sum fields the order needs.

#include "paste.h"
#include "window_fixture.h"

using namespace window_test;

namespace {

// How many partial-sum fields (with their row labels) are shown.
int shownSumFields(TForm1 *form)
{
    // Adds the visible fields up one by one, so the result runs from 0 to 10, or is -1 when a
    // field and its label disagree. No test expects -1, so such a mismatch fails the caller's
    // comparison.
    int shown = 0;
    for (int field = 1; field <= 10; ++field) {
        const bool fieldShown = form->PartialSumField(field)->Visible();
        if (fieldShown != form->PartialSumLabel(field)->Visible())
            return -1; // a field and its label always go together
        shown += fieldShown;
    }
    return shown;
}

} // namespace

// Starts each test, and each row of a table, with a new window already switched to the solver
// view, its order field reading "1".
class tst_WindowOrder : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;
    // Counts runs of the order field's change handler, the nested ones included.
    int m_changes = 0;

private slots:
    void init()
    {
        // The order of steps matters: the view is opened first, then the counter is cleared and
        // the counting wrapper installed, so changes made while opening the view are not counted.
        m_form = makeWindow();
        click(m_form->Button3);
        m_changes = 0;
        // A copy of the form's own handler, taken before the property is overwritten. The wrapper
        // calls it, so the form still corrects the text and shows its fields; without that call
        // the tests would see no reaction at all.
        const toolkit::TNotifyEvent handler = m_form->Edit21->OnChange;
        m_form->Edit21->OnChange = [this, handler](toolkit::TObject *sender) {
            ++m_changes;
            handler(sender);
        };
    }
    void cleanup() { m_form.reset(); }

    void wholeTextIsReadAndCorrected_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        // One more than the order that was read, so "5" gives 6 fields and the largest order, 9,
        // gives 10. An empty text stays empty and shows two, as order 1 does.
        QTest::addColumn<int>("fields");
        QTest::newRow("empty") << "" << "" << 2;
        QTest::newRow("1") << "1" << "1" << 2; // differs from nothing: no change
        QTest::newRow("5") << "5" << "5" << 6;
        QTest::newRow("9") << "9" << "9" << 10;
        QTest::newRow("10") << "10" << "9" << 10;
        QTest::newRow("0") << "0" << "1" << 2;
        QTest::newRow("abc") << "abc" << "1" << 2;
        QTest::newRow("12abc") << "12abc" << "9" << 10;
        QTest::newRow("leading blank") << " 7" << " 7" << 8;
        QTest::newRow("trailing blank") << "7 " << "7 " << 8;
        QTest::newRow("one blank") << " " << "1" << 2;
        QTest::newRow("-3") << "-3" << "1" << 2;
        // The sign counts when the whole text is a number, so "-3" becomes 1, but here the letter
        // ends the reading and the field count is that of order 3.
        QTest::newRow("-3a") << "-3a" << "-3a" << 4;
        QTest::newRow("+4") << "+4" << "+4" << 5;
        QTest::newRow("3.5") << "3.5" << "3.5" << 4;
        QTest::newRow("$1F") << "$1F" << "9" << 10;
        QTest::newRow("0x5") << "0x5" << "0x5" << 6;
        QTest::newRow("99999999999") << "99999999999" << "9" << 10;
        // One past the largest 32-bit signed integer is expected to end at the lower bound, while
        // the longer number above ends at the upper one.
        QTest::newRow("2147483648") << "2147483648" << "1" << 2;
        QTest::newRow("-99999999999") << "-99999999999" << "9" << 10;
        QTest::newRow("Cyrillic") << "пять" << "1" << 2;
        // A leading blank is skipped, as the " 7" row shows, but a tab is not: nothing is read and
        // the text becomes "1".
        QTest::newRow("tab then digit") << "\t3" << "1" << 2;
    }
    void wholeTextIsReadAndCorrected()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, fields);
        toolkit_test::pasteOver(m_form->Edit21->Handle(), text);
        QCOMPARE(m_form->Edit21->Text(), after);
        QCOMPARE(shownSumFields(m_form.get()), fields);
        QVERIFY(m_form->Edit21->Visible() && m_form->Label22->Visible() && m_form->Label23->Visible());
        // A correction runs the handler once more, nested, on the corrected text.
        // (Pasting "1" over "1" may report an edit or not; either leaves the same view.)
        if (text != QLatin1String("1"))
            QCOMPARE(m_changes, after != text ? 2 : 1);
    }

    void typingKeepsTheOrderInRange()
    {
        TForm1 *f = m_form.get();
        QWidget *edit = f->Edit21->Handle();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, 10));
        // Puts the caret behind the "1" wherever the click landed, so that Backspace has a
        // character to delete.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(f->Edit21->Text(), QString()); // deleting "1" leaves it empty
        QCOMPARE(shownSumFields(f), 2);

        QTest::keyClicks(edit, "1");
        // The "1" typed before is in range and stays; this key makes 15, which is corrected at
        // once to 9.
        QTest::keyClicks(edit, "5"); // "15"
        QCOMPARE(f->Edit21->Text(), QStringLiteral("9"));
        QCOMPARE(shownSumFields(f), 10);

        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // Sent as an event that carries its text, because Qt has no key code for a Cyrillic
        // letter. It replaces the selected "9", and a text without digits is corrected to 1.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("ж"), Qt::NoModifier);
        QCOMPARE(f->Edit21->Text(), QStringLiteral("1"));
        QCOMPARE(shownSumFields(f), 2);
    }

    void fieldsKeepTheirTextsAcrossOrders()
    {
        TForm1 *f = m_form.get();
        // Order 6 shows seven fields, which makes the seventh, Edit7, available for typing. Order
        // 2 shows three and hides it; order 8 shows nine and brings it back with its text.
        typeInto(f->Edit21, QStringLiteral("6"));
        typeInto(f->Edit7, QStringLiteral("-42"));
        typeInto(f->Edit21, QStringLiteral("2"));
        QVERIFY(!f->Edit7->Visible());
        typeInto(f->Edit21, QStringLiteral("8"));
        QVERIFY(f->Edit7->Visible());
        QCOMPARE(f->Edit7->Text(), QStringLiteral("-42"));
        // Edit9 appears for the first time at order 8 and was never typed into, so it still holds
        // its initial "0".
        QCOMPARE(f->Edit9->Text(), QStringLiteral("0"));
    }

    void changingTheOrderHidesTheFormula()
    {
        TForm1 *f = m_form.get();
        click(f->Button4);
        QVERIFY(f->Image3->Visible() && f->ScrollBar2->Visible());
        typeInto(f->Edit21, QStringLiteral("3"));
        QVERIFY(!f->Image3->Visible() && !f->ScrollBar2->Visible());
        // The solve button must outlive the formula, or the changed order could not be solved.
        QVERIFY(f->Button4->Visible());
    }
};

QTEST_MAIN(tst_WindowOrder)
#include "tst_window_order.moc"
