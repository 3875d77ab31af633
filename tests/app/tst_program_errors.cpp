// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built program started where no display can be opened: it says so in
// one line, naming itself as it was started, and ends with status 2, before
// Qt is started (Qt would abort with a page of its own messages).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Has to be an absolute path: start() runs in other folders, and the link made in initTestCase
// would otherwise be resolved from the folder that holds it.
const QString Program = QStringLiteral(ZELVAR_PROGRAM);

// The status means something only when exit is NormalExit. The two output streams are kept apart
// so that the test can demand an empty standard output.
struct Outcome {
    QProcess::ExitStatus exit;
    int status;
    QByteArray out;
    QByteArray err;
};

// Starts the program as `invokedAs` (a name found through PATH, or a path,
// relative to `folder`), through env(1) so that its argv[0] is exactly that,
// in an environment of only `assignments` beside PATH and the sanitizers'
// options.
Outcome start(const QString &invokedAs, const QString &folder, const QStringList &assignments)
{
    // Starts empty, so a DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM of the session running the
    // tests cannot reach the program and let it open a window.
    QProcessEnvironment environment;
    // The program's own folder comes first, so the bare name "zelvar" finds the built program
    // before one installed in /usr/bin.
    environment.insert(QStringLiteral("PATH"), QFileInfo(Program).absolutePath() + QStringLiteral(":/usr/bin:/bin"));
    const QProcessEnvironment here = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (here.contains(QLatin1String(name)))
            environment.insert(QLatin1String(name), here.value(QLatin1String(name)));
    // Splits at the first "=" only, so a value may hold more of them. "WAYLAND_DISPLAY=" gives a
    // variable that is set but empty, which one row relies on.
    for (const QString &assignment : assignments)
        environment.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // env replaces itself with the program, so the exit status read below is the program's own. If
    // env cannot find the name it ends with 127, which the test's comparison with 2 catches.
    process.start(QStringLiteral("/usr/bin/env"), {invokedAs});
    // A program that does open a window would run on, so the wait has a limit of 30 seconds. The
    // killed process then counts as crashed and fails the check for a normal exit.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus(), process.exitCode(), process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

// initTestCase runs before the rows are made, so they can use the paths in m_links. The folder is
// removed with the test object.
class tst_ProgramErrors : public QObject {
    Q_OBJECT

    QTemporaryDir m_links;

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(Program).isExecutable());
        QVERIFY(m_links.isValid());
        QVERIFY(QFile::link(Program, m_links.filePath(QStringLiteral("handbook"))));
        QVERIFY(QDir(m_links.path()).mkdir(QStringLiteral("runtime"))); // where no compositor is
    }

    void oneLineNamingTheProgramAsStarted_data()
    {
        QTest::addColumn<QString>("invokedAs");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("reason");

        const QString programFolder = QFileInfo(Program).absolutePath();
        const QString links = m_links.path();
        const QStringList none;
        const QString noDisplay = QStringLiteral("no display to open: DISPLAY is not set");

        QTest::newRow("by its name, through PATH") << "zelvar" << links << none << noDisplay;
        QTest::newRow("by a relative path") << "./zelvar" << programFolder << none << noDisplay;
        // For a program in /build/bin this gives "../bin/zelvar", started from /build/bin.
        QTest::newRow("by a path up and down") << "../" + QFileInfo(programFolder).fileName() + "/zelvar"
                                               << programFolder << none << noDisplay;
        QTest::newRow("by its full path") << Program << links << none << noDisplay;
        QTest::newRow("through a link of another name") << links + "/handbook" << programFolder << none
                                                        << noDisplay;
        QTest::newRow("through a link, relative") << "./handbook" << links << none << noDisplay;
        // The platform's name is matched whatever its case: "XCB" has to give the same reason as
        // no platform named at all.
        QTest::newRow("X11 named in capitals") << "./handbook" << links << QStringList{"QT_QPA_PLATFORM=XCB"}
                                               << noDisplay;
        // Where Qt has no plugin serving "wayland" (as configure found it by its
        // key), each Wayland display fails for that.
        const bool waylandPlugin = ZELVAR_WAYLAND_PLUGIN;
        // Without the plugin every Wayland row expects this one reason, whatever display it names.
        const auto unreachable = [&](const QString &reason) {
            return waylandPlugin ? reason : QStringLiteral("Qt's Wayland plugin is missing (install qt6-wayland)");
        };
        const QString runtime = links + "/runtime";
        QTest::newRow("Wayland display without a runtime folder")
            << "zelvar" << links << QStringList{"WAYLAND_DISPLAY=wayland-7"}
            << unreachable("cannot reach Wayland display \"wayland-7\": XDG_RUNTIME_DIR is not set");
        // An empty name stands for the default, wayland-0. The runtime folder is given, so that
        // its absence is not the reason reported.
        QTest::newRow("Wayland display set but empty")
            << "zelvar" << links << QStringList{"WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=" + runtime}
            << unreachable("cannot reach Wayland display \"wayland-0\"");
        // A full path needs no XDG_RUNTIME_DIR, so it is left unset and the reason must not
        // mention it.
        QTest::newRow("Wayland display given as a path nothing answers")
            << "./handbook" << links << QStringList{"WAYLAND_DISPLAY=" + runtime + "/compositor"}
            << unreachable("cannot reach Wayland display \"" + runtime + "/compositor\"");
        QTest::newRow("X display that cannot be") << "zelvar" << links << QStringList{"DISPLAY=no-such-display"}
                                                  << "cannot open display \"no-such-display\"";
        // Each platform is tried in the list's order and the reasons are joined by "; ". Only the
        // Wayland half goes through unreachable(), so the X11 half stays the same without the
        // plugin.
        QTest::newRow("a list of platforms, none serving")
            << "zelvar" << links
            << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=wayland-7", "DISPLAY=no-such-display"}
            << unreachable("cannot reach Wayland display \"wayland-7\": XDG_RUNTIME_DIR is not set") +
                   "; cannot open display \"no-such-display\"";
    }

    void oneLineNamingTheProgramAsStarted()
    {
        QFETCH(QString, invokedAs);
        QFETCH(QString, folder);
        QFETCH(QStringList, environment);
        QFETCH(QString, reason);

        const Outcome outcome = start(invokedAs, folder, environment);
        // Checked before the status, since an abort inside Qt would show here as a crash.
        QCOMPARE(outcome.exit, QProcess::NormalExit);
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.out, QByteArray());
        // Compares the whole text, so any further line fails. The first word stays "zelvar" even
        // through the link; the name as started appears in the advice, which for "./handbook" ends
        // "xvfb-run ./handbook".
        QCOMPARE(QString::fromLocal8Bit(outcome.err),
                 "zelvar: " + reason + "; run it on a desktop, or without one as: xvfb-run " + invokedAs + "\n");
    }
};

// Makes no application object, so the test itself needs no display; QProcess is waited for without
// an event loop.
QTEST_APPLESS_MAIN(tst_ProgramErrors)
#include "tst_program_errors.moc"
