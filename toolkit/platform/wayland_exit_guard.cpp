// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/wayland_exit_guard.h"

#include <QGuiApplication>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define ZELVAR_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ZELVAR_LEAK_CHECK 1
#endif
#endif
#if ZELVAR_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace toolkit {
namespace {

// Qt 6.4's Wayland client can deadlock as it disconnects from the compositor,
// in a few closes in a hundred and more when several clients close at once:
// its display stops its two event threads one after the other and waits for
// each, and the second waits in wl_display_read_events, forever, for a read
// that the first left prepared (it quits without cancelling the read that the
// main thread prepared for it). A disconnect that has not ended after this
// long, with one event thread left of two, is that deadlock; a disconnect
// otherwise takes milliseconds.
constexpr auto DisconnectPatience = std::chrono::milliseconds(500);

int waylandEventThreads()
{
    // Qt names them "WaylandEventThread"; the kernel keeps 15 characters.
    int threads = 0;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("WaylandEventThr", 0) == 0)
            ++threads;
    }
    return threads;
}

} // namespace

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void DisconnectOrEnd(const std::function<void()> &disconnect, int status)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, DisconnectPatience, [&] { return done; })) {
            if (waylandEventThreads() != 1)
                continue; // slow, not stuck
#if ZELVAR_LEAK_CHECK
            __lsan_do_leak_check();
#endif
            std::fflush(nullptr);
            std::_Exit(status);
        }
    });
    disconnect();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watch.join();
}

} // namespace toolkit
