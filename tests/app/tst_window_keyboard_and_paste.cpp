// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Input the window handles to its end and keeps whole: Enter on a focused
// button clicks at once, and a long paste is kept and read whole.

#include "paste.h"
#include "window_fixture.h"

#include <QAbstractButton>

using namespace window_test;

class tst_WindowKeyboardAndPaste : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;

private slots:
    void init()
    {
        m_form = makeWindow();
        m_form->Timer1->SetEnabled(false);
        click(m_form->Button3);
    }
    void cleanup() { m_form.reset(); }

    // Every event is handled to its end before the next: Enter on the
    // focused "пуск" solves at once, and a click on another topic button
    // right after it leaves that topic's view alone.
    void enterOnAFocusedButtonClicksAtOnce()
    {
        TForm1 *f = m_form.get();
        typeInto(f->Edit1, QStringLiteral("1"));
        typeInto(f->Edit2, QStringLiteral("3"));
        QTest::mouseClick(f->Edit1->Handle(), Qt::LeftButton, {}, QPoint(3, 10));
        QTest::keyClick(f->Edit1->Handle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f->Button4->Handle());

        QTest::keyClick(f->Button4->Handle(), Qt::Key_Return);
        QVERIFY(f->ScrollBar2->Visible());
        QCOMPARE(FormulaNumerators[1], mpz_class(2));

        click(f->Button1);
        // A click still pending would hold «пуск» down until it lands.
        auto *start = static_cast<QAbstractButton *>(f->Button4->Handle());
        QTRY_VERIFY(!start->isDown());
        QCoreApplication::processEvents();
        QVERIFY(f->Image1->Visible());
        QVERIFY(!f->Image3->Visible());
        QVERIFY(!f->ScrollBar2->Visible());
    }

    // An edit field has no length limit: a pasted text is kept whole and
    // read whole. 40,000 blanks then "7" reads 7, so the order field keeps
    // it and shows eight partial-sum fields.
    void aLongPastedOrderIsKeptWhole()
    {
        TForm1 *f = m_form.get();
        const QString text = QString(40000, QLatin1Char(' ')) + QLatin1Char('7');
        toolkit_test::pasteOver(f->Edit21->Handle(), text);
        QCOMPARE(f->Edit21->Text().size(), text.size());
        QVERIFY(f->Edit8->Visible());
        QVERIFY(!f->Edit9->Visible());
    }
};

QTEST_MAIN(tst_WindowKeyboardAndPaste)
#include "tst_window_keyboard_and_paste.moc"
