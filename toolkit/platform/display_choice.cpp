// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/display_choice.h"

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
    // Without a platform named, as Qt chooses one.
    DisplayChoice chooseUnnamed();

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
    // Whether the X display set answers; false, with the reason, where none is set.
    std::optional<bool> canUseX11();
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

std::optional<bool> Chooser::canUseX11()
{
    const std::string display = value("DISPLAY");
    if (display.empty()) {
        m_reason = "no display to open: DISPLAY is not set";
        return false;
    }
    const std::optional<bool> answers = answered(m_facts.xDisplays, Kind::XDisplay, display);
    if (answers && !*answers)
        m_reason = "cannot open display \"" + display + "\"";
    return answers;
}

DisplayChoice Chooser::choose()
{
    const std::string platform = value("QT_QPA_PLATFORM");
    if (platform.empty())
        return chooseUnnamed();
    // One platform, or a list that Qt tries in its order; each with options
    // after a colon. Qt reads a plugin's name in any case.
    std::vector<std::string> entries;
    for (std::size_t start = 0; start <= platform.size();) {
        const std::size_t end = std::min(platform.find(';', start), platform.size());
        if (end > start)
            entries.push_back(platform.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string> plugins;
    for (const std::string &entry : entries) {
        plugins.push_back(lowerCase(entry.substr(0, entry.find(':'))));
        if (plugins.back() != "xcb" && plugins.back().rfind("wayland", 0) != 0)
            return open(); // another platform plugin decides for itself
    }
    // The first of them that can serve is the one Qt settles on; it is named
    // alone, so that Qt does not warn about those before it.
    std::string reasons;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<bool> usable = plugins[i] == "xcb" ? canUseX11() : canUseWayland(plugins[i]);
        if (!usable)
            return ask();
        if (*usable)
            return open(entries.size() == 1 ? std::string() : entries[i]);
        reasons += (reasons.empty() ? "" : "; ") + m_reason;
    }
    return fail(reasons.empty() ? "no display to open: QT_QPA_PLATFORM names none" : reasons);
}

DisplayChoice Chooser::chooseUnnamed()
{
    // Wayland first in a Wayland session, X11 after it where a display is set.
    if (variable("WAYLAND_DISPLAY") || value("XDG_SESSION_TYPE") == "wayland") {
        const std::optional<bool> usable = canUseWayland("wayland");
        if (!usable)
            return ask();
        if (*usable)
            return open();
        if (value("DISPLAY").empty())
            return fail(m_reason);
        const std::optional<bool> x11 = canUseX11();
        if (!x11)
            return ask();
        return *x11 ? open("xcb") : fail(m_reason);
    }
    const std::optional<bool> x11 = canUseX11();
    if (!x11)
        return ask();
    return *x11 ? open() : fail(m_reason);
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
