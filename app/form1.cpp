// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include "app/desktop_companion.h"
#include "app/form1_language.h"

TForm1 *Form1 = nullptr;
formula::Numerators FormulaNumerators{};

TForm1::TForm1(toolkit::TComponent *owner) : toolkit::TForm(owner)
{
    CreateComponents();
    BindEvents();
    new DesktopCompanion(this);
    // A window opens in the language it is stored with.
    followLanguage(*this, languageOf(*this));
}

namespace {

// The partial-sum fields and their labels are found by their numbered names.
template <class Kind>
Kind *numbered(const TForm1 *form, const char *prefix, int number)
{
    auto *component = dynamic_cast<Kind *>(form->FindComponent(QString::fromLatin1(prefix) + QString::number(number)));
    if (!component)
        qFatal("TForm1 has no component %s%d of the expected class", prefix, number);
    return component;
}

} // namespace

toolkit::TEdit *TForm1::PartialSumField(int number) const
{
    return numbered<toolkit::TEdit>(this, "Edit", number);
}

toolkit::TLabel *TForm1::PartialSumLabel(int number) const
{
    return numbered<toolkit::TLabel>(this, "Label", number + 1);
}
