// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start, run as the program runs it (offscreen): what the
// window is like once it shows, before anything is clicked, and that it ends
// when the window is closed. The look is taken from within the program's
// event loop, then the window is closed as a person closes it.

#include "app/form1.h"
#include "app/program.h"
#include "context_menu.h"
#include "desktop_entry.h"

#include <QFileInfo>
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
    QString desktopFileName;
    QString applicationName;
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
        atStart.desktopFileName = QGuiApplication::desktopFileName();
        atStart.applicationName = QCoreApplication::applicationName();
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
        // The name the program is installed and started under.
        char name[] = ZELVAR_PROGRAM_NAME;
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

        // The menu's entry is the window's own: it starts the program, a
        // desktop on X11 finds the window by the class Qt gives it (the
        // application's name), and a Wayland compositor by the app id, the
        // desktop file's name the application gives.
        const QHash<QString, QString> entry = desktop_test::desktopEntry(QStringLiteral(ZELVAR_DESKTOP_ENTRY));
        QCOMPARE(entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0), QStringLiteral(ZELVAR_PROGRAM_NAME));
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), atStart.applicationName);
        QCOMPARE(QFileInfo(QStringLiteral(ZELVAR_DESKTOP_ENTRY)).completeBaseName(), atStart.desktopFileName);
    }
};

// The program makes its own application, as it does when started.
QTEST_APPLESS_MAIN(tst_ProgramStart)
#include "tst_program_start.moc"
