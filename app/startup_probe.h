#pragma once
// Start-up timing. With ZELVAR_STARTUP_PROBE=1 in the environment the program
// reports on stderr, as one line "first-frame-ms <n>", how many milliseconds
// passed from the start of its process to the first frame of its window
// reaching the display, and then quits with status 0. Without it nothing is
// installed. The start-up benchmark's baseline window uses the same code.

namespace startup_probe {

// Call once the application object exists and before the window is shown.
void InstallIfRequested();

} // namespace startup_probe
