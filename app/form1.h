// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm1: the handbook page's one window. Its own data are its 38 components,
// created from the stored description (form1_description.cpp); each user
// action is one handler below, and the helpers ochistka, ochistka2 and
// ochistka3 reset the topic area, the formula area and its numerator band.
// The window's state lives in its components; the one other piece is
// FormulaNumerators, the numerators of the formula the scroll bar pans.
// What the desktop adds (accessible names, the formula as text, its copy
// menu) is a companion the window owns (desktop_companion.h).

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/timer.h"
#include "toolkit/xp_manifest.h"

#include "formula/int_matrix.h"
#include "formula/solver.h"

#include <cstdint>

using toolkit::TObject;
using toolkit::TShiftState;

class TForm1 : public toolkit::TForm {
public:
    explicit TForm1(toolkit::TComponent *owner);

    toolkit::TLabel *Label1;
    toolkit::TButton *Button1;
    toolkit::TButton *Button2;
    toolkit::TButton *Button3;
    toolkit::TXPManifest *XPManifest1;
    toolkit::TMemo *Memo1;
    toolkit::TRadioButton *RadioButton1;
    toolkit::TRadioButton *RadioButton2;
    toolkit::TButton *Button4;
    toolkit::TEdit *Edit1;
    toolkit::TEdit *Edit2;
    toolkit::TEdit *Edit3;
    toolkit::TEdit *Edit4;
    toolkit::TEdit *Edit5;
    toolkit::TEdit *Edit6;
    toolkit::TEdit *Edit7;
    toolkit::TEdit *Edit8;
    toolkit::TEdit *Edit9;
    toolkit::TEdit *Edit10;
    toolkit::TLabel *Label2;
    toolkit::TLabel *Label3;
    toolkit::TLabel *Label4;
    toolkit::TLabel *Label5;
    toolkit::TLabel *Label6;
    toolkit::TLabel *Label7;
    toolkit::TLabel *Label8;
    toolkit::TLabel *Label9;
    toolkit::TLabel *Label10;
    toolkit::TLabel *Label11;
    toolkit::TEdit *Edit21;
    toolkit::TLabel *Label22;
    toolkit::TLabel *Label23;
    toolkit::TImage *Image1;
    toolkit::TImage *Image2;
    toolkit::TImage *Image3;
    toolkit::TScrollBar *ScrollBar2;
    toolkit::TTimer *Timer1;
    toolkit::TImage *Image4;

    // Blanks the numerator band of the formula area before a pan.
    void ochistka3();
    // Blanks the whole formula area before a solve draws into it.
    void ochistka2();
    // Resets the topic area: hides the pictures, the formula with its scroll
    // bar, and the partial-sum fields with their labels.
    void ochistka();
    void determinantm(const formula::IntMatrix &matrix, const std::int32_t &size, mpz_class &result);

    void Button1Click(TObject *Sender);
    void Button3Click(TObject *Sender);
    void Edit21Change(TObject *Sender);
    void Button4Click(TObject *Sender);
    void Button2Click(TObject *Sender);
    void ScrollBar2Change(TObject *Sender);
    void Timer1Timer(TObject *Sender);
    void Button3MouseMove(TObject *Sender, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject *Sender, TShiftState Shift, int X, int Y);
    void RadioButton1Click(TObject *Sender);
    void RadioButton2Click(TObject *Sender);

    // The partial-sum fields Edit1 ... Edit10 and their row labels Label2 ... Label11.
    toolkit::TEdit *PartialSumField(int number) const;
    toolkit::TLabel *PartialSumLabel(int number) const;

private:
    // The solver view's own part, which ochistka leaves alone: shown by the
    // solver button and each change of the order, hidden by the picture views.
    void SetSolverViewVisible(bool visible);
    // Shows the partial-sum fields the solver reads for an order, each with
    // its row label; hides none.
    void ShowPartialSumFields(std::int32_t order);
    // The definition or the finite-sums view: the reset, then the picture at
    // its own size, the solver's controls hidden.
    void ShowPictureView(toolkit::TImage *picture);

    // Both from the stored description (form1_description.cpp).
    void CreateComponents();
    void BindEvents();
};

extern TForm1 *Form1;
// The window's stored caption, which "Ru" sets again.
inline constexpr char16_t StoredCaption[] = u"zelvar (справочник по математике для инженеров)";
// The numerators of the last formula that drew a term; entry j is the
// coefficient of n^j. All 0 at start.
extern formula::Numerators FormulaNumerators;
