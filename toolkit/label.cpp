// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include "toolkit/text_cell.h"

#include "toolkit/win_control.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace toolkit {

TLabel::TLabel(TComponent *owner) : TGraphicControl(owner, QAccessible::StaticText) {}

void TLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    AdjustSize();
}

void TLabel::CaptionChanged()
{
    // The blanks that place a caption are not read out.
    Handle()->setAccessibleName(Caption().trimmed());
    AdjustSize();
    Invalidate();
}

void TLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustSize();
}

void TLabel::AdjustSize()
{
    if (!m_autoSize)
        return;
    const QFontMetrics metrics(toQFont(Font()));
    SetBounds(Left(), Top(), metrics.horizontalAdvance(Caption()), textCellOf(Font()).height);
}

void TLabel::SetLabelFor(TWinControl *control)
{
    // The label's widget is a QLabel (graphic_control.cpp): Qt takes a
    // field's label from the sibling QLabel whose buddy it is.
    static_cast<QLabel *>(Handle())->setBuddy(control ? control->Handle() : nullptr);
}

void TLabel::Paint(QPainter &painter)
{
    painter.setFont(toQFont(Font()));
    painter.setPen(toQColor(Font().Color));
    painter.drawText(QPoint(0, textCellOf(Font()).ascent), Caption());
}

} // namespace toolkit
