// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch: "En" and "Ru" set the title, the four buttons and the
// window's caption; every other text of the window stays as stored. Qt's own
// texts (the standard menus of the edit fields and the scroll bar) follow.

#include "app/form1.h"

#include "toolkit/toolkit_language.h"

void TForm1::RadioButton1Click(TObject *)
{
    Label1->SetCaption(QStringLiteral("                                     Arithmetical progression "));
    Button1->SetCaption(QStringLiteral("Definition"));
    Button2->SetCaption(QStringLiteral("Example"));
    Button3->SetCaption(QStringLiteral("For specialist"));
    Button4->SetCaption(QStringLiteral("start"));
    SetCaption(QStringLiteral("zelvar (guide to mathematics)"));
    toolkit::SetToolkitLanguage(QStringLiteral("en"));
}

void TForm1::RadioButton2Click(TObject *)
{
    Label1->SetCaption(QStringLiteral("                                     Арифметическая прогрессия "));
    Button1->SetCaption(QStringLiteral("Определение"));
    Button2->SetCaption(QStringLiteral("Некоторые конечные суммы"));
    Button3->SetCaption(QStringLiteral("Для продвинутых"));
    Button4->SetCaption(QStringLiteral("пуск"));
    SetCaption(QString::fromUtf16(StoredCaption));
    toolkit::SetToolkitLanguage(QStringLiteral("ru"));
}
