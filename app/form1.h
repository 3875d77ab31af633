#pragma once
// TForm1: the handbook page's one window. Its components are created from
// the stored description (form1_description.cpp); each user action is one
// handler below. The window's state lives in its components; the one other
// piece is FormulaNumerators, the numerators of the formula on display.

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/popup_menu.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/timer.h"
#include "toolkit/xp_manifest.h"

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

    void ochistka3();
    void ochistka2();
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

    // The formula on display as plain text and as LaTeX, empty before the first solve.
    const QString &FormulaText() const { return m_formulaText; }
    const QString &FormulaLatex() const { return m_formulaLatex; }
    toolkit::TPopupMenu *FormulaMenu() const { return m_formulaMenu; }

private:
    void CreateComponents();
    void BindComponents();
    void BindEvents();
    // What the desktop adds to the window: names for assistive technologies
    // and the formula area's context menu for copying the formula.
    void SetUpDesktopIntegration();
    void ShowFormulaAsText(const formula::Solution &solution);
    void FormulaMenuPopup(TObject *Sender);

    QString m_formulaText;
    QString m_formulaLatex;
    toolkit::TPopupMenu *m_formulaMenu = nullptr;
};

extern TForm1 *Form1;
// The numerators of the last formula that drew a term; entry j is the
// coefficient of n^j. All 0 at start.
extern formula::Numerators FormulaNumerators;
