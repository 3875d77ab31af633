// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up timing, built only into the start-up benchmark's own windows (the
// program's window and the baselines): it reports on stderr, as one line
// "first-frame-ms <n>", how many milliseconds passed from the start of its
// process to the first frame of its window reaching the display, and then
// quits with status 0.

namespace startup_probe {

// Call once the application object exists and before the window is shown.
void Install();

} // namespace startup_probe
