// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it is stored: its own properties and its 38 components in
// order of creation, each with only what differs from the defaults, and its
// handlers. No handler runs while the window is built: every property is in
// place before the first handler is attached.

#include "app/form1_description.h"

#include "app/form1.h"

#include "formula/layout_constants.h"
#include "toolkit/jpeg_image.h"
#include "toolkit/pictures/icon.h"

#include <QHash>

#include <string_view>

using namespace toolkit;
using namespace form1_description;

namespace {

// The rows keep this font's address, which is a compile-time constant, but the font itself is
// constructed when the program starts. A window must therefore not be built from another file's
// static initializer, which could run before this one.
const TFont windowFont{QStringLiteral("MS Sans Serif"), -11, TColor::clWindowText, false};
const TFont titleFont{QStringLiteral("MS Sans Serif"), -21, TColor::clWindowText, false};

// The spaces at the ends and inside the lines belong to the stored text. Where DesktopCompanion
// reads the note from the memo, it joins the lines with a space and simplifies the result, so
// doubled spaces become single ones there.
const QStringList memoLines{
    QStringLiteral("  Если вы  смогли определить, что "),
    QStringLiteral("имеете дело с арифметической "),
    QStringLiteral("прогрессией определённого "),
    QStringLiteral("порядка, то можно определить "),
    QStringLiteral("частичную сумму её членов."),
};

// The formula area, of the size the formula is laid out for; its scroll
// bar's top edge lies on the area's last row.
constexpr QRect formulaArea{272, 72, formula::layout::AreaWidth, formula::layout::AreaHeight};
// QRect::bottom() is top + height - 1, so for an area of height H the bar starts at 71 + H, not 72
// + H.
constexpr QRect formulaScrollBar{formulaArea.left(), formulaArea.bottom(), formulaArea.width(), 17};

// The two parts of the topic area.
constexpr TopicArea Reset = TopicArea::ResetByOchistka;
// A row with neither tag keeps TopicArea::None, as the title and the three topic buttons do.
constexpr TopicArea Solver = TopicArea::SolverView;

// The properties in a row must follow the order in which Properties declares them, as C++20
// requires of designated initializers. Label numbers run one ahead of the fields:
// PartialSumLabel(3) finds Label4, which shows "3" beside Edit3 at the same height, 112. Image1 is
// visible from the start, with the still empty Image3 over part of it.
constexpr ComponentRow rows[] = {
    COMPONENT(TLabel, Label1, .bounds = {40, 16, 589, 24},
     .text = u"                                   Арифметическая прогрессия.                             ",
     .font = &titleFont, .color = TColor::clAqua),
    COMPONENT(TLabel, Label2, .bounds = {224, 64, 6, 13}, .text = u"1", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label3, .bounds = {224, 88, 6, 13}, .text = u"2", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label4, .bounds = {224, 112, 6, 13}, .text = u"3", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label5, .bounds = {224, 136, 6, 13}, .text = u"4", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label6, .bounds = {224, 160, 6, 13}, .text = u"5", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label7, .bounds = {224, 184, 6, 13}, .text = u"6", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label8, .bounds = {224, 208, 6, 13}, .text = u"7", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label9, .bounds = {224, 232, 6, 13}, .text = u"8", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label10, .bounds = {224, 256, 6, 13}, .text = u"9", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label11, .bounds = {224, 280, 12, 13}, .text = u"10", .visible = false, .topicArea = Reset),
    COMPONENT(TLabel, Label22, .bounds = {32, 312, 151, 13}, .text = u"порядок последовательности",
     .visible = false, .topicArea = Solver),
    COMPONENT(TLabel, Label23, .bounds = {192, 48, 242, 13},
     .text = u"введите первые члены ряда (конечные суммы):", .visible = false, .topicArea = Solver),
    COMPONENT(TImage, Image1, .bounds = {208, 72, 433, 343}, .picture = ":/definition.jpg", .topicArea = Reset),
    COMPONENT(TImage, Image2, .bounds = {208, 72, 433, 345}, .visible = false, .picture = ":/finite_sums.jpg",
     .topicArea = Reset),
    COMPONENT(TImage, Image3, .bounds = formulaArea, .topicArea = Reset),
    COMPONENT(TImage, Image4, .bounds = {32, 192, 113, 121}, .picture = ":/thumbnail.jpg"),
    COMPONENT(TButton, Button1, .bounds = {32, 80, 161, 25}, .text = u"Опрделение", .tabOrder = 0,
     .onClick = HANDLER(Button1Click)),
    COMPONENT(TButton, Button2, .bounds = {32, 120, 161, 25}, .text = u"Некоторые конечные суммы.",
     .tabOrder = 1, .onClick = HANDLER(Button2Click)),
    COMPONENT(TButton, Button3, .bounds = {32, 160, 161, 25}, .text = u"Для продвинутых", .tabOrder = 2,
     .font = &windowFont, .onClick = HANDLER(Button3Click), .onMouseMove = HANDLER(Button3MouseMove)),
    COMPONENT(TMemo, Memo1, .bounds = {24, 200, 185, 81}, .visible = false, .tabOrder = 3,
     .lines = &memoLines, .font = &windowFont, .color = TColor::clInfoBk),
    COMPONENT(TRadioButton, RadioButton1, .bounds = {40, 400, 41, 17}, .text = u"En", .tabOrder = 4,
     .onClick = HANDLER(RadioButton1Click)),
    COMPONENT(TRadioButton, RadioButton2, .bounds = {40, 376, 41, 17}, .text = u"Ru", .tabOrder = 5,
     .checked = true, .onClick = HANDLER(RadioButton2Click)),
    COMPONENT(TButton, Button4, .bounds = {32, 336, 161, 25}, .text = u"пуск", .visible = false,
     .tabOrder = 6, .topicArea = Solver, .onClick = HANDLER(Button4Click)),
    COMPONENT(TEdit, Edit1, .bounds = {240, 64, 25, 21}, .text = u"0", .visible = false, .tabOrder = 7,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit2, .bounds = {240, 88, 25, 21}, .text = u"0", .visible = false, .tabOrder = 8,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit3, .bounds = {240, 112, 25, 21}, .text = u"0", .visible = false, .tabOrder = 9,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit4, .bounds = {240, 136, 25, 21}, .text = u"0", .visible = false, .tabOrder = 10,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit5, .bounds = {240, 160, 25, 21}, .text = u"0", .visible = false, .tabOrder = 11,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit6, .bounds = {240, 184, 25, 21}, .text = u"0", .visible = false, .tabOrder = 12,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit7, .bounds = {240, 208, 25, 21}, .text = u"0", .visible = false, .tabOrder = 13,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit8, .bounds = {240, 232, 25, 21}, .text = u"0", .visible = false, .tabOrder = 14,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit9, .bounds = {240, 256, 25, 21}, .text = u"0", .visible = false, .tabOrder = 15,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit10, .bounds = {240, 280, 25, 21}, .text = u"0", .visible = false, .tabOrder = 16,
     .topicArea = Reset),
    COMPONENT(TEdit, Edit21, .bounds = {192, 312, 25, 21}, .text = u"1", .visible = false, .tabOrder = 17,
     .topicArea = Solver,
     .onChange = HANDLER(Edit21Change)),
    COMPONENT(TScrollBar, ScrollBar2, .bounds = formulaScrollBar, .visible = false, .tabOrder = 18,
     .topicArea = Reset,
     .onChange = HANDLER(ScrollBar2Change)),
    COMPONENT(TXPManifest, XPManifest1),
    COMPONENT(TTimer, Timer1, .onTimer = HANDLER(Timer1Timer)),
};

// The picture, with its denser renderings that lie beside it.
std::unique_ptr<TJPEGImage> loadPicture(const char *path)
{
    // Held by a unique_ptr from the start, so the picture is freed if loading throws.
    auto picture = std::make_unique<TJPEGImage>();
    // The paths begin with ":/", Qt's notation for a resource. They have to stay within Latin-1,
    // since each byte is read as one character.
    picture->LoadFromFile(QString::fromLatin1(path));
    return picture;
}

// Comparing names is enough, because COMPONENT makes the name and the reference from the same
// word. A copied Edit3 row left unrenamed stops the build here.
static_assert(eachReferenceSetOnce(rows), "two rows of the stored description set one reference of TForm1");
// This compares sizes: the form's base plus one pointer per row, 38 * 8 = 304 bytes with 64-bit
// pointers. The count alone would accept one doubled row and one missing, so it needs the check
// above. A new pointer member needs a row too.
static_assert(everyReferenceSet(rows), "a reference of TForm1 has no row in the stored description");

} // namespace

