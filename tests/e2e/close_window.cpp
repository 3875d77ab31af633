// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a top-level window to close the way a window manager's close button
// does: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. The window
// must list WM_DELETE_WINDOW among its protocols; a manager would otherwise
// kill the client, which is not what is being tested.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Turns a window id from the command line into one close request and tells by the exit status how
// far it got. main looks up two atoms, checks that the window's list under the first contains the
// second, and only then sends the event. Each step waits for the server's answer before the next
// one starts. Status 2 means wrong usage and 1 a failed step; 0 means that the send raised no
// error, not that the window has closed.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool listsProtocol(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t wanted)
{
    // Reads at most 64 atoms and leaves the property in place. An invalid window gives a null
    // reply, which ends as false.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, protocols, XCB_ATOM_ATOM, 0, 64), nullptr);
    bool found = false;
    // A property that does not exist is answered with format 0, so it has no atoms to read.
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The length is in bytes: 8 bytes are 2 atoms.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i)
            found = found || atoms[i] == wanted;
    }
    // The atoms lie inside the reply, so it is freed only after the search.
    std::free(reply);
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    // Base 0 takes both decimal ids and hexadecimal ones with 0x.
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const xcb_atom_t protocols = internAtom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = internAtom(connection, "WM_DELETE_WINDOW");
    if (!listsProtocol(connection, window, protocols, deleteWindow)) {
        std::fprintf(stderr, "%s: window 0x%x does not take WM_DELETE_WINDOW\n", argv[0], window);
        xcb_disconnect(connection);
        return 1;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // The checked form waits for the server's verdict, so the request has been processed before
    // the disconnect. With an empty event mask the event goes to the client that created the
    // window.
    xcb_generic_error_t *error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char *>(&event)));
    const bool sent = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    if (!sent)
        std::fprintf(stderr, "%s: sending to window 0x%x failed\n", argv[0], window);
    return sent ? 0 : 1;
}
