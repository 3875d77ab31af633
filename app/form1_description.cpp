// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it is stored: its own properties and its 38 components in
// order of creation, each with only what differs from the defaults, and the
// handlers bound by name. No handler runs while the window is built: every
// property is in place before the first handler is attached.

#include "app/form1_description.h"

#include "app/form1.h"
#include "app/form1_handlers.h"

#include "toolkit/icon.h"
#include "toolkit/jpeg_image.h"

#include <QHash>

#include <cstring>
#include <optional>

using namespace toolkit;
using form1_handlers::MouseMoveName;
using form1_handlers::NotifyName;

namespace {

enum class Kind { Label, Image, Button, Memo, RadioButton, Edit, ScrollBar, XPManifest, Timer };

struct ComponentRow {
    Kind kind;
    const char *name;
    QRect bounds{};
    const char16_t *text = nullptr;
    bool visible = true;
    int tabOrder = -1;
    const char *picture = nullptr;
    std::optional<TFont> font{};
    std::optional<TColor> color{};
    bool checked = false;
    NotifyName onClick{};
    NotifyName onChange{};
    MouseMoveName onMouseMove{};
    NotifyName onTimer{};
};

const TFont windowFont{QStringLiteral("MS Sans Serif"), -11, TColor::clWindowText, false};
const TFont titleFont{QStringLiteral("MS Sans Serif"), -21, TColor::clWindowText, false};

const QStringList memoLines{
    QStringLiteral("  Если вы  смогли определить, что "),
    QStringLiteral("имеете дело с арифметической "),
    QStringLiteral("прогрессией определённого "),
    QStringLiteral("порядка, то можно определить "),
    QStringLiteral("частичную сумму её членов."),
};

const ComponentRow components[] = {
    {.kind = Kind::Label, .name = "Label1", .bounds = {40, 16, 589, 24},
     .text = u"                                   Арифметическая прогрессия.                             ",
     .font = titleFont, .color = TColor::clAqua},
    {.kind = Kind::Label, .name = "Label2", .bounds = {224, 64, 6, 13}, .text = u"1", .visible = false},
    {.kind = Kind::Label, .name = "Label3", .bounds = {224, 88, 6, 13}, .text = u"2", .visible = false},
    {.kind = Kind::Label, .name = "Label4", .bounds = {224, 112, 6, 13}, .text = u"3", .visible = false},
    {.kind = Kind::Label, .name = "Label5", .bounds = {224, 136, 6, 13}, .text = u"4", .visible = false},
    {.kind = Kind::Label, .name = "Label6", .bounds = {224, 160, 6, 13}, .text = u"5", .visible = false},
    {.kind = Kind::Label, .name = "Label7", .bounds = {224, 184, 6, 13}, .text = u"6", .visible = false},
    {.kind = Kind::Label, .name = "Label8", .bounds = {224, 208, 6, 13}, .text = u"7", .visible = false},
    {.kind = Kind::Label, .name = "Label9", .bounds = {224, 232, 6, 13}, .text = u"8", .visible = false},
    {.kind = Kind::Label, .name = "Label10", .bounds = {224, 256, 6, 13}, .text = u"9", .visible = false},
    {.kind = Kind::Label, .name = "Label11", .bounds = {224, 280, 12, 13}, .text = u"10", .visible = false},
    {.kind = Kind::Label, .name = "Label22", .bounds = {32, 312, 151, 13}, .text = u"порядок последовательности", .visible = false},
    {.kind = Kind::Label, .name = "Label23", .bounds = {192, 48, 242, 13},
     .text = u"введите первые члены ряда (конечные суммы):", .visible = false},
    {.kind = Kind::Image, .name = "Image1", .bounds = {208, 72, 433, 343}, .picture = ":/definition.jpg"},
    {.kind = Kind::Image, .name = "Image2", .bounds = {208, 72, 433, 345}, .visible = false, .picture = ":/finite_sums.jpg"},
    {.kind = Kind::Image, .name = "Image3", .bounds = {272, 72, 369, 89}},
    {.kind = Kind::Image, .name = "Image4", .bounds = {32, 192, 113, 121}, .picture = ":/thumbnail.jpg"},
    {.kind = Kind::Button, .name = "Button1", .bounds = {32, 80, 161, 25}, .text = u"Опрделение", .tabOrder = 0,
     .onClick = "Button1Click"},
    {.kind = Kind::Button, .name = "Button2", .bounds = {32, 120, 161, 25}, .text = u"Некоторые конечные суммы.",
     .tabOrder = 1, .onClick = "Button2Click"},
    {.kind = Kind::Button, .name = "Button3", .bounds = {32, 160, 161, 25}, .text = u"Для продвинутых", .tabOrder = 2,
     .font = windowFont, .onClick = "Button3Click", .onMouseMove = "Button3MouseMove"},
    {.kind = Kind::Memo, .name = "Memo1", .bounds = {24, 200, 185, 81}, .visible = false, .tabOrder = 3,
     .font = windowFont, .color = TColor::clInfoBk},
    {.kind = Kind::RadioButton, .name = "RadioButton1", .bounds = {40, 400, 41, 17}, .text = u"En", .tabOrder = 4,
     .onClick = "RadioButton1Click"},
    {.kind = Kind::RadioButton, .name = "RadioButton2", .bounds = {40, 376, 41, 17}, .text = u"Ru", .tabOrder = 5,
     .checked = true, .onClick = "RadioButton2Click"},
    {.kind = Kind::Button, .name = "Button4", .bounds = {32, 336, 161, 25}, .text = u"пуск", .visible = false,
     .tabOrder = 6, .onClick = "Button4Click"},
    {.kind = Kind::Edit, .name = "Edit1", .bounds = {240, 64, 25, 21}, .text = u"0", .visible = false, .tabOrder = 7},
    {.kind = Kind::Edit, .name = "Edit2", .bounds = {240, 88, 25, 21}, .text = u"0", .visible = false, .tabOrder = 8},
    {.kind = Kind::Edit, .name = "Edit3", .bounds = {240, 112, 25, 21}, .text = u"0", .visible = false, .tabOrder = 9},
    {.kind = Kind::Edit, .name = "Edit4", .bounds = {240, 136, 25, 21}, .text = u"0", .visible = false, .tabOrder = 10},
    {.kind = Kind::Edit, .name = "Edit5", .bounds = {240, 160, 25, 21}, .text = u"0", .visible = false, .tabOrder = 11},
    {.kind = Kind::Edit, .name = "Edit6", .bounds = {240, 184, 25, 21}, .text = u"0", .visible = false, .tabOrder = 12},
    {.kind = Kind::Edit, .name = "Edit7", .bounds = {240, 208, 25, 21}, .text = u"0", .visible = false, .tabOrder = 13},
    {.kind = Kind::Edit, .name = "Edit8", .bounds = {240, 232, 25, 21}, .text = u"0", .visible = false, .tabOrder = 14},
    {.kind = Kind::Edit, .name = "Edit9", .bounds = {240, 256, 25, 21}, .text = u"0", .visible = false, .tabOrder = 15},
    {.kind = Kind::Edit, .name = "Edit10", .bounds = {240, 280, 25, 21}, .text = u"0", .visible = false, .tabOrder = 16},
    {.kind = Kind::Edit, .name = "Edit21", .bounds = {192, 312, 25, 21}, .text = u"1", .visible = false, .tabOrder = 17,
     .onChange = "Edit21Change"},
    {.kind = Kind::ScrollBar, .name = "ScrollBar2", .bounds = {272, 160, 369, 17}, .visible = false, .tabOrder = 18,
     .onChange = "ScrollBar2Change"},
    {.kind = Kind::XPManifest, .name = "XPManifest1"},
    {.kind = Kind::Timer, .name = "Timer1", .onTimer = "Timer1Timer"},
};

// The window's own handler, bound like the components' ones.
constexpr MouseMoveName formMouseMove = "FormMouseMove";

// The picture, with its denser renderings that lie beside it.
std::unique_ptr<TJPEGImage> loadPicture(const char *path)
{
    auto picture = std::make_unique<TJPEGImage>();
    picture->LoadFromFile(QString::fromLatin1(path));
    return picture;
}

TComponent *createComponent(TForm1 *form, const ComponentRow &row)
{
    TControl *control = nullptr;
    switch (row.kind) {
    case Kind::XPManifest:
        return new TXPManifest(form);
    case Kind::Timer:
        return new TTimer(form);
    case Kind::Label:
        control = new TLabel(form);
        break;
    case Kind::Image: {
        auto *image = new TImage(form);
        if (row.picture)
            image->Picture().SetGraphic(loadPicture(row.picture));
        control = image;
        break;
    }
    case Kind::Button:
        control = new TButton(form);
        break;
    case Kind::Memo: {
        auto *memo = new TMemo(form);
        memo->SetLines(memoLines);
        control = memo;
        break;
    }
    case Kind::RadioButton:
        control = new TRadioButton(form);
        break;
    case Kind::Edit:
        control = new TEdit(form);
        break;
    case Kind::ScrollBar:
        control = new TScrollBar(form);
        break;
    }
    // The stored size comes first: a label's automatic size follows from its
    // font and caption, set after it.
    control->SetVisible(row.visible);
    control->SetParent(form);
    control->SetBounds(row.bounds.x(), row.bounds.y(), row.bounds.width(), row.bounds.height());
    if (row.font)
        control->SetFont(*row.font);
    if (row.color)
        control->SetColor(*row.color);
    if (row.text)
        control->SetCaption(QString::fromUtf16(row.text));
    if (auto *win = dynamic_cast<TWinControl *>(control); win && row.tabOrder >= 0)
        win->SetTabOrder(row.tabOrder);
    if (auto *radio = dynamic_cast<TRadioButton *>(control))
        radio->SetChecked(row.checked);
    return control;
}

} // namespace

