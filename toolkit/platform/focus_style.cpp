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

namespace toolkit {
namespace {

// Marks are drawn a little above the 3:1 they need, so that the edges of
// their lines keep it too.
constexpr double markContrast = 3.2;

// The first colour on the way from `preferred` to `fallback` that stands out
// as a mark must from every colour `around` it; `fallback` where none does.
QColor markColor(const QColor &preferred, const QColor &fallback, std::initializer_list<QColor> around)
{
    constexpr int steps = 8;
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / steps;
        const QColor mixed = QColor::fromRgbF(preferred.redF() + (fallback.redF() - preferred.redF()) * t,
                                              preferred.greenF() + (fallback.greenF() - preferred.greenF()) * t,
                                              preferred.blueF() + (fallback.blueF() - preferred.blueF()) * t);
        if (std::all_of(around.begin(), around.end(),
                        [&](const QColor &ground) { return contrastRatio(mixed, ground) >= markContrast; }))
            return mixed;
    }
    return fallback;
}

// The focus ring's colour: the palette's highlight where it stands out from
// the ground, else shaded toward the text colour until it does. Styles shade
// a face lighter and darker than its colour (a button's gradient, a scroll
// bar's groove and arrows): the ring stands out from all of those shades.
QColor ringColor(const QPalette &palette, QPalette::ColorRole ground)
{
    const QColor face = palette.color(ground);
    return markColor(palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                     {face, face.lighter(125), face.darker(125)});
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
        if (!(option->state & State_HasFocus))
            return;
        const QPalette &palette = option->palette;
        if (element == CE_PushButton) {
            // Inside the button's own frame, on its face.
            drawRing(painter, option->rect.adjusted(3, 3, -3, -3), ringColor(palette, QPalette::Button),
                     2);
        } else if (element == CE_RadioButton) {
            // Round the caption, clear of the circle.
            const QRect caption = subElementRect(SE_RadioButtonContents, option, widget);
            drawRing(painter, caption.adjusted(-1, 0, 0, 0).intersected(option->rect),
                     ringColor(palette, QPalette::Window), 1);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            const QPalette &palette = option->palette;
            drawRing(painter, option->rect, ringColor(palette, QPalette::Window), 2);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_IndicatorRadioButton && !(option->state & State_On)) {
            // The desktop's circle of an unselected button may all but vanish
            // into the window (a light ring on light grey, a dark one on dark grey).
            const QPalette &palette = option->palette;
            const QColor window = palette.color(QPalette::Window);
            const QColor circle = markColor(window.darker(140), palette.color(QPalette::WindowText), {window});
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
