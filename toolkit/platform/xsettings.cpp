// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/xsettings.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace toolkit {
namespace {

// Reads the property's fields in the byte order its first byte names.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    // Must be set before the first field wider than one byte is read; a single byte reads the same
    // either way.
    bool mostSignificantFirst = false;

    // Reads an unsigned number of `size` bytes, at most four, and moves past it. Where too few
    // bytes remain, it returns nothing and stays in place.
    std::optional<std::uint32_t> card(int size)
    {
        if (m_at + size > m_bytes.size())
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            // Takes the most significant byte first in either order: the bytes 01 02 give 258 when
            // that flag is set, and 513 when it is not.
            const auto byte = std::uint8_t(m_bytes[m_at + (mostSignificantFirst ? i : size - 1 - i)]);
            value = (value << 8) | byte;
        }
        m_at += size;
        return value;
    }
    // `length` bytes, then the padding to the next multiple of four.
    std::optional<std::string_view> padded(std::uint32_t length)
    {
        // A length of 13 takes 16 bytes, one of 12 takes just 12. Widening before the addition
        // keeps a length near the 32-bit limit from wrapping where size_t is 64 bits.
        const std::size_t total = (std::size_t(length) + 3) / 4 * 4;
        // m_at never passes the end, so this subtraction cannot wrap, as adding a huge total to
        // m_at could.
        if (total > m_bytes.size() - m_at)
            return std::nullopt;
        const std::string_view text = m_bytes.substr(m_at, length);
        m_at += total;
        return text;
    }
    bool skip(std::size_t count)
    {
        if (count > m_bytes.size() - m_at)
            return false;
        m_at += count;
        return true;
    }

private:
    // Not owned: the bytes must outlive the reader and the views that padded() returns.
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

enum SettingType : std::uint32_t { Integer = 0, String = 1, Color = 2 };

} // namespace

// Settings vary in length and have no index, so each one is read to its end to find where the next
// starts. A field that cannot be read ends the search with an empty result.
std::string xsettingsString(std::string_view property, std::string_view name)
{
    Reader reader(property);
    const std::optional<std::uint32_t> order = reader.card(1);
    if (!order || *order > 1)
        return {};
    reader.mostSignificantFirst = *order == 1;
    // Three unused bytes and the property's serial number come before the count.
    if (!reader.skip(3) || !reader.card(4))
        return {};
    const std::optional<std::uint32_t> count = reader.card(4);
    if (!count)
        return {};
    // A count larger than the data holds does no harm to the loop: each round consumes bytes, so a
    // read soon fails and returns.
    for (std::uint32_t setting = 0; setting < *count; ++setting) {
        const std::optional<std::uint32_t> type = reader.card(1);
        if (!type || !reader.skip(1))
            return {};
        const std::optional<std::uint32_t> nameLength = reader.card(2);
        const std::optional<std::string_view> settingName = nameLength ? reader.padded(*nameLength) : std::nullopt;
        // The four bytes after the name are the serial of the setting's last change, which is not
        // needed here.
        if (!settingName || !reader.card(4))
            return {};
        switch (*type) {
        case Integer:
            if (!reader.skip(4))
                return {};
            break;
        case String: {
            const std::optional<std::uint32_t> length = reader.card(4);
            const std::optional<std::string_view> value = length ? reader.padded(*length) : std::nullopt;
            if (!value)
                return {};
            if (*settingName == name)
                return std::string(*value);
            break;
        }
        case Color:
            // Four colour channels of two bytes each.
            if (!reader.skip(8))
                return {};
            break;
        // The length of an unknown type's value is unknown too, so the next setting cannot be
        // found.
        default:
            return {};
        }
    }
    return {};
}

std::string desktopGtkTheme()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    int screen = 0;
    char *host = nullptr;
    int display = 0;
    // A null name means the DISPLAY variable: ":0.1" gives screen 1. The host is allocated only on
    // success, and a failure leaves screen 0.
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    // Waits for the server's answer; XCB allocates replies with malloc, hence std::free.
    const auto atom = [connection](const std::string &name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t selection = atom("_XSETTINGS_S" + std::to_string(screen));
    const xcb_atom_t settings = atom("_XSETTINGS_SETTINGS");
    if (selection == XCB_ATOM_NONE || settings == XCB_ATOM_NONE)
        return {};
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr),
        &std::free);
    // A selection without an owner means that no settings manager is running.
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return {};
    // The whole property: a desktop's settings take a few kilobytes.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> value(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, owner->owner, settings, settings, 0, 1 << 20),
                               nullptr),
        &std::free);
    // Format 8 means a property of single bytes; one that does not exist reports format 0.
    if (!value || value->format != 8)
        return {};
    const std::string_view bytes(static_cast<const char *>(xcb_get_property_value(value.get())),
                                 std::size_t(xcb_get_property_value_length(value.get())));
    return xsettingsString(bytes, "Net/ThemeName");
}

} // namespace toolkit
