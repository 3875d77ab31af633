// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's clipboard, as plain text.

#include <QString>

namespace toolkit {

class TClipboard {
public:
    QString AsText() const;
    void SetAsText(const QString &text);
};

TClipboard *Clipboard();

} // namespace toolkit
