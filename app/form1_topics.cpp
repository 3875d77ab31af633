// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The topic area and its three views: the definition, the finite sums, and
// the solver. The view is nothing but the visibility of the area's components.

#include "app/form1.h"

#include "app/form1_description.h"

#include <algorithm>

std::vector<toolkit::TControl *> TForm1::TopicArea() const
{
    std::vector<toolkit::TControl *> area;
    for (const form1_description::ComponentRow &row : form1_description::components())
        if (row.properties.topicArea != form1_description::TopicArea::None)
            area.push_back(row.control(*this));
    return area;
}

void TForm1::ochistka()
{
    // Both pictures return to Image2's stored place and size, the definition
    // picture included. AutoSize goes off first: while it is on, the
    // picture's size wins.
    const QRect bounds = form1_description::storedBounds("Image2");
    for (toolkit::TImage *picture : {Image1, Image2}) {
        picture->SetAutoSize(false);
        picture->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    }

    // The part of the topic area the stored description gives to the reset,
    // hidden in this order: the pictures, the partial-sum fields, their row
    // labels, then the rest (the formula's scroll bar), each class in order
    // of creation.
    std::vector<toolkit::TControl *> reset;
    for (const form1_description::ComponentRow &row : form1_description::components())
        if (row.properties.topicArea == form1_description::TopicArea::ResetByOchistka)
            reset.push_back(row.control(*this));
    const auto rank = [](const toolkit::TControl *control) {
        return dynamic_cast<const toolkit::TImage *>(control)   ? 0
               : dynamic_cast<const toolkit::TEdit *>(control)  ? 1
               : dynamic_cast<const toolkit::TLabel *>(control) ? 2
                                                                : 3;
    };
    std::ranges::stable_sort(reset, {}, rank);
    for (toolkit::TControl *control : reset)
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
