// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's stored description says, for the code that must return a
// component to it.

#include <QRect>

// The stored place and size of a component, by name.
QRect storedBounds(const char *name);
