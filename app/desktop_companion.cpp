// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_companion.h"

#include "app/form1.h"

#include "formula/formula_text.h"
#include "toolkit/platform/clipboard.h"
#include "toolkit/popup_menu.h"

#include <iterator>
#include <string>

namespace {

const QString companionName = QStringLiteral("DesktopCompanion");

// The copy menu's entries, in their order: what each puts on the clipboard of
// the formula on display, its key (with Ctrl+Shift), its caption, and what a
// screen reader hears once it has copied: that it copied, and the formula it
// copied in words.
struct CopyEntry {
    std::string (*text)(const formula::Solution &solution);
    Qt::Key key;
    const char16_t *WindowTexts::*caption;
    const char16_t *WindowTexts::*copied;
    std::string (*spoken)(const formula::Solution &solution, const formula::SpokenWords &words);
};
constexpr CopyEntry copyEntries[] = {
    {formula::formulaPlainText, Qt::Key_C, &WindowTexts::copyFormula, &WindowTexts::copiedFormula,
     formula::formulaSpokenText},
    {formula::formulaLatex, Qt::Key_L, &WindowTexts::copyLatex, &WindowTexts::copiedLatex, formula::formulaSpokenText},
    {formula::reducedFormulaPlainText, Qt::Key_R, &WindowTexts::copyReduced, &WindowTexts::copiedReduced,
     formula::reducedFormulaSpokenText},
};

} // namespace

DesktopCompanion::DesktopCompanion(TForm1 *form)
    : toolkit::TComponent(form), m_form(form), m_formulaMenu(new toolkit::TPopupMenu(this))
{
    SetName(companionName);
    // The menu opens only over a formula on display; its keys work at any
    // time, and say so where there is nothing to copy.
    for (std::size_t entry = 0; entry < std::size(copyEntries); ++entry) {
        toolkit::TMenuItem *item = m_formulaMenu->Add(QString());
        item->OnClick = [this, entry](toolkit::TObject *) { CopyShown(entry); };
        item->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | copyEntries[entry].key));
    }
    BindKeyboardMenu();
    LabelFields();
    m_form->Image1->SetAccessibleDescriptionFrom(QStringLiteral(":/definition.txt"));
    m_form->Image2->SetAccessibleDescriptionFrom(QStringLiteral(":/finite_sums.txt"));
}

DesktopCompanion *DesktopCompanion::Of(const TForm1 *form)
{
    auto *companion = dynamic_cast<DesktopCompanion *>(form->FindComponent(companionName));
    if (!companion)
        qFatal("TForm1 %s has no DesktopCompanion", qPrintable(form->Name()));
    return companion;
}

void DesktopCompanion::FollowLanguage(WindowLanguage language)
{
    m_language = language;
    const WindowTexts &texts = textsIn(language);
    // A screen reader names a field by its label: the row labels read as the
    // sums their fields hold, "S(3)" rather than a bare "3".
    for (int field = 1; field <= formula::MaxSize; ++field) {
        const QString sum = QStringLiteral("S(%1)").arg(field);
        m_form->PartialSumField(field)->SetAccessibleName(sum);
        m_form->PartialSumLabel(field)->SetAccessibleName(sum);
    }
    m_form->Edit21->SetAccessibleName(m_form->Label22->Caption());
    m_form->Memo1->SetAccessibleName(QString::fromUtf16(texts.note));
    // The note shows only under the mouse: with the keyboard or a screen
    // reader the button it belongs to tells it.
    m_form->Button3->SetAccessibleDescription(
        texts.noteText ? QString::fromUtf16(texts.noteText) : m_form->Memo1->Lines().join(' ').simplified());
    m_form->ScrollBar2->SetAccessibleName(QString::fromUtf16(texts.numeratorShift));
    m_form->Image1->SetAccessibleName(QString::fromUtf16(texts.definitionPage));
    m_form->Image2->SetAccessibleName(QString::fromUtf16(texts.finiteSumsPage));
    m_form->Image3->SetAccessibleName(QString::fromUtf16(texts.formulaArea));
    m_form->Image4->SetAccessibleName(QStringLiteral("www.zelvar.example"));
    if (m_formulaDrawn)
        m_form->Image3->SetAccessibleDescription(SpokenFormula());
    const auto &items = m_formulaMenu->Items();
    for (std::size_t entry = 0; entry < std::size(copyEntries); ++entry)
        items[entry]->SetCaption(QString::fromUtf16(texts.*copyEntries[entry].caption));
}

