// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's language. It has no state of its own: it is whichever of "En"
// and "Ru" is selected. Every text that follows it is in one table: the six
// captions the language handlers set (form1_language.cpp) and the names and
// menu entries the desktop companion adds. Qt's own texts (the standard
// menus of the edit fields and the scroll bar) follow it too, and they are
// process-wide. What follows the language beyond the six captions takes one
// path, followLanguage, once the window is built and after each switch.

#include "formula/formula_text.h"

class TForm1;

enum class WindowLanguage { English, Russian };

// The texts of one language. The six captions are those the language
// handlers set; at start the window shows its stored captions instead, which
// differ from the Russian ones in three places.
struct WindowTexts {
    const char16_t *title;      // Label1
    const char16_t *definition; // Button1
    const char16_t *finiteSums; // Button2
    const char16_t *solver;     // Button3
    const char16_t *start;      // Button4
    const char16_t *caption;    // the window's

    // What the desktop adds: names of the controls that show no caption of
    // their own, and the entries of the formula's copy menu.
    const char16_t *note;           // Memo1
    // Button3's description, which a screen reader says with the button: what
    // the note shows; null for the note's own lines, which are Russian.
    const char16_t *noteText;
    const char16_t *numeratorShift; // ScrollBar2
    const char16_t *definitionPage; // Image1
    const char16_t *finiteSumsPage; // Image2
    const char16_t *formulaArea;    // Image3
    const char16_t *copyFormula;
    const char16_t *copyLatex;
    const char16_t *copyReduced;
    // Before the formula in lowest terms, where a screen reader says both.
    const char16_t *lowestTerms;
    // What a screen reader hears after each copy, before the formula copied,
    // and after a copy key with no formula on display.
    const char16_t *copiedFormula;
    const char16_t *copiedLatex;
    const char16_t *copiedReduced;
    const char16_t *nothingToCopy;
    // The words a screen reader hears a formula in.
    formula::SpokenWords spoken;
};

const WindowTexts &textsIn(WindowLanguage language);

// The language of the selected radio button.
WindowLanguage languageOf(const TForm1 &form);

// Puts Qt's own texts and the desktop companion's names in a language: the
// window calls it once built, in the language it is stored with, and each
// language handler after its six captions.
void followLanguage(TForm1 &form, WindowLanguage language);
