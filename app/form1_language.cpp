// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch: "En" and "Ru" set the title, the four buttons and the
// window's caption; every other text of the window stays as stored. The
// names the desktop companion adds follow as well.

#include "app/form1_language.h"

#include "app/desktop_companion.h"
#include "app/form1.h"

#include "toolkit/platform/toolkit_language.h"

namespace {

// Both tables are constants with static storage, so a reference from textsIn stays valid for the
// whole run. A click on a radio button hands its language to showTexts, which puts six entries
// into the form and passes the same language on to followLanguage for everything else.
constexpr WindowTexts english{
    .title = u"                                     Arithmetical progression ",
    .definition = u"Definition",
    .finiteSums = u"Example",
    .solver = u"For specialist",
    .start = u"start",
    .caption = u"zelvar (guide to mathematics)",
    .note = u"Note",
    .noteText = u"If you can tell that you are dealing with an arithmetic progression of a certain order, "
                u"you can find the partial sum of its terms.",
    .numeratorShift = u"Numerator shift",
    .definitionPage = u"Definition",
    .finiteSumsPage = u"Some finite sums",
    .formulaArea = u"Partial-sum formula",
    .copyFormula = u"Copy formula",
    .copyLatex = u"Copy as LaTeX",
    .copyReduced = u"Copy reduced formula",
    .lowestTerms = u"in lowest terms:",
    .copiedFormula = u"Copied the formula:",
    .copiedLatex = u"Copied the formula as LaTeX:",
    .copiedReduced = u"Copied the reduced formula:",
    .nothingToCopy = u"No formula to copy",
    .spoken = {.dividedBy = "divided by", .squared = "squared", .cubed = "cubed", .toThePower = "to the power"},
};

// Code that reads noteText has to allow for the null here, which the English table does not have.
// The caption is the shared StoredCaption constant instead of a second literal, so a change to
// that constant also changes what a switch to Russian shows.
constexpr WindowTexts russian{
    .title = u"                                     Арифметическая прогрессия ",
    .definition = u"Определение",
    .finiteSums = u"Некоторые конечные суммы",
    .solver = u"Для продвинутых",
    .start = u"пуск",
    .caption = StoredCaption,
    .note = u"Подсказка",
    .noteText = nullptr,
    .numeratorShift = u"Сдвиг числителя",
    .definitionPage = u"Определение",
    .finiteSumsPage = u"Некоторые конечные суммы",
    .formulaArea = u"Формула частичной суммы",
    .copyFormula = u"Копировать формулу",
    .copyLatex = u"Копировать как LaTeX",
    .copyReduced = u"Копировать сокращённую формулу",
    .lowestTerms = u"после сокращения:",
    .copiedFormula = u"Скопирована формула:",
    .copiedLatex = u"Скопирована формула в LaTeX:",
    .copiedReduced = u"Скопирована сокращённая формула:",
    .nothingToCopy = u"Нет формулы для копирования",
    .spoken = {.dividedBy = "делить на", .squared = "в квадрате", .cubed = "в кубе", .toThePower = "в степени"},
};

// The six captions in the order the handlers set them, then what follows them.
void showTexts(TForm1 &form, WindowLanguage language)
{
    // Each fromUtf16 call below gets no length and reads up to the terminating zero, so the
    // entries used here must be zero-terminated. The QString holds its own copy.
    const WindowTexts &texts = textsIn(language);
    form.Label1->SetCaption(QString::fromUtf16(texts.title));
    form.Button1->SetCaption(QString::fromUtf16(texts.definition));
    form.Button2->SetCaption(QString::fromUtf16(texts.finiteSums));
    form.Button3->SetCaption(QString::fromUtf16(texts.solver));
    form.Button4->SetCaption(QString::fromUtf16(texts.start));
    form.SetCaption(QString::fromUtf16(texts.caption));
    followLanguage(form, language);
}

} // namespace

// Any value other than English selects the Russian table, so a third language would need a case
// here as well as in languageOf and followLanguage.
const WindowTexts &textsIn(WindowLanguage language)
{
    return language == WindowLanguage::English ? english : russian;
}

// Only RadioButton1 is asked: if neither button is selected, the answer is Russian.
WindowLanguage languageOf(const TForm1 &form)
{
    return form.RadioButton1->Checked() ? WindowLanguage::English : WindowLanguage::Russian;
}

// The toolkit call takes no form and acts on the whole process, while the companion is the one
// belonging to this form.
void followLanguage(TForm1 &form, WindowLanguage language)
{
    toolkit::SetToolkitLanguage(language == WindowLanguage::English ? QStringLiteral("en") : QStringLiteral("ru"));
    DesktopCompanion::Of(&form)->FollowLanguage(language);
}

void TForm1::RadioButton1Click(TObject *)
{
    // The language is given outright, not read through languageOf, so the result does not depend
    // on the button's checked state during the click.
    showTexts(*this, WindowLanguage::English);
}

void TForm1::RadioButton2Click(TObject *)
{
    showTexts(*this, WindowLanguage::Russian);
}