void DesktopCompanion::LabelFields()
{
    for (int field = 1; field <= formula::MaxSize; ++field)
        m_form->PartialSumLabel(field)->SetLabelFor(m_form->PartialSumField(field));
    m_form->Label22->SetLabelFor(m_form->Edit21);
}

void DesktopCompanion::FormulaDrawn(const formula::Solution &solution)
{
    m_solution = solution;
    m_formulaDrawn = true;
    m_form->Image3->SetAccessibleDescription(SpokenFormula());
    // The user stays on «пуск»: the result is told without moving there.
    m_form->Say(SpokenFormulaWithLowestTerms());
    // Before the first formula the empty area lies over the definition
    // picture, and a right click there opens nothing.
    m_form->Image3->SetPopupMenu(m_formulaMenu);
}

void DesktopCompanion::BindKeyboardMenu()
{
    // The formula area takes no focus, so the keyboard's menu key on the
    // controls that have no menu of their own (and on the scroll bar, which
    // pans the formula) opens the formula's; an edit field keeps its own.
    for (toolkit::TControl *control : m_form->Controls()) {
        auto *win = dynamic_cast<toolkit::TWinControl *>(control);
        if (!dynamic_cast<toolkit::TButton *>(control) && !dynamic_cast<toolkit::TRadioButton *>(control) &&
            !dynamic_cast<toolkit::TScrollBar *>(control))
            continue;
        win->OnContextPopup = [this](toolkit::TObject *, QPoint mousePos, bool &handled) {
            if (mousePos != QPoint(-1, -1))
                return;
            handled = true;
            // As the mouse's menu: only while a formula is on display.
            toolkit::TImage *area = m_form->Image3;
            if (area->Visible() && area->PopupMenu())
                area->PopupMenu()->Popup(area->ClientToScreen(QPoint(area->Width() / 2, area->Height() / 2)));
        };
    }
}

QString DesktopCompanion::SpokenFormula() const
{
    return QString::fromStdString(formula::formulaSpokenText(m_solution, textsIn(m_language).spoken));
}

QString DesktopCompanion::SpokenFormulaWithLowestTerms() const
{
    const WindowTexts &texts = textsIn(m_language);
    QString heard = SpokenFormula();
    if (formula::reducedFormulaPlainText(m_solution) != formula::formulaPlainText(m_solution))
        heard += QStringLiteral("; %1 %2").arg(QString::fromUtf16(texts.lowestTerms),
                                              QString::fromStdString(
                                                  formula::reducedFormulaSpokenText(m_solution, texts.spoken)));
    return heard;
}

void DesktopCompanion::CopyShown(std::size_t index) const
{
    const CopyEntry &entry = copyEntries[index];
    // The key works anywhere in the window; before the first formula, and
    // once a topic button or a new order has hidden the formula area, there
    // is no formula on display. Either way the user hears what happened, as
    // the result after «пуск», wherever the focus is.
    const WindowTexts &texts = textsIn(m_language);
    if (!m_formulaDrawn || !m_form->Image3->Visible()) {
        m_form->Say(QString::fromUtf16(texts.nothingToCopy));
        return;
    }
    toolkit::Clipboard()->SetAsText(QString::fromStdString(entry.text(m_solution)));
    m_form->Say(QStringLiteral("%1 %2").arg(QString::fromUtf16(texts.*entry.copied),
                                            QString::fromStdString(entry.spoken(m_solution, texts.spoken))));
}
