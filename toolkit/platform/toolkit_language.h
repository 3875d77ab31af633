// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the toolkit's own texts: the standard menus of edit fields
// and scroll bars, and whatever else Qt writes itself. The program's own
// captions are its business; these follow whichever language it shows.

#include <QString>

namespace toolkit {

// Switches Qt's own texts to a language given by its locale name ("ru").
// English is Qt's own and needs no catalogue; any other language loads
// qtbase_<language>.qm from Qt's translations folder, or from the folder
// given. Where that catalogue cannot be loaded the texts fall back to English
// and false is returned; nothing else changes.
bool SetToolkitLanguage(const QString &language);
bool SetToolkitLanguage(const QString &language, const QString &translationsFolder);

} // namespace toolkit
