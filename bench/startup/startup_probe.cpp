// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace startup_probe {
namespace {

// Milliseconds since the kernel started this process: its start time in
// /proc/self/stat against the boot-time clock, so that loading the shared
// libraries counts too. The start time has the kernel's tick resolution.
double MillisecondsSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The command name may hold blanks and parentheses: count fields after the last ')'.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    // Fields 3 to 21 come before the start time, field 22.
    std::string skipped;
    for (int field = 3; field < 22; ++field)
        fields >> skipped;
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1e3 / sysconf(_SC_CLK_TCK);
}

// Waits until the X server has handled every request sent so far, the
// pixels of the first frame among them.
void WaitForDisplayServer()
{
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

// Sees the first paint of any widget. The window's whole first frame is
// painted and handed to the window system within the same pass of the event
// loop, so the report waits for the loop's next turn.
class FirstFrameFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                WaitForDisplayServer();
                std::fprintf(stderr, "first-frame-ms %.0f\n", MillisecondsSinceProcessStart());
                std::fflush(stderr);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

} // namespace

void Install()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameFilter(QCoreApplication::instance()));
}

} // namespace startup_probe
