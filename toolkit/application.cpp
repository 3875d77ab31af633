// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "toolkit/form.h"
#include "toolkit/types.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <thread>
#include <xcb/xcb.h>

namespace toolkit {
namespace {
// The connection that asked: it stays open until Qt has its own, since an X
// server whose last client leaves resets itself, and Qt would find it gone.
xcb_connection_t *probeConnection = nullptr;
} // namespace

bool TApplication::CanOpenDisplay(QString *reason)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true; // another platform plugin decides for itself
    if (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && !qEnvironmentVariableIsSet("DISPLAY"))
        return true;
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

int TApplication::Run()
{
    if (!m_mainForm)
        return 0;
    m_mainForm->Show();
    const int status = QApplication::exec();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt 6.4's Wayland client can deadlock while it disconnects from the
        // compositor: its event thread waits in wl_display_read_events for a
        // reader that never reads, and the destructor waits for that thread,
        // so the program would outlive its window. It keeps nothing, so on
        // Wayland it ends here, once its windows are gone, and the compositor
        // cleans up after the connection.
        DestroyComponents();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace toolkit
