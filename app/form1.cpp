// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include "app/desktop_companion.h"

TForm1 *Form1 = nullptr;
formula::Numerators FormulaNumerators{};

TForm1::TForm1(toolkit::TComponent *owner) : toolkit::TForm(owner)
{
    CreateComponents();
    BindComponents();
    BindEvents();
    new DesktopCompanion(this);
}

void TForm1::BindComponents()
{
    const auto find = [this]<class T>(T *&member, const char *name) {
        member = dynamic_cast<T *>(FindComponent(QString::fromLatin1(name)));
        // In every build: a window without one of its components cannot run.
        if (!member)
            qFatal("TForm1: the stored description has no component %s of the declared class", name);
    };
    find(Label1, "Label1");
    find(Button1, "Button1");
    find(Button2, "Button2");
    find(Button3, "Button3");
    find(XPManifest1, "XPManifest1");
    find(Memo1, "Memo1");
    find(RadioButton1, "RadioButton1");
    find(RadioButton2, "RadioButton2");
    find(Button4, "Button4");
    find(Edit1, "Edit1");
    find(Edit2, "Edit2");
    find(Edit3, "Edit3");
    find(Edit4, "Edit4");
    find(Edit5, "Edit5");
    find(Edit6, "Edit6");
    find(Edit7, "Edit7");
    find(Edit8, "Edit8");
    find(Edit9, "Edit9");
    find(Edit10, "Edit10");
    find(Label2, "Label2");
    find(Label3, "Label3");
    find(Label4, "Label4");
    find(Label5, "Label5");
    find(Label6, "Label6");
    find(Label7, "Label7");
    find(Label8, "Label8");
    find(Label9, "Label9");
    find(Label10, "Label10");
    find(Label11, "Label11");
    find(Edit21, "Edit21");
    find(Label22, "Label22");
    find(Label23, "Label23");
    find(Image1, "Image1");
    find(Image2, "Image2");
    find(Image3, "Image3");
    find(ScrollBar2, "ScrollBar2");
    find(Timer1, "Timer1");
    find(Image4, "Image4");
}

toolkit::TEdit *TForm1::PartialSumField(int number) const
{
    toolkit::TEdit *const fields[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
    return fields[number - 1];
}

toolkit::TLabel *TForm1::PartialSumLabel(int number) const
{
    toolkit::TLabel *const labels[] = {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11};
    return labels[number - 1];
}

std::array<toolkit::TControl *, TForm1::ResetByOchistka + 4> TForm1::TopicArea() const
{
    return {Image1, Image2, Image3, ScrollBar2, Edit1,   Edit2,   Edit3,  Edit4,   Edit5,   Edit6,
            Edit7,  Edit8,  Edit9,  Edit10,     Label2,  Label3,  Label4, Label5,  Label6,  Label7,
            Label8, Label9, Label10, Label11,   Edit21,  Label22, Label23, Button4};
}
