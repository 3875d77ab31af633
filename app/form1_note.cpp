// The hover note: Memo1 shows while the pointer rests on Button3 and hides
// itself after three to four ticks. Its Tag is the note's whole state:
// 0 armed, 2 ... 4 counting down, 1 spent until the pointer crosses bare
// background of the window.

#include "app/form1.h"

void TForm1::Button3MouseMove(TObject *, TShiftState, int, int)
{
    if (Memo1->Tag() != 0)
        return;
    Memo1->SetTag(2);
    Memo1->Show();
}

void TForm1::FormMouseMove(TObject *, TShiftState, int, int)
{
    Memo1->SetTag(0);
}

void TForm1::Timer1Timer(TObject *)
{
    if (Memo1->Tag() < 2) {
        Memo1->Hide();
        return;
    }
    Memo1->SetTag((Memo1->Tag() + 1) % 5);
    if (Memo1->Tag() == 0)
        Memo1->SetTag(1);
}
