// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/focus_style.h"

#include "toolkit/platform/contrast.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace toolkit {
namespace {

// Marks are drawn a little above the 3:1 they need, so that the edges of
// their lines keep it too; a thin antialiased line (the radio button's
// circle) spreads over pixels it covers only in part, and takes more.
constexpr double markContrast = 3.2;
constexpr double thinMarkContrast = 4.5;

// The first colour on the way from `preferred` to `toward` that stands out
// as a mark must from every colour `around` it, if any does. The way is
// walked in fine steps: a mark that must also stand out from another mark
// (a field's ring from its edge) has little room.
std::optional<QColor> firstStandingOut(const QColor &preferred, const QColor &toward,
                                       std::initializer_list<QColor> around, double wanted)
{
    constexpr int steps = 64;
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / steps;
        const QColor mixed = QColor::fromRgbF(preferred.redF() + (toward.redF() - preferred.redF()) * t,
                                              preferred.greenF() + (toward.greenF() - preferred.greenF()) * t,
                                              preferred.blueF() + (toward.blueF() - preferred.blueF()) * t);
        if (std::all_of(around.begin(), around.end(),
                        [&](const QColor &ground) { return contrastRatio(mixed, ground) >= wanted; }))
            return mixed;
    }
    return std::nullopt;
}

// The first colour on the way from `preferred` to `fallback` that stands
// out from every colour `around` it; `fallback` where none does.
QColor markColor(const QColor &preferred, const QColor &fallback, std::initializer_list<QColor> around,
                 double wanted = markContrast)
{
    return firstStandingOut(preferred, fallback, around, wanted).value_or(fallback);
}

// The focus ring's colour: the palette's highlight where it stands out from
// the ground, else shaded toward the text colour until it does. Styles shade
// a face lighter and darker than its colour (a button's gradient, a scroll
// bar's groove, the lines round its arrows and slider, which a dark palette
// draws at nearly twice the face's lightness): the ring stands out from all
// of those shades, and from the window round the control.
QColor ringColor(const QPalette &palette, QPalette::ColorRole ground)
{
    const QColor face = palette.color(ground);
    return markColor(palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                     {face, face.lighter(175), face.darker(175), palette.color(QPalette::Window)});
}

// A control's edge (an edit field's, a button's): the palette's dark shade,
// deepened toward the text colour until it stands out from the window.
QColor edgeColor(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    return markColor(palette.color(QPalette::Dark), palette.color(QPalette::WindowText), {window});
}

// A focused field's ring covers its edge and the pixel inside it: it stands
// out from the window outside, the field's ground inside, and the edge it
// covers. Where the edge is the text colour itself and the field's ground
// the window's (a high-contrast palette), only a middle tone stands out
// from both: the highlight shaded toward the window.
QColor fieldRingColor(const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::WindowText);
    const std::initializer_list<QColor> around{palette.color(QPalette::Window), palette.color(QPalette::Base),
                                               edgeColor(palette)};
    if (const std::optional<QColor> ring = firstStandingOut(highlight, text, around, markContrast))
        return *ring;
    return markColor(highlight, palette.color(QPalette::Window), around);
}

// A ring `width` pixels wide along the inside of `rect`.
void drawRing(QPainter *painter, const QRect &rect, const QColor &color, int width)
{
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), color);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), color);
}

class FocusStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        const QPalette &palette = option->palette;
        if (element == CE_PushButton)
            // The style's outline may all but vanish into the window.
            drawRing(painter, option->rect, edgeColor(palette), 1);
        if (!(option->state & State_HasFocus))
            return;
        if (element == CE_PushButton) {
            // Inside the button's own frame, on its face.
            drawRing(painter, option->rect.adjusted(3, 3, -3, -3), ringColor(palette, QPalette::Button),
                     2);
        } else if (element == CE_RadioButton) {
            // Round the caption, clear of the circle and of the letters.
            const QRect caption = subElementRect(SE_RadioButtonContents, option, widget);
            drawRing(painter, caption.adjusted(-2, 0, 0, 0).intersected(option->rect),
                     ringColor(palette, QPalette::Window), 2);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            // Inside the bar's own outline: what lies round the bar (a
            // picture's white, the window) may be light or dark.
            const QPalette &palette = option->palette;
            drawRing(painter, option->rect.adjusted(1, 1, -1, -1), ringColor(palette, QPalette::Window), 2);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelLineEdit) {
            // The field's ground inside a square edge, or inside the ring
            // that takes the edge's place while the field has the focus.
            const QPalette &palette = option->palette;
            painter->fillRect(option->rect, palette.brush(QPalette::Base));
            if (option->state & State_HasFocus)
                drawRing(painter, option->rect, fieldRingColor(palette), 2);
            else
                drawRing(painter, option->rect, edgeColor(palette), 1);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_IndicatorRadioButton && !(option->state & State_On)) {
            // The desktop's circle of an unselected button may all but vanish
            // into the window (a light ring on light grey, a dark one on dark grey).
            const QPalette &palette = option->palette;
            const QColor window = palette.color(QPalette::Window);
            const QColor circle = markColor(window.darker(140), palette.color(QPalette::WindowText), {window}, thinMarkContrast);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(circle, 1.5));
            painter->drawEllipse(QRectF(option->rect).adjusted(1.25, 1.25, -1.25, -1.25));
            painter->restore();
        }
    }
};

} // namespace

void useFocusStyle(QWidget *widget)
{
    static QPointer<FocusStyle> style;
    if (!style) {
        style = new FocusStyle;
        // Lives as long as the application whose style it follows.
        style->setParent(qApp);
    }
    widget->setStyle(style);
}

} // namespace toolkit
