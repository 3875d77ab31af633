// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The guard over a disconnect from a Wayland compositor, in a child process
// that stands in for the program: Qt's event threads are threads of the name
// the system keeps of Qt's ("WaylandEventThread" cut to its 15 characters),
// the disconnect a function that returns or never does.

#include "toolkit/platform/wayland_exit_guard.h"

#include <QtTest>

#include <chrono>
#include <thread>

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int GuardStatus = 7;

// A forked child holds the heap of a process whose other threads it lacks,
// so what only those threads' stacks pointed to looks leaked there; the
// guard's own leak check before it ends the child would report it and change
// the status. The child's heap is the parent's, which is checked as it ends.
bool inChild = false;

} // namespace

extern "C" int __lsan_is_turned_off()
{
    return inChild ? 1 : 0;
}

namespace {

[[noreturn]] void waitForever()
{
    for (;;)
        pause();
}

// Runs `program` in a child and returns its exit status, or -1 where it is
// still running after the wait or did not exit by itself.
template <class Program>
int statusOfChild(Program program, std::chrono::seconds wait = std::chrono::seconds(10))
{
    const pid_t child = fork();
    if (child == 0) {
        inChild = true;
        program();
        std::_Exit(0);
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void startEventThread()
{
    std::thread([] {
        pthread_setname_np(pthread_self(), "WaylandEventThr");
        waitForever();
    }).detach();
}

} // namespace

class tst_WaylandExitGuard : public QObject {
    Q_OBJECT

private slots:
    // Qt's deadlock: one event thread left of two and a disconnect that
    // never returns; the process ends with the status it was given.
    void stuckDisconnectEndsWithTheStatus()
    {
        QCOMPARE(statusOfChild([] {
                     startEventThread();
                     std::this_thread::sleep_for(std::chrono::milliseconds(50));
                     toolkit::DisconnectOrEnd([] { waitForever(); }, GuardStatus);
                 }),
                 GuardStatus);
    }

    // A disconnect that returns is left to end as it does.
    void disconnectThatReturnsGoesOn()
    {
        QCOMPARE(statusOfChild([] {
                     startEventThread();
                     toolkit::DisconnectOrEnd([] {}, GuardStatus);
                     std::_Exit(0);
                 }),
                 0);
    }

    // A slow disconnect with both event threads still there is no deadlock:
    // it is waited for.
    void slowDisconnectIsWaitedFor()
    {
        QCOMPARE(statusOfChild([] {
                     startEventThread();
                     startEventThread();
                     toolkit::DisconnectOrEnd([] { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); },
                                              GuardStatus);
                     std::_Exit(0);
                 }),
                 0);
    }
};

QTEST_APPLESS_MAIN(tst_WaylandExitGuard)
#include "tst_wayland_exit_guard.moc"
