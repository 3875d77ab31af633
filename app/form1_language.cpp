// The language switch: "En" and "Ru" set the title, the four buttons and the
// window's caption; every other text stays as stored.

#include "app/form1.h"

void TForm1::RadioButton1Click(TObject *)
{
    Label1->SetCaption(QStringLiteral("                                     Arithmetical progression "));
    Button1->SetCaption(QStringLiteral("Definition"));
    Button2->SetCaption(QStringLiteral("Example"));
    Button3->SetCaption(QStringLiteral("For specialist"));
    Button4->SetCaption(QStringLiteral("start"));
    SetCaption(QStringLiteral("zelvar (guide to mathematics)"));
}

void TForm1::RadioButton2Click(TObject *)
{
    Label1->SetCaption(QStringLiteral("                                     Арифметическая прогрессия "));
    Button1->SetCaption(QStringLiteral("Определение"));
    Button2->SetCaption(QStringLiteral("Некоторые конечные суммы"));
    Button3->SetCaption(QStringLiteral("Для продвинутых"));
    Button4->SetCaption(QStringLiteral("пуск"));
    SetCaption(QString::fromUtf16(StoredCaption));
}
