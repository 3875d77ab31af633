// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A menu item's shortcut: shown beside its caption in the open menu, and a
// click of the item from anywhere in the window, without taking the keys
// the window's controls use themselves.

#include "context_menu.h"
#include "form_fixture.h"

#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/platform/clipboard.h"
#include "toolkit/popup_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

using namespace toolkit;
using toolkit_test::place;

// Checks an item's shortcut as the open menu shows it, as a key press in the window, and against
// an edit field that uses the same key. Before each test init builds an active form with an edit
// field, a picture and a menu of two items hung on the picture; only the first item gets a
// shortcut. Key tests press through pressInWindow and read the click counters, while menu tests
// open the menu and read its actions.
class tst_PopupMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuShowsTheShortCutBesideTheCaption();
    void menuShowsWhichItemsCanBeChosen_data();
    void menuShowsWhichItemsCanBeChosen();
    void shortCutClicksTheItemInTheWindow_data();
    void shortCutClicksTheItemInTheWindow();
    void editFieldKeepsItsOwnCopy();
    void shortCutCanBeChangedAndRemoved();

private:
    void pressInWindow(const QKeySequence &keys);

    std::unique_ptr<TForm> m_form;
    TEdit *m_edit = nullptr;
    TImage *m_image = nullptr;
    TPopupMenu *m_menu = nullptr;
    TMenuItem *m_copy = nullptr;
    TMenuItem *m_other = nullptr;
    int m_copyClicks = 0;
    int m_otherClicks = 0;
};

void tst_PopupMenu::init()
{
    m_form = toolkit_test::newForm();
    m_edit = place<TEdit>(m_form.get(), 10, 10, 120, 21);
    m_image = place<TImage>(m_form.get(), 10, 50, 100, 60);
    m_menu = new TPopupMenu(m_form.get());
    m_copy = m_menu->Add("Копировать формулу");
    m_other = m_menu->Add("Копировать как LaTeX");
    // One test object serves every test and data row, so the counts must start again here.
    m_copyClicks = m_otherClicks = 0;
    m_copy->OnClick = [this](TObject *) { ++m_copyClicks; };
    m_other->OnClick = [this](TObject *) { ++m_otherClicks; };
    m_copy->SetShortCut(QKeySequence("Ctrl+Shift+C"));
    m_image->SetPopupMenu(m_menu);
    // Comes last: Qt matches a window's shortcuts only while that window is active.
    toolkit_test::showAndActivate(m_form.get());
}

void tst_PopupMenu::cleanup()
{
    m_form.reset();
}

void tst_PopupMenu::pressInWindow(const QKeySequence &keys)
{
    // Keys go where a keyboard's would, to the focused widget; without one the form's own widget
    // takes them, as keySequence needs a target.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_form->Handle();
    QTest::keySequence(target, keys);
}

void tst_PopupMenu::menuShowsTheShortCutBesideTheCaption()
{
    // Popup returns with the menu still open, so the test can look it up and has to close it.
    m_menu->Popup(m_form->Handle()->mapToGlobal(QPoint(20, 60)));
    QMenu *menu = toolkit_test::openMenu();
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // Ends the test on another count, so the indexes below are in range.
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QString("Копировать формулу"));
    QCOMPARE(actions[0]->shortcut(), QKeySequence("Ctrl+Shift+C"));
    QVERIFY(actions[1]->shortcut().isEmpty());
    menu->close();
}

void tst_PopupMenu::menuShowsWhichItemsCanBeChosen_data()
{
    QTest::addColumn<bool>("copyEnabled");
    QTest::addColumn<bool>("otherEnabled");
    QTest::addColumn<QStringList>("choosable");

    QTest::newRow("both on") << true << true << QStringList{"Копировать формулу", "Копировать как LaTeX"};
    QTest::newRow("first off") << false << true << QStringList{"Копировать как LaTeX"};
    QTest::newRow("second off") << true << false << QStringList{"Копировать формулу"};
    QTest::newRow("both off") << false << false << QStringList{};
}

