// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which display the program opens, for each environment it may meet: what
// the choice asks, in which order, and what it settles on. Each row gives
// the environment, the platform plugins in each folder and the sockets and
// displays that answer; the choice is run as the program runs it, each
// question answered from the row, until it opens or fails.

#include "toolkit/platform/display_choice.h"

#include <QtTest>

using toolkit::DisplayChoice;
using toolkit::DisplayFacts;
using toolkit::DisplayQuestion;

namespace {

// The choice is given this folder and asks about its platforms subfolder, which QtPlatforms spells
// out in full. The two must change together, or the rows that expect a question about QtPlatforms
// fail.
const char QtPlugins[] = "/usr/lib/qt6/plugins";
const QString QtPlatforms = QStringLiteral("/usr/lib/qt6/plugins/platforms");
// The platform plugins of an installed qt6-wayland, and of a machine without it.
const QStringList AllPlugins{"xcb", "offscreen", "minimal", "wayland", "wayland-egl"};
// The list above less its two wayland keys, so that a row using it differs from an installed
// machine in nothing but the missing plugin.
const QStringList NoWayland{"xcb", "offscreen", "minimal"};

// What one run of the choice did. The asked list holds one entry per question in the order put,
// each marked "plugins ", "wayland " or "x " before its subject. It is compared whole, so a
// question too many, too few or out of turn fails a row even where the outcome is right.
struct Run {
    QStringList asked;
    QString outcome;
};

// Puts a finished choice into the words the rows use. An empty platform gives a bare "open",
// meaning the choice names no platform; "open on xcb" means that it does.
QString describe(const DisplayChoice &choice)
{
    switch (choice.step) {
    case DisplayChoice::Step::Open:
        return choice.platform.empty() ? QStringLiteral("open")
                                       : QStringLiteral("open on ") + QString::fromStdString(choice.platform);
    case DisplayChoice::Step::Fail:
        // The reason is appended after arg has filled in the exit status, so a percent sign in a
        // reason would stay as it is.
        return QStringLiteral("fail %1: ").arg(choice.exitStatus) + QString::fromStdString(choice.reason);
    case DisplayChoice::Step::Ask:
        break;
    }
    // Reached from choose only when its limit of questions is spent. No row expects these words,
    // so a choice that does not settle shows up as a failed outcome.
    return QStringLiteral("still asking");
}

// Runs the choice to its end. `environment` is "NAME=value" words; `plugins`
// is "folder: key key …" for each folder that holds platform plugins (any
// other folder holds none); `answering` names the socket paths and X displays
// that answer.
Run choose(const QString &environment, const QStringList &plugins, const QStringList &answering)
{
    DisplayFacts facts;
    facts.qtPluginsFolder = QtPlugins;
    // A value runs from the first equals sign to the end of the word, so
    // "QT_QPA_PLATFORM=offscreen:configfile=/tmp/screens.json" keeps its second one. "DISPLAY="
    // records an empty value, which is not the same as no entry. A value cannot hold a space.
    for (const QString &word : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        facts.environment[word.section(QLatin1Char('='), 0, 0).toStdString()] =
            word.section(QLatin1Char('='), 1).toStdString();
    // The plugin folders stay here, outside the facts, and are copied over one at a time as they
    // are asked about; the choice thus knows nothing it has not asked for.
    QMap<QString, QStringList> keysIn;
    for (const QString &folder : plugins)
        keysIn[folder.section(QLatin1Char(':'), 0, 0)] =
            folder.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);

    Run run;
    DisplayChoice choice = chooseDisplay(facts);
    // The limit keeps a choice that repeats a question from hanging the test. The longest rows
    // need three questions, so twenty leaves ample room.
    for (int questions = 0; choice.step == DisplayChoice::Step::Ask && questions < 20; ++questions) {
        const QString subject = QString::fromStdString(choice.question.subject);
        switch (choice.question.kind) {
        case DisplayQuestion::Kind::PlatformPlugins: {
            run.asked << QStringLiteral("plugins ") + subject;
            // Taking the reference creates the entry even when the folder holds no plugins. The
            // facts can then tell a folder looked into and found empty from one not yet asked
            // about.
            std::vector<std::string> &keys = facts.platformPlugins[choice.question.subject];
            for (const QString &key : keysIn.value(subject))
                keys.push_back(key.toStdString());
            break;
        }
        case DisplayQuestion::Kind::WaylandSocket:
            run.asked << QStringLiteral("wayland ") + subject;
            // Silence is recorded as false rather than left out, so that the question counts as
            // answered. The path must match the row's letter for letter.
            facts.waylandSockets[choice.question.subject] = answering.contains(subject);
            break;
        case DisplayQuestion::Kind::XDisplay:
            run.asked << QStringLiteral("x ") + subject;
            facts.xDisplays[choice.question.subject] = answering.contains(subject);
            break;
        }
        // The choice is made anew from all the facts gathered so far; the answer just recorded is
        // what moves it on to the next question or to its end.
        choice = chooseDisplay(facts);
    }
    run.outcome = describe(choice);
    return run;
}

} // namespace

