// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch: "En" and "Ru" set six texts; everything else of the
// window stays. Qt's own menus follow.

#include "context_menu.h"
#include "window_fixture.h"

#include "toolkit/platform/toolkit_language.h"

#include <QPushButton>

using namespace window_test;

namespace {

// Equality is member by member, so one QCOMPARE covers all six texts at once.
struct Texts {
    QString label1, button1, button2, button3, button4, caption;
    friend bool operator==(const Texts &, const Texts &) = default;
};

Texts textsOf(TForm1 *f)
{
    // The order must follow the members of Texts: all six are QString, so two swapped entries
    // would still compile.
    return {f->Label1->Caption(),  f->Button1->Caption(), f->Button2->Caption(),
            f->Button3->Caption(), f->Button4->Caption(), f->Handle()->windowTitle()};
}

// Defined ahead of stored and russian, which copy it while they are initialised; within one source
// file that runs from top to bottom.
const QString russianCaption = QStringLiteral("zelvar (справочник по математике для инженеров)");
// Differs from russian in label1, button1 and button2, so a test can tell an untouched window from
// one switched back to Russian.
const Texts stored{QString(35, ' ') + "Арифметическая прогрессия." + QString(29, ' '),
                   "Опрделение", "Некоторые конечные суммы.", "Для продвинутых", "пуск", russianCaption};
const Texts english{QString(37, ' ') + "Arithmetical progression ", "Definition", "Example", "For specialist",
                    "start", "zelvar (guide to mathematics)"};
const Texts russian{QString(37, ' ') + "Арифметическая прогрессия ", "Определение", "Некоторые конечные суммы",
                    "Для продвинутых", "пуск", russianCaption};

} // namespace

class tst_WindowLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;
    // Handler runs of both radio buttons together, counted by the wrappers that init() installs.
    int m_runs = 0;

    void clickRadio(toolkit::TRadioButton *radio)
    {
        // Aims near the left edge at half height; without a point QTest would click the middle of
        // the widget.
        QTest::mouseClick(radio->Handle(), Qt::LeftButton, {}, QPoint(7, radio->Handle()->height() / 2));
    }

private slots:
    // Runs before every test function and every data row, so each starts with a new window and a
    // count of 0.
    void init()
    {
        m_form = makeWindow();
        m_runs = 0;
        for (toolkit::TRadioButton *radio : {m_form->RadioButton1, m_form->RadioButton2}) {
            // Keeps the window's own handler so that the wrapper can count and still switch the
            // language. The lambda holds it by value because this local ends with each pass of the
            // loop.
            const toolkit::TNotifyEvent handler = radio->OnClick;
            radio->OnClick = [this, handler](toolkit::TObject *sender) {
                ++m_runs;
                handler(sender);
            };
        }
    }
    void cleanup() { m_form.reset(); }

    void storedTextsMatchTheirLengths()
    {
        // Counts the blanks too, which are hard to check by eye: 35 + 26 + 29 = 90.
        QCOMPARE(stored.label1.size(), 90);
        QCOMPARE(english.label1.size(), 62);
        QCOMPARE(russian.label1.size(), 63);
        QCOMPARE(textsOf(m_form.get()), stored);
    }

    void ruAtStartChangesNothing()
    {
        clickRadio(m_form->RadioButton2);
        // The count shows that no handler ran; the texts below would differ from stored if the
        // Russian set had been applied.
        QCOMPARE(m_runs, 0);
        QCOMPARE(textsOf(m_form.get()), stored);
    }

    void enThenRuInEveryView_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("at start") << 0;
        QTest::newRow("definition") << 1;
        QTest::newRow("finite sums") << 2;
        QTest::newRow("solver") << 3;
    }
    void enThenRuInEveryView()
    {
        QFETCH(int, view);
        TForm1 *f = m_form.get();
        toolkit::TButton *buttons[] = {f->Button1, f->Button2, f->Button3};
        // View 0 clicks nothing and stays as opened; view 3 clicks buttons[2], which is Button3.
        if (view > 0)
            click(buttons[view - 1]);
        // Taken after the topic is opened and before any switch, as the baseline for both
        // languages.
        const QStringList shown = shownInTopicArea(f);
        const int storedWidth = f->Label1->Width();

        clickRadio(f->RadioButton1);
        QCOMPARE(textsOf(f), english);
        QCOMPARE(shownInTopicArea(f), shown);
        clickRadio(f->RadioButton1); // the selected one: nothing runs
        // Still 1 after two clicks, which also shows that "Ru" losing its selection ran no
        // handler.
        QCOMPARE(m_runs, 1);

        clickRadio(f->RadioButton2);
        QCOMPARE(m_runs, 2);
        QCOMPARE(textsOf(f), russian);
        QCOMPARE(shownInTopicArea(f), shown);
        // The label shrinks with its text, from 90 characters to 63, while its left edge stays
        // put.
        QVERIFY(f->Label1->Width() < storedWidth);
        QCOMPARE(f->Label1->Left(), 40);
        QCOMPARE(f->RadioButton1->Caption(), QStringLiteral("En"));
        QCOMPARE(f->RadioButton2->Caption(), QStringLiteral("Ru"));
    }

    void standardEditMenuFollowsTheLanguage()
    {
        // Whatever an earlier window left, a new one starts in its own language.
        m_form.reset();
        // Set between the two windows, so the Russian menu expected first can only come from
        // building the new one.
        toolkit::SetToolkitLanguage(QStringLiteral("en"));
        // This window lacks the counting wrappers of init(), so m_runs says nothing in this test.
        m_form = makeWindow();
        TForm1 *f = m_form.get();
        click(f->Button3);
        const QStringList russianMenu{"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                      "В&ставить", "Удалить", "Выделить всё"};
        const QStringList englishMenu{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
        QCOMPARE(toolkit_test::contextMenuEntries(f->Edit1->Handle()), russianMenu);
        clickRadio(f->RadioButton1);
        QCOMPARE(toolkit_test::contextMenuEntries(f->Edit1->Handle()), englishMenu);
        clickRadio(f->RadioButton2);
        QCOMPARE(toolkit_test::contextMenuEntries(f->Edit1->Handle()), russianMenu);
        QCOMPARE(textsOf(f), russian);
    }

    void hiddenButton4TakesItsCaption()
    {
        TForm1 *f = m_form.get();
        QVERIFY(!f->Button4->Visible());
        clickRadio(f->RadioButton1);
        click(f->Button3);
        // Reads the text from the Qt button itself, not through Caption(), after the switch was
        // made while it was hidden.
        QCOMPARE(static_cast<QPushButton *>(f->Button4->Handle())->text(), QStringLiteral("start"));
    }
};

QTEST_MAIN(tst_WindowLanguage)
#include "tst_window_language.moc"