void tst_PopupMenu::menuShowsWhichItemsCanBeChosen()
{
    QFETCH(bool, copyEnabled);
    QFETCH(bool, otherEnabled);
    QFETCH(QStringList, choosable);

    m_copy->SetEnabled(copyEnabled);
    m_other->SetEnabled(otherEnabled);
    // Only the callback replaces these. A menu that never opened therefore cannot pass for the
    // empty list that the row with both items off expects.
    QStringList entries{"<no menu>"};
    QStringList enabled{"<no menu>"};
    // A right click on the picture, as a person gives it.
    const bool opened = toolkit_test::readContextMenu(
        m_form->ClientWidget(),
        [&](QMenu *menu) {
            entries = toolkit_test::entriesOf(menu);
            enabled = toolkit_test::enabledEntriesOf(menu);
        },
        QPoint(60, 80));
    QVERIFY(opened);
    // Switching an item off leaves it in the menu: both entries are expected in every row.
    QCOMPARE(entries, (QStringList{"Копировать формулу", "Копировать как LaTeX"}));
    QCOMPARE(enabled, choosable);
}

void tst_PopupMenu::shortCutClicksTheItemInTheWindow_data()
{
    QTest::addColumn<bool>("focusInEdit");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");

    QTest::newRow("no focus, enabled") << false << true << 1;
    QTest::newRow("edit field focused, enabled") << true << true << 1;
    QTest::newRow("disabled item") << false << false << 0;
    QTest::newRow("edit field focused, disabled item") << true << false << 0;
}

void tst_PopupMenu::shortCutClicksTheItemInTheWindow()
{
    QFETCH(bool, focusInEdit);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);

    if (focusInEdit) {
        m_edit->Handle()->setFocus();
        // Focus may arrive only after further events, so this waits; keys pressed earlier could go
        // to another widget.
        QTRY_COMPARE(QApplication::focusWidget(), m_edit->Handle());
    }
    m_copy->SetEnabled(enabled);
    pressInWindow(QKeySequence("Ctrl+Shift+C"));
    QCOMPARE(m_copyClicks, clicks);
    QCOMPARE(m_otherClicks, 0);
}

void tst_PopupMenu::editFieldKeepsItsOwnCopy()
{
    m_edit->SetText("12345");
    auto *line = qobject_cast<QLineEdit *>(m_edit->Handle());
    QVERIFY(line);
    line->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_edit->Handle());
    // Three characters from index 1 of 12345: 234.
    line->setSelection(1, 3);
    // A known text first, so that finding 234 later proves a copy took place.
    Clipboard()->SetAsText("before");
    m_copy->SetShortCut(QKeySequence("Ctrl+C")); // even the edit field's own key
    pressInWindow(QKeySequence(QKeySequence::Copy));
    QCOMPARE(Clipboard()->AsText(), QString("234"));
    QCOMPARE(m_copyClicks, 0);
}

void tst_PopupMenu::shortCutCanBeChangedAndRemoved()
{
    m_copy->SetShortCut(QKeySequence("Ctrl+Shift+F"));
    // A new shortcut replaces the old one, so the first press must count nothing and the second
    // one click.
    pressInWindow(QKeySequence("Ctrl+Shift+C"));
    QCOMPARE(m_copyClicks, 0);
    pressInWindow(QKeySequence("Ctrl+Shift+F"));
    QCOMPARE(m_copyClicks, 1);

    m_copy->SetShortCut(QKeySequence());
    pressInWindow(QKeySequence("Ctrl+Shift+F"));
    // Still the one click from before: the counter is not reset within a test, and an empty
    // sequence takes the shortcut away.
    QCOMPARE(m_copyClicks, 1);
    m_menu->Popup(m_form->Handle()->mapToGlobal(QPoint(20, 60)));
    QMenu *menu = toolkit_test::openMenu();
    QVERIFY(menu);
    QVERIFY(menu->actions()[0]->shortcut().isEmpty());
    menu->close();
}

QTEST_MAIN(tst_PopupMenu)

#include "tst_popup_menu.moc"
