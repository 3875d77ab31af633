// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DesktopCompanion: what the Linux desktop adds to the handbook window beside
// its stored components. It names the controls for assistive technologies in
// the window's language, ties each field to the label in front of it, gives
// «Для продвинутых» the hover note's text as its description (the note shows
// for the mouse alone: focus leaves its state as it is, so the hover note
// keeps its timing), gives the two text pages their text, keeps the formula
// on display as text (read
// out from the formula area, and said to a screen reader as it is drawn),
// and gives the formula area a context menu that copies it, as drawn, as
// LaTeX or in lowest terms. For keyboard users, since the area takes no
// focus, each entry also has a key, and the keyboard's menu key on a button,
// a radio button or the scroll bar opens the menu at the area. The window
// owns it and creates it after its stored components; the window tells it
// of its language, once built and after each switch, and of each drawn
// formula.

#include "app/form1_language.h"

#include "formula/solver.h"
#include "toolkit/component.h"

#include <QString>

#include <cstddef>

class TForm1;

namespace toolkit {
class TPopupMenu;
}

class DesktopCompanion : public toolkit::TComponent {
public:
    explicit DesktopCompanion(TForm1 *form);

    // The companion of a window, found among the components it owns; a
    // window without one stops the program, in every build type.
    static DesktopCompanion *Of(const TForm1 *form);

    // A solve has drawn this formula into the formula area.
    void FormulaDrawn(const formula::Solution &solution);

    // The window's language is now this one: names the controls that show
    // no caption of their own and the copy menu's entries in it, and says
    // what follows in it.
    void FollowLanguage(WindowLanguage language);

private:
    // Ties each partial-sum field and the order field to its label.
    void LabelFields();
    void BindKeyboardMenu();
    // The formula on display as a screen reader hears it, in the window's
    // language: as drawn, and with lowest terms where that differs.
    QString SpokenFormula() const;
    QString SpokenFormulaWithLowestTerms() const;
    // Puts the formula on display on the clipboard as an entry of the copy
    // menu (by its place) copies it, and tells a screen reader what it copied.
    void CopyShown(std::size_t entry) const;

    TForm1 *m_form;
    WindowLanguage m_language = WindowLanguage::Russian;
    // The formula on display, which a screen reader hears in words.
    formula::Solution m_solution;
    bool m_formulaDrawn = false;
    toolkit::TPopupMenu *m_formulaMenu;
};
