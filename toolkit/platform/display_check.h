// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display check at start: reads the environment, answers each question
// the choice of a display asks (display_choice.h) by looking, and acts on the
// answer. Call it before the application is made.

#include "toolkit/platform/display_choice.h"

namespace toolkit {

// Finds which display the program can open. Where the choice names a
// platform, QT_QPA_PLATFORM is set to it for Qt; where it fails, nothing is
// changed and the caller says why and ends. An X server that answered is
// kept connected until ReleaseDisplayCheck: an X server whose last client
// leaves resets itself, and Qt would find it gone.
DisplayChoice CheckDisplay();

// Ends what CheckDisplay kept: call it once Qt has its own connection.
void ReleaseDisplayCheck();

} // namespace toolkit
