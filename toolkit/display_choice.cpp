// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/display_choice.h"

#include <algorithm>
#include <optional>

namespace toolkit {
namespace {

using Step = DisplayChoice::Step;
using Kind = DisplayQuestion::Kind;

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

// A choice in progress: reads the facts and leaves the first question it
// cannot answer from them in `asked`.
class Chooser {
public:
    explicit Chooser(const DisplayFacts &facts) : m_facts(facts) {}

    DisplayChoice choose();

private:
    const std::string *variable(const char *name) const
    {
        const auto found = m_facts.environment.find(name);
        return found == m_facts.environment.end() ? nullptr : &found->second;
    }
    std::string value(const char *name) const
    {
        const std::string *set = variable(name);
        return set ? *set : std::string();
    }
    std::vector<std::string> pluginFolders() const;
    // Whether a platform plugin of that name is where Qt looks for it; empty
    // while a folder is still to be read.
    std::optional<bool> hasPlatformPlugin(const std::string &name);
    // Whether Wayland can serve through the plugin named; empty while a
    // question is open. Where it cannot, `m_reason` says why.
    std::optional<bool> canUseWayland(const std::string &plugin);
    std::optional<bool> answered(const std::map<std::string, bool> &answers, Kind kind, const std::string &subject);

    DisplayChoice ask() const { return {Step::Ask, m_asked, {}, {}, 0}; }
    static DisplayChoice open(std::string platform = {}) { return {Step::Open, {}, std::move(platform), {}, 0}; }
    static DisplayChoice fail(std::string reason) { return {Step::Fail, {}, {}, std::move(reason), 2}; }

    const DisplayFacts &m_facts;
    DisplayQuestion m_asked{};
    std::string m_reason;
};

// Where Qt looks for platform plugins, in its order.
std::vector<std::string> Chooser::pluginFolders() const
{
    std::vector<std::string> folders{value("QT_QPA_PLATFORM_PLUGIN_PATH")};
    const std::string paths = value("QT_PLUGIN_PATH");
    for (std::size_t start = 0; start <= paths.size();) {
        const std::size_t end = std::min(paths.find(':', start), paths.size());
        if (end > start)
            folders.push_back(paths.substr(start, end - start) + "/platforms");
        start = end + 1;
    }
    folders.push_back(m_facts.qtPluginsFolder + "/platforms");
    folders.erase(std::remove(folders.begin(), folders.end(), std::string()), folders.end());
    return folders;
}

std::optional<bool> Chooser::hasPlatformPlugin(const std::string &name)
{
    for (const std::string &folder : pluginFolders()) {
        const auto read = m_facts.platformPlugins.find(folder);
        if (read == m_facts.platformPlugins.end()) {
            m_asked = {Kind::PlatformPlugins, folder};
            return std::nullopt;
        }
        for (const std::string &key : read->second)
            if (lowerCase(key) == lowerCase(name))
                return true;
    }
    return false;
}

std::optional<bool> Chooser::answered(const std::map<std::string, bool> &answers, Kind kind,
                                      const std::string &subject)
{
    const auto found = answers.find(subject);
    if (found != answers.end())
        return found->second;
    m_asked = {kind, subject};
    return std::nullopt;
}

std::optional<bool> Chooser::canUseWayland(const std::string &plugin)
{
    const std::optional<bool> installed = hasPlatformPlugin(plugin);
    if (!installed)
        return std::nullopt;
    if (!*installed) {
        m_reason = "Qt's Wayland plugin is missing (install qt6-wayland)";
        return false;
    }
    if (variable("WAYLAND_SOCKET"))
        return true; // a connection handed over by whoever started the program
    // As the Wayland client library finds its compositor: a name is a socket
    // in the runtime folder, a path is the socket itself.
    const std::string name = value("WAYLAND_DISPLAY").empty() ? "wayland-0" : value("WAYLAND_DISPLAY");
    std::string path = name;
    if (name.front() != '/') {
        const std::string runtime = value("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            m_reason = "cannot reach Wayland display \"" + name + "\": XDG_RUNTIME_DIR is not set";
            return false;
        }
        path = runtime + '/' + name;
    }
    const std::optional<bool> answers = answered(m_facts.waylandSockets, Kind::WaylandSocket, path);
    if (answers && !*answers)
        m_reason = "cannot reach Wayland display \"" + name + "\"";
    return answers;
}

DisplayChoice Chooser::choose()
{
    const std::string platform = value("QT_QPA_PLATFORM");
    // Qt reads the plugin's name without its options, in any case.
    const std::string plugin = lowerCase(platform.substr(0, platform.find(':')));
    const bool x11 = plugin == "xcb";
    const bool wayland = plugin.rfind("wayland", 0) == 0;
    if (!platform.empty() && (platform.find(';') != std::string::npos || !(x11 || wayland)))
        return open(); // another platform plugin, or Qt's own choice among several, decides for itself
    const bool waylandFirst = platform.empty()
        ? variable("WAYLAND_DISPLAY") || value("XDG_SESSION_TYPE") == "wayland"
        : wayland;
    std::string fallback;
    if (waylandFirst) {
        const std::optional<bool> usable = canUseWayland(platform.empty() ? "wayland" : plugin);
        if (!usable)
            return ask();
        if (*usable)
            return open();
        if (!platform.empty() || value("DISPLAY").empty())
            return fail(m_reason);
        fallback = "xcb";
    }
    const std::string display = value("DISPLAY");
    if (display.empty())
        return fail("no display to open: DISPLAY is not set");
    const std::optional<bool> answers = answered(m_facts.xDisplays, Kind::XDisplay, display);
    if (!answers)
        return ask();
    if (!*answers)
        return fail("cannot open display \"" + display + "\"");
    return open(fallback);
}

} // namespace

DisplayChoice chooseDisplay(const DisplayFacts &facts)
{
    return Chooser(facts).choose();
}

std::string DisplayChoice::failureLine(std::string_view program, std::string_view invokedAs) const
{
    std::string line(program);
    line += ": ";
    line += reason;
    line += "; run it on a desktop, or without one as: xvfb-run ";
    line += invokedAs;
    line += '\n';
    return line;
}

} // namespace toolkit
