// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/display_check.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace toolkit {
namespace {

// The connection that answered, kept until Qt has its own.
xcb_connection_t *probeConnection = nullptr;

DisplayFacts environmentFacts()
{
    DisplayFacts facts;
    // A variable that is set but empty is stored as an empty string and an unset one is left out,
    // since the choice tells the two apart.
    for (const std::string_view name : DisplayVariables) {
        if (const char *value = std::getenv(std::string(name).c_str()))
            facts.environment.emplace(name, value);
    }
    facts.qtPluginsFolder = QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath)).toStdString();
    return facts;
}

// Only the plugins' metadata is read, as Qt itself reads it before it loads
// one.
std::vector<std::string> platformPluginKeys(const std::string &folder)
{
    std::vector<std::string> keys;
    // A missing folder lists no files, so it yields no keys yet still counts as read.
    for (const QFileInfo &file : QDir(QFile::decodeName(QByteArray::fromStdString(folder))).entryInfoList(QDir::Files)) {
        const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
        for (const auto &key : metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray())
            keys.push_back(key.toString().toStdString());
    }
    return keys;
}

bool waylandAnswers(const std::string &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero that the zeroed address supplies: with a
    // 108-byte sun_path, 107 characters fit and 108 are refused.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

bool xAnswers(const std::string &display)
{
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect reports failure through the connection's error state, and a failed connection
    // must still be disconnected to free it.
    const bool ok = connection && xcb_connection_has_error(connection) == 0;
    // Only the first connection that answers is kept; ownership passes to probeConnection until
    // ReleaseDisplayCheck.
    if (ok && !probeConnection)
        probeConnection = connection;
    else if (connection)
        xcb_disconnect(connection);
    return ok;
}

// Stores the result under the very subject asked, a negative one too: chooseDisplay looks it up by
// that key, and without an entry would ask the same question forever.
void answer(const DisplayQuestion &question, DisplayFacts &facts)
{
    switch (question.kind) {
    case DisplayQuestion::Kind::PlatformPlugins:
        facts.platformPlugins[question.subject] = platformPluginKeys(question.subject);
        break;
    case DisplayQuestion::Kind::WaylandSocket:
        facts.waylandSockets[question.subject] = waylandAnswers(question.subject);
        break;
    case DisplayQuestion::Kind::XDisplay:
        facts.xDisplays[question.subject] = xAnswers(question.subject);
        break;
    }
}

} // namespace

DisplayChoice CheckDisplay()
{
    DisplayFacts facts = environmentFacts();
    DisplayChoice choice = chooseDisplay(facts);
    // With only DISPLAY=:0 set, the first pass asks about :0; once that is answered true, the
    // second returns Open with no platform, and the loop ends.
    for (; choice.step == DisplayChoice::Step::Ask; choice = chooseDisplay(facts))
        answer(choice.question, facts);
    if (choice.step == DisplayChoice::Step::Open && !choice.platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platform));
    return choice;
}

void ReleaseDisplayCheck()
{
    // Null where no X server answered; clearing it makes a repeated call do nothing.
    if (probeConnection) {
        xcb_disconnect(probeConnection);
        probeConnection = nullptr;
    }
}

} // namespace toolkit
