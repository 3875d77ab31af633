// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The topic area and its three views: the definition, the finite sums, and
// the solver. The view is nothing but the visibility of the area's components.

#include "app/form1.h"

#include "app/form1_description.h"

#include <span>

void TForm1::ochistka()
{
    // Both pictures return to Image2's stored place and size, the definition
    // picture included. AutoSize goes off first: while it is on, the
    // picture's size wins.
    const QRect bounds = storedBounds("Image2");
    for (toolkit::TImage *picture : {Image1, Image2}) {
        picture->SetAutoSize(false);
        picture->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    }

    const auto area = TopicArea();
    for (toolkit::TControl *control : std::span(area).first<ResetByOchistka>())
        control->Hide();
}

void TForm1::Button1Click(TObject *)
{
    ochistka();
    Edit21->Hide();
    Label22->Hide();
    Label23->Hide();
    Image1->Show();
    Image1->SetAutoSize(true);
    Button4->Hide();
}

void TForm1::Button2Click(TObject *)
{
    ochistka();
    Edit21->Hide();
    Label22->Hide();
    Label23->Hide();
    Image2->Show();
    Image2->SetAutoSize(true);
    Button4->Hide();
}

void TForm1::Button3Click(TObject *)
{
    ochistka();
    for (toolkit::TControl *control :
         std::initializer_list<toolkit::TControl *>{Edit1, Edit2, Edit21, Label22, Label23, Label2, Label3, Button4})
        control->Show();
}
