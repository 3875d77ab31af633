// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which display the program opens, decided before Qt is started: Qt aborts
// the process when the display it settles on cannot be reached, with a page
// of its own messages. The choice is a pure function of the environment and
// of what was found when asked: whether a platform plugin is installed,
// whether a Wayland compositor or an X server answers. It asks for each of
// those only when it needs it, one question at a time, and whoever acts on it
// (display_check.h) answers and asks again.
//
// Without a platform named, Qt tries Wayland first where WAYLAND_DISPLAY is
// set or the session is a Wayland one, and falls back to X11 with warnings
// when Wayland cannot serve: the choice settles on X11 itself there, if an X
// display is set, so that Qt has nothing to warn about. A platform named in
// QT_QPA_PLATFORM is the only one tried; of a list of them, as Qt tries them,
// the first that can serve is named alone, and none serving is a failure
// that names why for each. A platform other than X11 and Wayland, alone or
// in a list, is left to Qt.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// Everything the choice rests on. Each map holds only what is known: an
// environment variable that is not set, or a question not yet answered, is
// not in it.
struct DisplayFacts {
    // The variables of DisplayVariables that are set, by name (set but empty
    // is set).
    std::map<std::string, std::string> environment;
    // Qt's own plugins folder, where it looks for platform plugins last.
    std::string qtPluginsFolder;
    // The keys of the platform plugins in each folder read (none where the
    // folder is missing), as their metadata names them ("xcb", "wayland").
    std::map<std::string, std::vector<std::string>> platformPlugins;
    // Whether a Wayland compositor answered on each socket path asked.
    std::map<std::string, bool> waylandSockets;
    // Whether an X server answered on each display asked.
    std::map<std::string, bool> xDisplays;
};

// The environment variables the choice reads.
inline constexpr std::string_view DisplayVariables[] = {
    "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",    "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
    "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH", "DISPLAY",
};

struct DisplayQuestion {
    enum class Kind {
        PlatformPlugins, // which platform plugins are in the folder `subject`
        WaylandSocket,   // whether a compositor answers on the socket path `subject`
        XDisplay,        // whether an X server answers on the display `subject`
    };
    Kind kind;
    std::string subject;
};

struct DisplayChoice {
    enum class Step {
        Ask,  // answer `question` in the facts and choose again
        Open, // go on: Qt can open a display
        Fail, // no display can be opened: say `reason` and end with `exitStatus`
    };
    Step step;
    DisplayQuestion question{};
    // On Open, the platform to name in QT_QPA_PLATFORM before Qt starts, or
    // empty where the environment stands as it is.
    std::string platform;
    // On Fail, what is missing, in a few words.
    std::string reason;
    int exitStatus = 0;

    // On Fail, the one line the program says, named `program` and started as
    // `invokedAs`: the command to run it without a display is the one it was
    // started with, under xvfb-run. The line ends with a line break.
    std::string failureLine(std::string_view program, std::string_view invokedAs) const;
};

// The next step, from what the facts hold so far.
DisplayChoice chooseDisplay(const DisplayFacts &facts);

} // namespace toolkit
