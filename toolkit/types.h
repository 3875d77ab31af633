// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Basic value types of the component layer: colours, fonts, event signatures.

#include "toolkit/platform/contrast.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QColor;
class QFont;

namespace toolkit {

class TObject;

// Colours are either fixed RGB values (0x00BBGGRR, as the stored descriptions
// write them) or one of the desktop's named system colours.
enum class TColor : std::uint32_t {
    clBlack = 0x000000,
    clWhite = 0xFFFFFF,
    clAqua = 0xFFFF00,
    clBtnFace = 0x8000000F,
    clWindow = 0x80000005,
    clWindowText = 0x80000008,
    clInfoText = 0x80000017,
    clInfoBk = 0x80000018,
};

// Maps a colour to what the desktop shows for it now.
QColor toQColor(TColor color);

// The colour a text is drawn in on a background. A system's text colour that
// its palette makes unreadable there (below 4.5:1) gives way to the text
// colour the palette pairs with that background (clInfoText on clInfoBk),
// where that one reads better.
QColor textColorOn(TColor text, TColor background);

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    // Negative: the height of the characters in pixels, as stored descriptions give it.
    int Height = -11;
    TColor Color = TColor::clWindowText;
    bool Bold = false;

    // The height of the characters in pixels, whichever sign Height has; the
    // face's text cell adds its leading to it (text_cell.h).
    int Pixels() const { return Height < 0 ? -Height : (Height > 0 ? Height : 1); }

    friend bool operator==(const TFont &, const TFont &) = default;
};

// The face and size the desktop uses for a stored font. A face that is not
// installed falls back to a sans-serif face whose text cells at the stored
// pixel height stay within the layout's rows.
QFont toQFont(const TFont &font);

enum class TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject *sender)>;
using TMouseMoveEvent = std::function<void(TObject *sender, TShiftState shift, int x, int y)>;
// A context menu asked for over a control: mousePos is the pointer's place in
// the control, or (-1, -1) when the keyboard asked (the Menu key, Shift+F10).
// Setting handled keeps the control's own menu from opening.
using TContextPopupEvent = std::function<void(TObject *sender, QPoint mousePos, bool &handled)>;

} // namespace toolkit