// The first pair of slots drives the choice through whole environments by way of choose; the
// second checks the line printed when it fails, which needs no questions at all.
class tst_DisplayChoice : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first, then runs its namesake once for each row added
    // there. The names must keep matching, or the rows are not found.
    void choosesAsQtWouldOpen_data();
    void choosesAsQtWouldOpen();
    void failureLineNamesTheProgramAsStarted_data();
    void failureLineNamesTheProgramAsStarted();
};

void tst_DisplayChoice::choosesAsQtWouldOpen_data()
{
    // Each row streams its values in the order of these columns, and the test fetches them by
    // these names and types. A bare literal streamed into a row is stored as a QString, so it fits
    // the QString columns.
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QStringList>("plugins");
    QTest::addColumn<QStringList>("answering");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("outcome");

    // The space at the end lets further variables be appended directly, since choose splits the
    // environment at spaces.
    const QString runtime = QStringLiteral("XDG_RUNTIME_DIR=/run/user/1000 ");
    const QStringList installed{QtPlatforms + ": " + AllPlugins.join(' ')};
    const QStringList withoutWayland{QtPlatforms + ": " + NoWayland.join(' ')};
    const QString askPlugins = QStringLiteral("plugins ") + QtPlatforms;
    // The socket expected where WAYLAND_DISPLAY is absent or empty: wayland-0 in the runtime
    // folder.
    const QString wayland0 = QStringLiteral("/run/user/1000/wayland-0");
    const QString wayland1 = QStringLiteral("/run/user/1000/wayland-1");
    const QString noDisplay = QStringLiteral("fail 2: no display to open: DISPLAY is not set");
    const QString noPlugin = QStringLiteral("fail 2: Qt's Wayland plugin is missing (install qt6-wayland)");

    // X11 alone.
    QTest::newRow("nothing set") << QString() << installed << QStringList{} << QStringList{} << noDisplay;
    QTest::newRow("X display answers") << "DISPLAY=:0" << installed << QStringList{":0"} << QStringList{"x :0"}
                                       << "open";
    // The silent display is quoted in the reason, so the user sees which value of DISPLAY was
    // tried.
    QTest::newRow("X display silent") << "DISPLAY=:7" << installed << QStringList{} << QStringList{"x :7"}
                                      << "fail 2: cannot open display \":7\"";
    // An empty DISPLAY counts as unset: no X display is asked about, and the reason is the same as
    // with no variable at all.
    QTest::newRow("DISPLAY set but empty") << "DISPLAY=" << installed << QStringList{} << QStringList{} << noDisplay;
    // The plugin folders are not asked about on the way to X11, here or in the rows above; they
    // matter only once Wayland is considered.
    QTest::newRow("X11 session") << runtime + "XDG_SESSION_TYPE=x11 DISPLAY=:0" << installed << QStringList{":0"}
                                 << QStringList{"x :0"} << "open";
    QTest::newRow("a handed-over socket alone makes no Wayland session")
        << runtime + "WAYLAND_SOCKET=3 DISPLAY=:0" << installed << QStringList{":0"} << QStringList{"x :0"}
        << "open";

    // A Wayland session, platform left to Qt.
    QTest::newRow("compositor answers") << runtime + "WAYLAND_DISPLAY=wayland-1" << installed
                                        << QStringList{wayland1} << QStringList{askPlugins, "wayland " + wayland1}
                                        << "open";
    QTest::newRow("compositor silent, no X display")
        << runtime + "WAYLAND_DISPLAY=wayland-1" << installed << QStringList{}
        << QStringList{askPlugins, "wayland " + wayland1} << "fail 2: cannot reach Wayland display \"wayland-1\"";
    // The compositor would answer here but is not asked: the plugin is looked for before the
    // socket, as a socket is of no use without it.
    QTest::newRow("no Wayland plugin, no X display") << runtime + "WAYLAND_DISPLAY=wayland-1" << withoutWayland
                                                     << QStringList{wayland1} << QStringList{askPlugins} << noPlugin;
    // Without a runtime folder a bare display name makes no path, so no socket is asked about
    // although wayland1 would answer.
    QTest::newRow("no runtime folder")
        << "WAYLAND_DISPLAY=wayland-1" << installed << QStringList{wayland1} << QStringList{askPlugins}
        << "fail 2: cannot reach Wayland display \"wayland-1\": XDG_RUNTIME_DIR is not set";
    QTest::newRow("runtime folder set but empty")
        << "XDG_RUNTIME_DIR= WAYLAND_DISPLAY=wayland-1" << installed << QStringList{wayland1}
        << QStringList{askPlugins} << "fail 2: cannot reach Wayland display \"wayland-1\": XDG_RUNTIME_DIR is not set";
    // A name that starts with a slash is a whole path and needs no runtime folder.
    QTest::newRow("display given as a path") << "WAYLAND_DISPLAY=/tmp/compositor/socket" << installed
                                             << QStringList{"/tmp/compositor/socket"}
                                             << QStringList{askPlugins, "wayland /tmp/compositor/socket"} << "open";
    // The one path that answers is the runtime folder joined with the given path. A choice that
    // wrongly joined the two would open here instead of failing.
    QTest::newRow("display given as a path, silent")
        << runtime + "WAYLAND_DISPLAY=/tmp/compositor/socket" << installed << QStringList{"/run/user/1000//tmp/compositor/socket"}
        << QStringList{askPlugins, "wayland /tmp/compositor/socket"}
        << "fail 2: cannot reach Wayland display \"/tmp/compositor/socket\"";
    QTest::newRow("WAYLAND_DISPLAY set but empty") << runtime + "WAYLAND_DISPLAY=" << installed
                                                   << QStringList{wayland0}
                                                   << QStringList{askPlugins, "wayland " + wayland0} << "open";
    QTest::newRow("Wayland session type alone") << runtime + "XDG_SESSION_TYPE=wayland" << installed
                                                << QStringList{wayland0}
                                                << QStringList{askPlugins, "wayland " + wayland0} << "open";
    // With the connection already handed over there is no socket to ask about and no runtime
    // folder is needed, but the plugin must still be there. Unlike the earlier row with
    // WAYLAND_SOCKET alone, WAYLAND_DISPLAY makes this a Wayland session.
    QTest::newRow("socket handed over") << "WAYLAND_SOCKET=3 WAYLAND_DISPLAY=wayland-1" << installed
                                        << QStringList{} << QStringList{askPlugins} << "open";
    QTest::newRow("socket handed over, no Wayland plugin")
        << "WAYLAND_SOCKET=3 WAYLAND_DISPLAY=wayland-1" << withoutWayland << QStringList{} << QStringList{askPlugins}
        << noPlugin;

    // Both WAYLAND_DISPLAY and DISPLAY: Wayland where it serves, else X11.
    QTest::newRow("both set, compositor answers")
        << runtime + "WAYLAND_DISPLAY=wayland-1 DISPLAY=:0" << installed << QStringList{wayland1, ":0"}
        << QStringList{askPlugins, "wayland " + wayland1} << "open";
    // The fall back has to name xcb, as the environment still speaks of a Wayland session; "open"
    // alone would fail this row.
    QTest::newRow("both set, compositor silent")
        << runtime + "WAYLAND_DISPLAY=wayland-1 DISPLAY=:0" << installed << QStringList{":0"}
        << QStringList{askPlugins, "wayland " + wayland1, "x :0"} << "open on xcb";
    QTest::newRow("both set, no Wayland plugin")
        << runtime + "WAYLAND_DISPLAY=wayland-1 DISPLAY=:0" << withoutWayland << QStringList{wayland1, ":0"}
        << QStringList{askPlugins, "x :0"} << "open on xcb";
    // With no path to a socket the choice goes straight on to the X display, and the missing
    // runtime folder is not reported.
    QTest::newRow("both set, no runtime folder") << "WAYLAND_DISPLAY=wayland-1 DISPLAY=:0" << installed
                                                 << QStringList{":0"} << QStringList{askPlugins, "x :0"}
                                                 << "open on xcb";
    // Only the last failure is given, that of the X display. A list of platforms whose entries all
    // fail gives every reason instead.
    QTest::newRow("both set, neither answers")
        << runtime + "WAYLAND_DISPLAY=wayland-1 DISPLAY=:0" << installed << QStringList{}
        << QStringList{askPlugins, "wayland " + wayland1, "x :0"} << "fail 2: cannot open display \":0\"";
    QTest::newRow("Wayland session with an X display, no compositor")
        << runtime + "XDG_SESSION_TYPE=wayland DISPLAY=:0" << installed << QStringList{":0"}
        << QStringList{askPlugins, "wayland " + wayland0, "x :0"} << "open on xcb";

    // The platform named.
    QTest::newRow("wayland, compositor answers") << runtime + "QT_QPA_PLATFORM=wayland" << installed
                                                 << QStringList{wayland0}
                                                 << QStringList{askPlugins, "wayland " + wayland0} << "open";
    // The X display would answer but is not asked: a platform named alone is an order, not a
    // preference.
    QTest::newRow("wayland named, no fall back to an X display")
        << runtime + "QT_QPA_PLATFORM=wayland DISPLAY=:0" << installed << QStringList{":0"}
        << QStringList{askPlugins, "wayland " + wayland0} << "fail 2: cannot reach Wayland display \"wayland-0\"";
    QTest::newRow("wayland named without the plugin, X display set")
        << runtime + "QT_QPA_PLATFORM=wayland DISPLAY=:0" << withoutWayland << QStringList{":0"}
        << QStringList{askPlugins} << noPlugin;
    QTest::newRow("wayland-egl") << runtime + "QT_QPA_PLATFORM=wayland-egl WAYLAND_DISPLAY=wayland-1" << installed
                                 << QStringList{wayland1} << QStringList{askPlugins, "wayland " + wayland1} << "open";
    // The key must be the very one named. A folder with "wayland" does not serve "wayland-egl",
    // and the compositor is left unasked.
    QTest::newRow("wayland-egl missing beside wayland")
        << runtime + "QT_QPA_PLATFORM=wayland-egl" << QStringList{QtPlatforms + ": xcb wayland"}
        << QStringList{wayland0} << QStringList{askPlugins} << noPlugin;
    // What follows the colon is options for the plugin and takes no part in matching its key.
    QTest::newRow("wayland with options") << runtime + "QT_QPA_PLATFORM=wayland:nogl" << installed
                                          << QStringList{wayland0} << QStringList{askPlugins, "wayland " + wayland0}
                                          << "open";
    QTest::newRow("Wayland in capitals") << runtime + "QT_QPA_PLATFORM=Wayland" << installed << QStringList{}
                                         << QStringList{askPlugins, "wayland " + wayland0}
                                         << "fail 2: cannot reach Wayland display \"wayland-0\"";
    QTest::newRow("xcb, in a Wayland session") << runtime + "QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-1 DISPLAY=:0"
                                               << installed << QStringList{wayland1, ":0"} << QStringList{"x :0"}
                                               << "open";
    // The compositor would answer, but naming xcb rules Wayland out, so the choice fails without a
    // single question.
    QTest::newRow("xcb without DISPLAY") << runtime + "QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-1" << installed
                                         << QStringList{wayland1} << QStringList{} << noDisplay;
    QTest::newRow("xcb with options") << "QT_QPA_PLATFORM=xcb:nograb DISPLAY=:3" << installed << QStringList{}
                                      << QStringList{"x :3"} << "fail 2: cannot open display \":3\"";
    QTest::newRow("XCB in capitals") << "QT_QPA_PLATFORM=XCB" << installed << QStringList{} << QStringList{}
                                     << noDisplay;
    // A platform that is neither Wayland nor X11 needs no display, so it opens with nothing asked,
    // not even about its plugin.
    QTest::newRow("offscreen") << "QT_QPA_PLATFORM=offscreen" << installed << QStringList{} << QStringList{}
                               << "open";
    QTest::newRow("offscreen with its options, in a Wayland session")
        << "QT_QPA_PLATFORM=offscreen:configfile=/tmp/screens.json WAYLAND_DISPLAY=wayland-1" << installed
        << QStringList{} << QStringList{} << "open";
    // A list, which Qt tries in its order: the first that serves is named alone.
    const QString list = runtime + "WAYLAND_DISPLAY=wayland-1 DISPLAY=:0 QT_QPA_PLATFORM=";
    QTest::newRow("list, Wayland first and serving") << list + "wayland;xcb" << installed
                                                     << QStringList{wayland1, ":0"}
                                                     << QStringList{askPlugins, "wayland " + wayland1}
                                                     << "open on wayland";
    QTest::newRow("list, Wayland first and silent") << list + "wayland;xcb" << installed << QStringList{":0"}
                                                    << QStringList{askPlugins, "wayland " + wayland1, "x :0"}
                                                    << "open on xcb";
    // Both reasons are given, in the order of the list and joined by a semicolon.
    QTest::newRow("list, neither serving") << list + "wayland;xcb" << installed << QStringList{}
                                           << QStringList{askPlugins, "wayland " + wayland1, "x :0"}
                                           << "fail 2: cannot reach Wayland display \"wayland-1\"; "
                                              "cannot open display \":0\"";
    // The search ends at the first entry that serves, so the compositor is not asked although it
    // would answer.
    QTest::newRow("list, X11 first") << list + "xcb;wayland" << installed << QStringList{wayland1, ":0"}
                                     << QStringList{"x :0"} << "open on xcb";
    // The empty entry is skipped and the first one fails for want of its plugin. The outcome keeps
    // the entry as written, "XCB:nograb", since its options must reach Qt, though it is matched
    // without regard to case.
    QTest::newRow("list in capitals, with options and an empty entry")
        << list + "Wayland-EGL;;XCB:nograb" << withoutWayland << QStringList{":0"}
        << QStringList{askPlugins, "x :0"} << "open on XCB:nograb";
    // One entry that is neither Wayland nor X11 is enough to leave the whole list to Qt: nothing
    // is asked, and no platform is named.
    QTest::newRow("list with another platform is Qt's own choice") << list + "wayland;offscreen" << installed
                                                                    << QStringList{} << QStringList{} << "open";
    // A list with only empty entries is a failure of its own, even with both displays set in the
    // environment. A wholly empty value, two rows on, counts as not set.
    QTest::newRow("list of nothing") << list + ";" << installed << QStringList{} << QStringList{}
                                     << "fail 2: no display to open: QT_QPA_PLATFORM names none";
    QTest::newRow("empty platform is none named") << runtime + "QT_QPA_PLATFORM= WAYLAND_DISPLAY=wayland-1 DISPLAY=:0"
                                                  << installed << QStringList{":0"}
                                                  << QStringList{askPlugins, "wayland " + wayland1, "x :0"}
                                                  << "open on xcb";

    // Where Qt looks for the plugin: QT_QPA_PLATFORM_PLUGIN_PATH, each folder
    // of QT_PLUGIN_PATH, then its own; the first that has it ends the search.
    QTest::newRow("plugin found through QT_PLUGIN_PATH")
        << runtime + "WAYLAND_DISPLAY=wayland-1 QT_PLUGIN_PATH=/opt/a:/opt/b" << QStringList{"/opt/b/platforms: wayland"}
        << QStringList{wayland1}
        << QStringList{"plugins /opt/a/platforms", "plugins /opt/b/platforms", "wayland " + wayland1} << "open";
    // Of "::/opt/b:" just one folder is left. It holds no plugins in this row, so the search goes
    // on to Qt's own folder before the plugin is called missing.
    QTest::newRow("empty folders of QT_PLUGIN_PATH skipped")
        << runtime + "WAYLAND_DISPLAY=wayland-1 QT_PLUGIN_PATH=::/opt/b:" << withoutWayland << QStringList{wayland1}
        << QStringList{"plugins /opt/b/platforms", askPlugins} << noPlugin;
    // This folder is searched as given, with no platforms subfolder added, unlike those of
    // QT_PLUGIN_PATH. It has the plugin, so /opt/a is not looked into.
    QTest::newRow("plugin found through QT_QPA_PLATFORM_PLUGIN_PATH")
        << runtime + "WAYLAND_DISPLAY=wayland-1 QT_QPA_PLATFORM_PLUGIN_PATH=/opt/qpa QT_PLUGIN_PATH=/opt/a"
        << QStringList{"/opt/qpa: wayland"} << QStringList{wayland1}
        << QStringList{"plugins /opt/qpa", "wayland " + wayland1} << "open";
    // Each folder holds some plugin but not the one wanted, so finding keys in a folder must not
    // end the search.
    QTest::newRow("every folder searched before the plugin is missing")
        << runtime + "WAYLAND_DISPLAY=wayland-1 QT_QPA_PLATFORM_PLUGIN_PATH=/opt/qpa QT_PLUGIN_PATH=/opt/a"
        << QStringList{"/opt/qpa: xcb", "/opt/a/platforms: offscreen"} << QStringList{wayland1}
        << QStringList{"plugins /opt/qpa", "plugins /opt/a/platforms", askPlugins} << noPlugin;
    QTest::newRow("plugin keys in any case")
        << runtime + "WAYLAND_DISPLAY=wayland-1" << QStringList{QtPlatforms + ": XCB Wayland"} << QStringList{wayland1}
        << QStringList{askPlugins, "wayland " + wayland1} << "open";
}

