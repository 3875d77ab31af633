// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hover note: Memo1 shows while the pointer rests on Button3 and hides
// itself after three to four ticks. Its Tag is the note's whole state.

#include "app/form1.h"

namespace {
// Armed: the next move onto Button3 shows the note.
constexpr std::int32_t NoteArmed = 0;
// Spent: shown and hidden again; a move over bare background re-arms it.
constexpr std::int32_t NoteSpent = 1;
// Shown: each tick counts 2, 3, 4 and then wraps to spent.
constexpr std::int32_t NoteShown = 2;
constexpr std::int32_t NoteCountWraps = 5;
} // namespace

void TForm1::Button3MouseMove(TObject *, TShiftState, int, int)
{
    if (Memo1->Tag() != NoteArmed)
        return;
    Memo1->SetTag(NoteShown);
    Memo1->Show();
}

void TForm1::FormMouseMove(TObject *, TShiftState, int, int)
{
    Memo1->SetTag(NoteArmed);
}

void TForm1::Timer1Timer(TObject *)
{
    if (Memo1->Tag() < NoteShown) {
        Memo1->Hide();
        return;
    }
    Memo1->SetTag((Memo1->Tag() + 1) % NoteCountWraps);
    if (Memo1->Tag() == NoteArmed)
        Memo1->SetTag(NoteSpent);
}
