// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch: "En" and "Ru" set the title, the four buttons and the
// window's caption; every other text of the window stays as stored.

#include "app/form1_language.h"

#include "app/form1.h"

#include "toolkit/toolkit_language.h"

WindowLanguage languageOf(const TForm1 &form)
{
    return form.RadioButton1->Checked() ? WindowLanguage::English : WindowLanguage::Russian;
}

void showQtTextsIn(WindowLanguage language)
{
    toolkit::SetToolkitLanguage(language == WindowLanguage::English ? QStringLiteral("en") : QStringLiteral("ru"));
}

void followWindowLanguage(const TForm1 &form)
{
    showQtTextsIn(languageOf(form));
}

void TForm1::RadioButton1Click(TObject *)
{
    Label1->SetCaption(QStringLiteral("                                     Arithmetical progression "));
    Button1->SetCaption(QStringLiteral("Definition"));
    Button2->SetCaption(QStringLiteral("Example"));
    Button3->SetCaption(QStringLiteral("For specialist"));
    Button4->SetCaption(QStringLiteral("start"));
    SetCaption(QStringLiteral("zelvar (guide to mathematics)"));
    showQtTextsIn(WindowLanguage::English);
}

void TForm1::RadioButton2Click(TObject *)
{
    Label1->SetCaption(QStringLiteral("                                     Арифметическая прогрессия "));
    Button1->SetCaption(QStringLiteral("Определение"));
    Button2->SetCaption(QStringLiteral("Некоторые конечные суммы"));
    Button3->SetCaption(QStringLiteral("Для продвинутых"));
    Button4->SetCaption(QStringLiteral("пуск"));
    SetCaption(QString::fromUtf16(StoredCaption));
    showQtTextsIn(WindowLanguage::Russian);
}
