// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's language. It has no state of its own: it is whichever of "En"
// and "Ru" is selected. The six captions it switches are set by the language
// handlers (form1_language.cpp); Qt's own texts (the standard menus of the
// edit fields and the scroll bar) follow it, and they are process-wide.

class TForm1;

enum class WindowLanguage { English, Russian };

WindowLanguage languageOf(const TForm1 &form);

// Puts Qt's own texts in a language; the handlers call it after each switch.
void showQtTextsIn(WindowLanguage language);
// Puts Qt's own texts in the window's language: the program calls it once the
// window is built, since a window starts in the language it is stored with.
void followWindowLanguage(const TForm1 &form);
