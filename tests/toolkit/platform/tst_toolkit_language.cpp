// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own menus in the toolkit's language: the edit field's standard menu
// and the scroll bar's, opened by a right click as a person opens them.

#include "context_menu.h"
#include "form_fixture.h"

#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/platform/toolkit_language.h"
#include "toolkit/scroll_bar.h"

#include <QtTest>

#include <memory>

using namespace toolkit;
using toolkit_test::contextMenuEntries;
using toolkit_test::newForm;
using toolkit_test::place;

// Both tests work alike: they build a form, show it, switch the language while its controls
// already exist, then open the context menus and compare their entries. The language outlives a
// single form, so it is state that the rows and tests share, and each test sets English again at
// its end.
class tst_ToolkitLanguage : public QObject {
    Q_OBJECT

private slots:
    void standardMenusFollowTheLanguage_data();
    void standardMenusFollowTheLanguage();
    void missingCatalogueLeavesQtsOwnTexts();
};

void tst_ToolkitLanguage::standardMenusFollowTheLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("edit");
    QTest::addColumn<QStringList>("scrollBar");

    // Lists are compared whole, so the order, the number of entries and the & that marks each
    // shortcut letter all count.
    const QStringList editEn{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
    const QStringList editRu{"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                             "В&ставить", "Удалить", "Выделить всё"};
    const QStringList barEn{"Scroll here", "Left edge", "Right edge", "Page left", "Page right",
                            "Scroll left", "Scroll right"};
    const QStringList barRu{"Прокрутить сюда", "К левой границе", "К правой границе", "На страницу влево",
                            "На страницу вправо", "Прокрутить влево", "Прокрутить вправо"};

    // The languages are set one after another, and only the last decides the menus expected.
    QTest::newRow("Russian") << QStringList{"ru"} << editRu << barRu;
    QTest::newRow("English after Russian") << QStringList{"ru", "en"} << editEn << barEn;
    QTest::newRow("Russian again") << QStringList{"ru", "en", "ru"} << editRu << barRu;
    // Setting the language already in force must also report success and leave the same texts.
    QTest::newRow("Russian twice") << QStringList{"ru", "ru"} << editRu << barRu;
    QTest::newRow("English alone") << QStringList{"en"} << editEn << barEn;
}

void tst_ToolkitLanguage::standardMenusFollowTheLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QStringList, edit);
    QFETCH(QStringList, scrollBar);

    auto form = newForm();
    auto *field = place<TEdit>(form.get(), 10, 10, 120, 21);
    auto *bar = place<TScrollBar>(form.get(), 10, 50, 200, 17);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Handle()));

    // The controls are built and shown before any switch, so a menu has to take its language when
    // it opens, not when its control is made.
    for (const QString &language : languages)
        QVERIFY(SetToolkitLanguage(language));
    QCOMPARE(contextMenuEntries(field->Handle()), edit);
    QCOMPARE(contextMenuEntries(bar->Handle()), scrollBar);
    QVERIFY(SetToolkitLanguage("en"));
}

void tst_ToolkitLanguage::missingCatalogueLeavesQtsOwnTexts()
{
    auto form = newForm();
    auto *field = place<TEdit>(form.get(), 10, 10, 120, 21);
    // The text is there to show that a failed switch leaves the field's content alone.
    field->SetText("kept");
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Handle()));

    QVERIFY(SetToolkitLanguage("ru"));
    // The path is only put together, never created, so that no catalogue is found there.
    const QString nowhere = QDir(QDir::tempPath()).filePath("no-such-translations-folder");
    // Russian is in force at this point. The failed call must return false and also drop Russian:
    // the first entry below is "&Undo", not "&Отменить действие".
    QVERIFY(!SetToolkitLanguage("ru", nowhere));
    const QStringList entries = contextMenuEntries(field->Handle());
    // first() may not be called on an empty list, so this check has to come before it.
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.first(), QString("&Undo"));
    QCOMPARE(field->Text(), QString("kept"));
    QVERIFY(SetToolkitLanguage("en"));
}

QTEST_MAIN(tst_ToolkitLanguage)

#include "tst_toolkit_language.moc"
