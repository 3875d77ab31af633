// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's whole run: check for a display, make the application, create
// the window and run the event loop until it is closed. The start-up
// benchmark runs the same with its probe, given as `beforeWindow`.

int runProgram(int argc, char **argv, void (*beforeWindow)() = nullptr);
