// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An early end for a deadlock of Qt 6.4's Wayland client as it disconnects
// from the compositor (see wayland_exit_guard.cpp). Where Qt no longer
// deadlocks there, this file goes, and the application disconnects as on
// every other platform.

#include <functional>

namespace toolkit {

// Whether the application runs on Wayland, where the guard is needed.
bool OnWayland();

// Runs `disconnect`, which ends Qt's application; should it deadlock, the
// process ends there with `status`, after the leak check that a sanitizer
// build makes at exit. Destroy everything of the program's own before: the
// end leaves nothing else to destroy it.
void DisconnectOrEnd(const std::function<void()> &disconnect, int status);

} // namespace toolkit