namespace form1_description::detail {

// A null path leaves the image empty, as for Image3, which has no picture until a formula is
// drawn.
void createPicture(TImage *image, const char *picture)
{
    if (picture)
        image->Picture().SetGraphic(loadPicture(picture));
}

// Shared by the rows of all visual classes; create<> calls it once the component has its name and
// its reference in the form.
void createControl(TForm1 &form, TControl *control, const Properties &p)
{
    // The stored size comes first: a label's automatic size follows from its
    // font and caption, set after it.
    control->SetVisible(p.visible);
    // The parent places the control in the window, while the owner given to its constructor is
    // what FindComponent searches. Visibility is set before this, so a hidden control joins the
    // window already hidden.
    control->SetParent(&form);
    control->SetBounds(p.bounds.x(), p.bounds.y(), p.bounds.width(), p.bounds.height());
    if (p.font)
        control->SetFont(*p.font);
    // An optional rather than a special value, so that no colour has to stand for "not stored".
    if (p.color)
        control->SetColor(*p.color);
    // For an edit field this is the content: Edit21 starts with "1" and the partial-sum fields
    // with "0".
    if (p.text)
        control->SetCaption(QString::fromUtf16(p.text));
}

void setTabOrder(TWinControl *control, int tabOrder)
{
    // 0 is a real place, Button1's, so -1 marks a row without one. The rows give 0 to 18 in
    // ascending order, so each control comes after those already placed; a new row should keep
    // that order.
    if (tabOrder >= 0)
        control->SetTabOrder(tabOrder);
}

TNotifyEvent notify(TForm1 &form, NotifyHandler handler)
{
    // The handler is captured by value because the parameter is gone when the event fires. The
    // form is captured by reference, so the event must not fire after the form is destroyed.
    return [&form, handler](TObject *sender) { (form.*handler)(sender); };
}

TMouseMoveEvent mouseMove(TForm1 &form, MouseMoveHandler handler)
{
    return [&form, handler](TObject *sender, TShiftState shift, int x, int y) { (form.*handler)(sender, shift, x, y); };
}

} // namespace form1_description::detail

