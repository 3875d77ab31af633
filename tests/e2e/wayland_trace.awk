# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Wayland client asked of its first toplevel window, read from its
# protocol trace (WAYLAND_DEBUG=client). Prints four lines:
#
#   mapped | unmapped   the toplevel's surface had a buffer attached and
#                       committed after the compositor's first configure was
#                       acknowledged, entered an output, and a frame was drawn
#                       with it
#   APP-ID              its last set_app_id, empty if none
#   TITLE               its last set_title, empty if none
#   closed | open       whether the compositor asked it to close
#
# libwayland writes an object as "wl_surface@13" up to 1.22 and as
# "wl_surface#13" from 1.23 on, where each line may also name its event queue
# ("{Default Queue}"); both are read, objects taken as interface@id.
#
#   awk -f wayland_trace.awk TRACE

# The line with each object written interface@id; quoted strings (titles, app
# ids) are left as they are.
function objects_with_at(line,    parts, n, i, seg, out) {
    n = split(line, parts, "\"")
    out = ""
    for (i = 1; i <= n; i++) {
        seg = parts[i]
        if (i % 2 == 1)
            while (match(seg, /[A-Za-z0-9_]#[0-9]/))
                seg = substr(seg, 1, RSTART) "@" substr(seg, RSTART + 2)
        out = out (i > 1 ? "\"" : "") seg
    }
    return out
}

function id(s, kind) { match(s, kind "@[0-9]+"); return substr(s, RSTART, RLENGTH) }

function quoted(s) { sub(/^[^"]*"/, "", s); sub(/"\)$/, "", s); return s }

{ $0 = objects_with_at($0); request = index($0, " -> ") > 0 }

/ -> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
    s = $0; sub(/.*new id /, "", s); surface[id(s, "xdg_surface")] = id(s, "wl_surface")
}
/ -> xdg_surface@[0-9]+\.get_toplevel\(/ && !top {
    xdg = id($0, "xdg_surface"); top = id($0, "xdg_toplevel"); wl = surface[xdg]
}
top && index($0, " -> " top ".set_app_id(\"") { app = quoted($0) }
top && index($0, " -> " top ".set_title(\"") { title = quoted($0) }
top && index($0, " -> " xdg ".ack_configure(") { acked = 1 }
acked && index($0, " -> " wl ".attach(wl_buffer@") { attached = 1 }
attached && index($0, " -> " wl ".commit()") { committed = 1 }
top && index($0, " -> " wl ".frame(new id wl_callback@") { frame[id($0, "wl_callback")] = 1 }
committed && !request && index($0, wl ".enter(wl_output@") { entered = 1 }
committed && !request && index($0, ".done(") && (id($0, "wl_callback") in frame) { shown = 1 }
top && !request && index($0, top ".close()") { closed = 1 }

END { printf "%s\n%s\n%s\n%s\n", entered && shown ? "mapped" : "unmapped", app, title, closed ? "closed" : "open" }
