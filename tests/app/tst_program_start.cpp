// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start, run as the program runs it (offscreen): what the
// window is like once it shows, before anything is clicked, and that it ends
// when the window is closed. The look is taken from within the program's
// event loop, then the window is closed as a person closes it.

#include "app/form1.h"
#include "app/program.h"
#include "context_menu.h"

#include <QGuiApplication>
#include <QTimer>
#include <QtTest>

namespace {

struct AtStart {
    bool shown = false;
    QString title;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    QStringList editMenu;
    QStringList scrollBarMenu;
};
AtStart atStart;

// Given to the program to run before its window is made: once the window is
// up and the event loop runs, it notes what the window shows and closes it.
void lookOnceShown()
{
    QTimer::singleShot(0, [] {
        QWidget *window = Form1->Handle();
        atStart.shown = window->isVisible();
        atStart.title = window->windowTitle();
        atStart.direction = window->layoutDirection();
        atStart.editMenu = toolkit_test::contextMenuEntries(Form1->Edit1->Handle());
        atStart.scrollBarMenu = toolkit_test::contextMenuEntries(Form1->ScrollBar2->Handle());
        window->close();
    });
}

} // namespace

class tst_ProgramStart : public QObject {
    Q_OBJECT

private slots:
    void opensInItsStoredLanguageAndEndsWhenClosed()
    {
        // Qt's own options among the arguments change nothing: -reverse would
        // mirror the window, -qwindowtitle rename it.
        char name[] = "zelvar";
        char reverse[] = "-reverse";
        char titleOption[] = "-qwindowtitle";
        char title[] = "X";
        char *argv[] = {name, reverse, titleOption, title, nullptr};
        int argc = 4;

        QCOMPARE(runProgram(argc, argv, lookOnceShown), 0);

        QVERIFY(atStart.shown);
        QCOMPARE(atStart.title, QStringLiteral("zelvar (справочник по математике для инженеров)"));
        QCOMPARE(atStart.direction, Qt::LeftToRight);
        // "Ru" is selected at start, and Qt's own menus say so before any click.
        QCOMPARE(atStart.editMenu, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                                "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
        QCOMPARE(atStart.scrollBarMenu,
                 (QStringList{"Прокрутить сюда", "К левой границе", "К правой границе", "На страницу влево",
                              "На страницу вправо", "Прокрутить влево", "Прокрутить вправо"}));
    }
};

// The program makes its own application, as it does when started.
QTEST_APPLESS_MAIN(tst_ProgramStart)
#include "tst_program_start.moc"
