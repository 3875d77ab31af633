// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Binds one handler by a name set when compiling, as the window's stored
// description binds them; the test of handler names compiles it with a
// right name and with wrong ones.

#include "app/form1_handlers.h"

constexpr form1_handlers::HANDLER_KIND bound = HANDLER_NAME;