void tst_DisplayChoice::choosesAsQtWouldOpen()
{
    QFETCH(QString, environment);
    QFETCH(QStringList, plugins);
    QFETCH(QStringList, answering);
    QFETCH(QStringList, asked);
    QFETCH(QString, outcome);

    const Run run = choose(environment, plugins, answering);
    // The questions are compared before the outcome: a failed QCOMPARE leaves the test, so a run
    // that took a wrong turn is reported by the first question that differs.
    QCOMPARE(run.asked, asked);
    QCOMPARE(run.outcome, outcome);
}

void tst_DisplayChoice::failureLineNamesTheProgramAsStarted_data()
{
    QTest::addColumn<QString>("invokedAs");
    QTest::addColumn<QString>("line");

    // The part common to the rows: the program's name, the reason and the advice. It ends in a
    // space because the command to run follows.
    const QString start = QStringLiteral(
        "zelvar: no display to open: DISPLAY is not set; run it on a desktop, or without one as: xvfb-run ");
    QTest::newRow("by its name") << "zelvar" << start + "zelvar\n";
    QTest::newRow("by a relative path") << "./build/app/zelvar" << start + "./build/app/zelvar\n";
    // The line still opens with the program's own name; only the command at its end follows the
    // link, so that it can be pasted back as typed.
    QTest::newRow("through a link of another name") << "/home/me/bin/handbook" << start + "/home/me/bin/handbook\n";
}

void tst_DisplayChoice::failureLineNamesTheProgramAsStarted()
{
    QFETCH(QString, invokedAs);
    QFETCH(QString, line);

    // Empty facts are the "nothing set" row again. That choice fails without a question, so a
    // single call is enough and choose is not needed.
    const DisplayChoice choice = chooseDisplay(DisplayFacts{});
    QCOMPARE(choice.step, DisplayChoice::Step::Fail);
    // The program's name and the way it was started are passed apart, and the expected line
    // includes its newline.
    QCOMPARE(QString::fromStdString(choice.failureLine("zelvar", invokedAs.toStdString())), line);
}

// No application object is created, so Qt loads no platform plugin for this test and it can run
// where there is no display.
QTEST_APPLESS_MAIN(tst_DisplayChoice)
#include "tst_display_choice.moc"