// The references of TForm1 have no value until their rows run here, so the constructor calls this
// before binding events or creating the companion, which use them.
void TForm1::CreateComponents()
{
    SetName(QStringLiteral("Form1"));
    SetCaption(QString::fromUtf16(StoredCaption));
    SetColor(TColor::clBtnFace);
    SetFont(windowFont);
    SetBounds(217, 126, 702, 498);

    for (const ComponentRow &row : rows)
        row.create(*this, row);
    SetIcon(iconFromFile(QStringLiteral(":/window_icon.png")));
}

// A separate pass after creation: storing "1" in Edit21 or checking RadioButton2 would otherwise
// be able to call handlers while later components do not exist yet.
void TForm1::BindEvents()
{
    // The form itself has no row, so its own event is bound by hand.
    OnMouseMove = form1_description::detail::mouseMove(*this, &TForm1::FormMouseMove);
    for (const ComponentRow &row : rows)
        row.bindEvents(*this, row);
}

// The span refers to a static array, so it stays valid for the whole run.
std::span<const ComponentRow> form1_description::components()
{
    return rows;
}

const ComponentRow &form1_description::row(std::string_view name)
{
    // Comparing with a string_view compares the characters, not the addresses.
    for (const ComponentRow &row : rows)
        if (row.name == name)
            return row;
    // qFatal does not return, so no value is needed after it. The length is passed because a
    // string_view need not end in a null character.
    qFatal("the stored description has no component %.*s", int(name.size()), name.data());
}

// These are the bounds from the table, whatever the control's current ones are: "Button4" gives
// {32, 336, 161, 25}. A component that is no control, such as Timer1, gives a null rectangle.
QRect form1_description::storedBounds(std::string_view name)
{
    return row(name).properties.bounds;
}
