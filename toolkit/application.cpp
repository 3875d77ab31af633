// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "toolkit/form.h"
#include "toolkit/types.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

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
// The connection that asked: it stays open until Qt has its own, since an X
// server whose last client leaves resets itself, and Qt would find it gone.
xcb_connection_t *probeConnection = nullptr;

// Whether a platform plugin of that name is where Qt looks for it. Only the
// plugins' metadata is read, as Qt itself reads it before it loads one.
bool hasPlatformPlugin(const QString &name)
{
    QStringList dirs{qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    for (const QString &path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs << path + QLatin1String("/platforms");
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1String("/platforms");
    for (const QString &dir : dirs) {
        if (dir.isEmpty())
            continue;
        for (const QFileInfo &file : QDir(dir).entryInfoList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
            const QJsonArray keys = metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const auto &key : keys)
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
        }
    }
    return false;
}

// Whether the Wayland compositor that Qt would connect to answers on its
// socket: Qt aborts the process when it cannot connect.
bool canReachWayland(QString *reason)
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true; // a connection handed over by whoever started the program
    const QByteArray name = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QByteArray("wayland-0") : qgetenv("WAYLAND_DISPLAY");
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            *reason = QStringLiteral("cannot reach Wayland display \"%1\": XDG_RUNTIME_DIR is not set")
                          .arg(QString::fromLocal8Bit(name));
            return false;
        }
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool ok = std::size_t(path.size()) < sizeof address.sun_path;
    if (ok) {
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ok = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (!ok)
        *reason = QStringLiteral("cannot reach Wayland display \"%1\"").arg(QString::fromLocal8Bit(name));
    return ok;
}

bool canUseWayland(const QString &plugin, QString *reason)
{
    if (!hasPlatformPlugin(plugin)) {
        *reason = QStringLiteral("Qt's Wayland plugin is missing (install qt6-wayland)");
        return false;
    }
    return canReachWayland(reason);
}
} // namespace

bool TApplication::CanOpenDisplay(QString *reason)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QString plugin = QString::fromLocal8Bit(platform).section(QLatin1Char(':'), 0, 0); // without its options
    if (!platform.isEmpty() && (platform.contains(';') || !(plugin == "xcb" || plugin.startsWith("wayland"))))
        return true; // another platform plugin, or Qt's own choice among several, decides for itself
    // Without a platform named, Qt tries Wayland first in a Wayland session,
    // and falls back to X11 with warnings when it cannot.
    const bool waylandFirst = platform.isEmpty()
        ? qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland"
        : plugin != "xcb";
    if (waylandFirst) {
        if (canUseWayland(platform.isEmpty() ? QStringLiteral("wayland") : plugin, reason))
            return true;
        if (!platform.isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
            return false;
        qputenv("QT_QPA_PLATFORM", "xcb");
        reason->clear();
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        *reason = QStringLiteral("no display to open: DISPLAY is not set");
        return false;
    }
    // Qt aborts the process when the X server cannot be reached: ask first.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool ok = connection && xcb_connection_has_error(connection) == 0;
    if (ok && !probeConnection)
        probeConnection = connection;
    else if (connection)
        xcb_disconnect(connection);
    if (!ok)
        *reason = QStringLiteral("cannot open display \"%1\"").arg(QString::fromLocal8Bit(display));
    return ok;
}

TApplication::TApplication(int &argc, char **argv) : TComponent(nullptr)
{
    // Reading the desktop's font configuration is the larger part of showing
    // the first text; it overlaps with connecting to the display.
    std::thread fonts([] { FcInit(); });
    if (argc > 0)
        m_argv[m_argc++] = argv[0];
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    fonts.join();
    // Controls are made in the layer's default font, as their parents will
    // give them, so that none lays out its first text in another face.
    QApplication::setFont(toQFont(TFont{}));
    if (probeConnection) {
        xcb_disconnect(probeConnection);
        probeConnection = nullptr;
    }
}

TApplication::~TApplication()
{
    DestroyComponents();
}

void TApplication::Initialize()
{
    QApplication::setQuitOnLastWindowClosed(true);
}

void TApplication::SetDesktopEntry(const QString &id)
{
    QGuiApplication::setDesktopFileName(id);
}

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

// Runs `disconnect`; should it deadlock, the process ends there with `status`,
// after the leak check that a sanitizer build makes at exit, since nothing of
// the program's own is left to destroy.
void disconnectOrEnd(const std::function<void()> &disconnect, int status)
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

} // namespace

int TApplication::Run()
{
    if (!m_mainForm)
        return 0;
    m_mainForm->Show();
    const int status = QApplication::exec();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        DestroyComponents();
        disconnectOrEnd([this] { m_app.reset(); }, status);
    }
    return status;
}

} // namespace toolkit
