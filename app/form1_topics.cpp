// The topic area and its three views: the definition, the finite sums, and
// the solver. The view is nothing but the visibility of the area's components.

#include "app/form1.h"

void TForm1::ochistka()
{
    // AutoSize goes off first: while it is on, the picture's size wins.
    Image1->SetAutoSize(false);
    Image1->SetBounds(208, 72, 433, 345);
    Image2->SetAutoSize(false);
    Image2->SetBounds(208, 72, 433, 345);

    for (toolkit::TControl *control : std::initializer_list<toolkit::TControl *>{
             Image1, Image2, Image3, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Label2,
             Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, ScrollBar2})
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
