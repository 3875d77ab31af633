// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's icon from a PNG file and its renderings at two and three times
// the pixels beside it ("@2x", "@3x" before the extension). A screen of d
// device pixels per layout pixel is given the icon at its own pixels: from
// the smallest rendering at least as dense, reduced by area averaging where
// the densities differ, never enlarged but where no rendering is dense
// enough. Nothing is decoded until the icon is first shown, and then only
// the one rendering that screen uses.

#include <QIcon>

namespace toolkit {

QIcon iconFromFile(const QString &path);

} // namespace toolkit