void TForm1::CreateComponents()
{
    SetName(QStringLiteral("Form1"));
    SetCaption(QString::fromUtf16(StoredCaption));
    SetColor(TColor::clBtnFace);
    SetFont(windowFont);
    SetBounds(217, 126, 702, 498);

    for (const ComponentRow &row : components)
        createComponent(this, row)->SetName(QString::fromLatin1(row.name));
    SetIcon(iconFromFile(QStringLiteral(":/window_icon.png")));
}

void TForm1::BindEvents()
{
    const auto notify = [this](NotifyName name) -> TNotifyEvent {
        return [this, handler = name.handler](TObject *sender) { (this->*handler)(sender); };
    };
    const auto mouseMove = [this](MouseMoveName name) -> TMouseMoveEvent {
        return [this, handler = name.handler](TObject *sender, TShiftState shift, int x, int y) {
            (this->*handler)(sender, shift, x, y);
        };
    };
    OnMouseMove = mouseMove(formMouseMove);
    for (const ComponentRow &row : components) {
        TComponent *component = FindComponent(QString::fromLatin1(row.name));
        if (row.onClick)
            static_cast<TControl *>(component)->OnClick = notify(row.onClick);
        if (row.onMouseMove)
            static_cast<TControl *>(component)->OnMouseMove = mouseMove(row.onMouseMove);
        if (row.onChange) {
            if (auto *edit = dynamic_cast<TEdit *>(component))
                edit->OnChange = notify(row.onChange);
            else if (auto *bar = dynamic_cast<TScrollBar *>(component))
                bar->OnChange = notify(row.onChange);
        }
        if (row.onTimer)
            static_cast<TTimer *>(component)->OnTimer = notify(row.onTimer);
    }
}

void form1_handlers::no_handler_of_this_name_and_kind()
{
    qFatal("TForm1: the stored description names a handler that does not exist");
}

QRect storedBounds(const char *name)
{
    for (const ComponentRow &row : components)
        if (std::strcmp(row.name, name) == 0)
            return row.bounds;
    qFatal("the stored description has no component %s", name);
}
