// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_companion.h"

#include "app/form1.h"
#include "app/form1_language.h"

#include "formula/formula_text.h"
#include "toolkit/clipboard.h"
#include "toolkit/popup_menu.h"

namespace {
const QString companionName = QStringLiteral("DesktopCompanion");
}

DesktopCompanion::DesktopCompanion(TForm1 *form)
    : toolkit::TComponent(form), m_form(form), m_formulaMenu(new toolkit::TPopupMenu(this))
{
    SetName(companionName);
    NameControls();

    toolkit::TMenuItem *copyText = m_formulaMenu->Add(QString());
    copyText->OnClick = [this](toolkit::TObject *) { CopyShown(m_formulaText); };
    // Nothing to copy before the first formula.
    copyText->SetEnabled(false);
    copyText->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_formulaMenu->Add(QString())->OnClick = [this](toolkit::TObject *) { CopyShown(m_formulaLatex); };
    m_formulaMenu->Add(QString())->OnClick = [this](toolkit::TObject *) { CopyShown(m_reducedFormulaText); };
    m_formulaMenu->OnPopup = [this](toolkit::TObject *) { FormulaMenuPopup(); };
}

DesktopCompanion *DesktopCompanion::Of(const TForm1 *form)
{
    return dynamic_cast<DesktopCompanion *>(form->FindComponent(companionName));
}

void DesktopCompanion::NameControls()
{
    for (int field = 1; field <= formula::MaxSize; ++field)
        m_form->PartialSumField(field)->SetAccessibleName(QStringLiteral("S(%1)").arg(field));
    m_form->Edit21->SetAccessibleName(m_form->Label22->Caption());
    m_form->Memo1->SetAccessibleName(QStringLiteral("Подсказка"));
    m_form->ScrollBar2->SetAccessibleName(QStringLiteral("Сдвиг числителя"));
    m_form->Image1->SetAccessibleName(QStringLiteral("Определение"));
    m_form->Image2->SetAccessibleName(QStringLiteral("Некоторые конечные суммы"));
    m_form->Image3->SetAccessibleName(QStringLiteral("Формула частичной суммы"));
    m_form->Image4->SetAccessibleName(QStringLiteral("www.zelvar.example"));
}

void DesktopCompanion::FormulaDrawn(const formula::Solution &solution)
{
    m_formulaText = QString::fromStdString(
        formula::formulaPlainText(solution.termCount, solution.numerators, solution.denominator));
    m_formulaLatex =
        QString::fromStdString(formula::formulaLatex(solution.termCount, solution.numerators, solution.denominator));
    m_reducedFormulaText = QString::fromStdString(
        formula::reducedFormulaPlainText(solution.termCount, solution.numerators, solution.denominator));
    m_form->Image3->SetAccessibleDescription(m_formulaText);
    // Before the first formula the empty area lies over the definition
    // picture, and a right click there opens nothing.
    m_form->Image3->SetPopupMenu(m_formulaMenu);
    m_formulaMenu->Items()[0]->SetEnabled(true);
}

void DesktopCompanion::CopyShown(const QString &text) const
{
    // The key works anywhere in the window; once a topic button or a new
    // order has hidden the formula area, there is no formula on display.
    if (m_form->Image3->Visible())
        toolkit::Clipboard()->SetAsText(text);
}

void DesktopCompanion::FormulaMenuPopup()
{
    const bool english = languageOf(*m_form) == WindowLanguage::English;
    const auto &items = m_formulaMenu->Items();
    items[0]->SetCaption(english ? QStringLiteral("Copy formula") : QStringLiteral("Копировать формулу"));
    items[1]->SetCaption(english ? QStringLiteral("Copy as LaTeX") : QStringLiteral("Копировать как LaTeX"));
    items[2]->SetCaption(english ? QStringLiteral("Copy reduced formula")
                                 : QStringLiteral("Копировать сокращённую формулу"));
}
