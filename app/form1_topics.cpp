// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The topic area and its three views: the definition, the finite sums, and
// the solver. The view is nothing but the visibility of the area's components.

#include "app/form1.h"

#include "app/form1_description.h"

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

    // The part of the topic area the stored description gives to the reset.
    // The order it is hidden in shows nowhere: the window repaints once the
    // handler has returned, and a hidden focus moves on to the next control
    // that stays shown, whichever of the others went first.
    for (const form1_description::ComponentRow &row : form1_description::components())
        if (row.properties.topicArea == form1_description::TopicArea::ResetByOchistka)
            row.control(*this)->Hide();
}

void TForm1::SetSolverViewVisible(bool visible)
{
    // The order field, its label, the instruction and «пуск», as the stored
    // description tags them.
    for (const form1_description::ComponentRow &row : form1_description::components())
        if (row.properties.topicArea == form1_description::TopicArea::SolverView)
            row.control(*this)->SetVisible(visible);
}

void TForm1::ShowPictureView(toolkit::TImage *picture)
{
    ochistka();
    SetSolverViewVisible(false);
    picture->Show();
    picture->SetAutoSize(true);
}

void TForm1::Button1Click(TObject *)
{
    ShowPictureView(Image1);
}

void TForm1::Button2Click(TObject *)
{
    ShowPictureView(Image2);
}

void TForm1::Button3Click(TObject *)
{
    ochistka();
    // The fields of order 1, whatever the order field holds: the others
    // come with the next change of its text.
    SetSolverViewVisible(true);
    ShowPartialSumFields(1);
}
