// The window on a Linux desktop: every control says what it is to assistive
// technologies, the formula area reads out the formula on display, and its
// context menu copies that formula as plain text or as LaTeX.

#include "app/form1.h"

#include "formula/formula_text.h"
#include "toolkit/clipboard.h"

// Names the window's controls and builds the formula's context menu. ShowFormulaAsText refills
// m_formulaText and m_formulaLatex for each solution, and the menu's click handlers read those
// members when clicked, so a copy yields the latest formula without rebuilding the menu.
// FormulaMenuPopup finds the entries by position.
void TForm1::SetUpDesktopIntegration()
{
    for (int field = 1; field <= 10; ++field)
        PartialSumField(field)->SetAccessibleName(QStringLiteral("S(%1)").arg(field));
    Edit21->SetAccessibleName(Label22->Caption());
    Memo1->SetAccessibleName(QStringLiteral("Подсказка"));
    ScrollBar2->SetAccessibleName(QStringLiteral("Сдвиг числителя"));
    Image1->SetAccessibleName(QStringLiteral("Определение"));
    Image2->SetAccessibleName(QStringLiteral("Некоторые конечные суммы"));
    Image3->SetAccessibleName(QStringLiteral("Формула частичной суммы"));
    Image4->SetAccessibleName(QStringLiteral("www.zelvar.example"));

    m_formulaMenu = new toolkit::TPopupMenu(this);
    // Added without a caption, because FormulaMenuPopup sets it at each opening. The order of
    // these two Add calls matters: entry 0 copies text, entry 1 LaTeX.
    m_formulaMenu->Add(QString())->OnClick = [this](TObject *) { toolkit::Clipboard()->SetAsText(m_formulaText); };
    m_formulaMenu->Add(QString())->OnClick = [this](TObject *) { toolkit::Clipboard()->SetAsText(m_formulaLatex); };
    m_formulaMenu->OnPopup = [this](TObject *sender) { FormulaMenuPopup(sender); };
    Image3->SetPopupMenu(m_formulaMenu);
}

void TForm1::ShowFormulaAsText(const formula::Solution &solution)
{
    m_formulaText = QString::fromStdString(
        formula::formulaPlainText(solution.termCount, solution.numerators, solution.denominator));
    m_formulaLatex =
        QString::fromStdString(formula::formulaLatex(solution.termCount, solution.numerators, solution.denominator));
    Image3->SetAccessibleDescription(m_formulaText);
}

void TForm1::FormulaMenuPopup(TObject *)
{
    // Read at each opening, so a language switch shows the next time the menu opens.
    const bool english = RadioButton1->Checked();
    const auto &items = m_formulaMenu->Items();
    items[0]->SetCaption(english ? QStringLiteral("Copy formula") : QStringLiteral("Копировать формулу"));
    items[1]->SetCaption(english ? QStringLiteral("Copy as LaTeX") : QStringLiteral("Копировать как LaTeX"));
    // ShowFormulaAsText sets both strings together, so testing the plain text decides for both
    // entries.
    for (toolkit::TMenuItem *item : items)
        item->SetEnabled(!m_formulaText.isEmpty());
}
