// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A copy answers: after each copy, by its key or from the copy menu, a screen
// reader hears that the formula was copied and which, in the window's
// language, wherever the focus is; a copy key with no formula on display
// says so and leaves the clipboard as it was.

#include "copy_cases.h"
#include "heard.h"
#include "window_actions.h"

#include "context_menu.h"
#include "toolkit/platform/clipboard.h"

#include <QMenu>

using namespace window_test;

namespace {

// How a person copies: with the entry's key where the focus is, or from the
// copy menu that the Menu key opens, with the arrow keys and Enter.
enum class Copy { Key, Menu };

} // namespace

Q_DECLARE_METATYPE(Copy)

class tst_WindowCopiesSaid : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;

    QWidget *focusOn(toolkit::TControl *control)
    {
        control->Handle()->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == control->Handle(); }) ? control->Handle()
                                                                                                 : nullptr;
    }

    bool copy(int entry, Copy how, toolkit::TControl *focus)
    {
        QWidget *focused = focusOn(focus);
        if (!focused)
            return false;
        if (how == Copy::Key) {
            QTest::keySequence(focused, copyKeys[entry]);
            return true;
        }
        QTest::keyClick(focused, Qt::Key_Menu);
        QMenu *menu = toolkit_test::openMenu();
        if (!menu)
            return false;
        for (int down = 0; down <= entry; ++down)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        return QTest::qWaitFor([] { return !toolkit_test::openMenu(); });
    }

private slots:
    void init() { m_form = makeWindow(); }
    void cleanup() { m_form.reset(); }

    void eachCopySaysWhatItCopied_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<Copy>("how");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("said");
        const QString drawnRu = "(72n в квадрате + 144n в кубе + 72n в степени 4) делить на 288";
        const QString drawnEn = "(72n squared + 144n cubed + 72n to the power 4) divided by 288";
        const QString said[2][3] = {
            {"Скопирована формула: " + drawnRu, "Скопирована формула в LaTeX: " + drawnRu,
             "Скопирована сокращённая формула: (n в квадрате + 2n в кубе + n в степени 4) делить на 4"},
            {"Copied the formula: " + drawnEn, "Copied the formula as LaTeX: " + drawnEn,
             "Copied the reduced formula: (n squared + 2n cubed + n to the power 4) divided by 4"}};
        for (int english = 0; english < 2; ++english)
            for (Copy how : {Copy::Key, Copy::Menu})
                for (int entry = 0; entry < 3; ++entry)
                    QTest::addRow("%s, %s %d", english ? "En" : "Ru", how == Copy::Key ? "key" : "menu", entry)
                        << bool(english) << how << entry << said[english][entry];
    }
    void eachCopySaysWhatItCopied()
    {
        QFETCH(bool, english);
        QFETCH(Copy, how);
        QFETCH(int, entry);
        QFETCH(QString, said);
        if (english)
            click(m_form->RadioButton1);
        solve(m_form.get(), cubesOrder, cubesSums);
        Heard heard(m_form->Handle());
        // From Qt 6.8 the window speaks through Qt's announcement, which no
        // handler hears offscreen: the real-window scenario hears it there.
        QVERIFY(heard.Listening() || QT_VERSION >= QT_VERSION_CHECK(6, 8, 0));
        toolkit::Clipboard()->SetAsText("before");
        // From an edit field, where the keys are the window's too, and from
        // «пуск», where the Menu key opens the copy menu.
        toolkit::TControl *focus = how == Copy::Key ? static_cast<toolkit::TControl *>(m_form->Edit3) : m_form->Button4;
        QVERIFY(copy(entry, how, focus));
        QCOMPARE(toolkit::Clipboard()->AsText(), cubesCopies[entry]);
        QCOMPARE(QApplication::focusWidget(), focus->Handle());
        if (heard.Listening()) {
            QCOMPARE(heard.Messages(), QStringList{said});
            // The same copy again is said again.
            QVERIFY(copy(entry, how, focus));
            QCOMPARE(heard.Messages(), (QStringList{said, said}));
        }
    }

    // Before the first formula, and once a topic has hidden it, each key
    // says there is nothing to copy, in the window's language.
    void keysWithoutAFormulaSaySo_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("solvedThenHidden");
        QTest::addColumn<QString>("said");
        QTest::newRow("at start") << false << false << "Нет формулы для копирования";
        QTest::newRow("at start, En") << true << false << "No formula to copy";
        QTest::newRow("hidden by a topic") << false << true << "Нет формулы для копирования";
        QTest::newRow("hidden by a topic, En") << true << true << "No formula to copy";
    }
    void keysWithoutAFormulaSaySo()
    {
        QFETCH(bool, english);
        QFETCH(bool, solvedThenHidden);
        QFETCH(QString, said);
        if (english)
            click(m_form->RadioButton1);
        if (solvedThenHidden) {
            solve(m_form.get(), cubesOrder, cubesSums);
            click(m_form->Button2);
        }
        Heard heard(m_form->Handle());
        QVERIFY(heard.Listening() || QT_VERSION >= QT_VERSION_CHECK(6, 8, 0));
        toolkit::Clipboard()->SetAsText("before");
        for (int entry = 0; entry < 3; ++entry)
            QVERIFY(copy(entry, Copy::Key, m_form->Button1));
        QCOMPARE(toolkit::Clipboard()->AsText(), QStringLiteral("before"));
        if (heard.Listening())
            QCOMPARE(heard.Messages(), (QStringList{said, said, said}));
    }
};

QTEST_MAIN(tst_WindowCopiesSaid)
#include "tst_window_copies_said.moc"
