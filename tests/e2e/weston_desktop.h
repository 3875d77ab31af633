/* SPDX-FileCopyrightText: 2026 The zelvar developers
 * SPDX-License-Identifier: GPL-3.0-or-later */
/* libweston with its desktop-surface API. Up to Weston 11 that API is a
 * library of its own, libweston-desktop; from Weston 12 on it is part of
 * libweston, under another header. */
#pragma once

#include <libweston/libweston.h>
#include <libweston/version.h>

#if WESTON_VERSION_MAJOR >= 12
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif
