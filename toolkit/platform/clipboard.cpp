// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace toolkit {

// Reads and writes the desktop clipboard through Qt, keeping no copy: callers of Clipboard() share
// one object without state, and a QGuiApplication must exist.
QString TClipboard::AsText() const
{
    return QGuiApplication::clipboard()->text();
}

void TClipboard::SetAsText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

TClipboard *Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}

} // namespace toolkit
