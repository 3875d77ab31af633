// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop's settings manager as GNOME's or Xfce's is to its programs, for
// one setting: it owns the selection _XSETTINGS_S0 and keeps Net/ThemeName
// in its window's _XSETTINGS_SETTINGS property (the XSETTINGS protocol),
// then prints "ready" and stays until it is ended.
//
//   e2e_xsettings_manager THEME

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Little-endian fields, each string padded to four bytes.
void card(std::string &out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}
void padded(std::string &out, const std::string &text)
{
    out += text;
    out.append((4 - text.size() % 4) % 4, '\0');
}

std::string themeProperty(const std::string &theme)
{
    std::string out(1, '\0'); // least significant byte first
    out.append(3, '\0');
    card(out, 1, 4); // serial
    card(out, 1, 4); // one setting
    const std::string name = "Net/ThemeName";
    out += char(1); // a string
    out += '\0';
    card(out, std::uint32_t(name.size()), 2);
    padded(out, name);
    card(out, 1, 4); // serial of its last change
    card(out, std::uint32_t(theme.size()), 4);
    padded(out, theme);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s THEME\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t settings = internAtom(connection, "_XSETTINGS_SETTINGS");
    const std::string property = themeProperty(argv[1]);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, settings, settings, 8, property.size(),
                        property.data());
    xcb_set_selection_owner(connection, window, internAtom(connection, "_XSETTINGS_S0"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    xcb_get_input_focus_reply_t *sync = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    std::free(sync);
    std::printf("ready\n");
    std::fflush(stdout);
    // Stays the owner until it is ended or the server goes away.
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
