// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* A Weston module for the real-window tests: on the signal SIGRTMIN + 3
 * (the shell's RTMIN+3) it asks every window on the desktop to close, as the
 * close button of its title bar would. Weston on its own offers no way to do
 * that from outside. No release of Weston acts on that signal itself; it
 * handles SIGUSR1 (Xwayland's word that it is ready), and Weston 14 quits
 * on SIGUSR2.
 *
 *   weston --modules=/path/to/weston_close_all.so ...
 */
#include "weston_desktop.h"

#include <signal.h>

static int close_all(int signal_number, void *data)
{
    (void)signal_number;
    struct weston_compositor *compositor = data;
    struct weston_layer *layer;
    struct weston_view *view;
    /* The shell puts a window's view into a layer as it maps it; the
     * compositor's own view list catches up only at the next repaint. */
    wl_list_for_each(layer, &compositor->layer_list, link)
    {
        wl_list_for_each(view, &layer->view_list.link, layer_link.link)
        {
            if (weston_surface_is_desktop_surface(view->surface))
                weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
        }
    }
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    (void)argc;
    (void)argv;
    struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_signal(loop, SIGRTMIN + 3, close_all, compositor) ? 0 : -1;
}
