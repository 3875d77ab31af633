// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/graphic_control.h"

#include "toolkit/platform/accessibility.h"

#include <QLabel>
#include <QPainter>

namespace toolkit {
namespace {

// A QLabel, though it paints itself and shows no text of Qt's: Qt finds the
// label of a field among the field's sibling QLabels by their buddy, and
// reports it to assistive technologies as the field's label (labelled-by).
class GraphicWidget : public QLabel, public PresentedAs {
public:
    GraphicWidget(TGraphicControl *control, QAccessible::Role role) : m_control(control), m_role(role)
    {
        // The parent routes the mouse; the widget is only a painted surface.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    QAccessible::Role AccessibleRole() const override { return m_role; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_control->Paint(painter);
    }

private:
    TGraphicControl *m_control;
    QAccessible::Role m_role;
};

} // namespace

TGraphicControl::TGraphicControl(TComponent *owner, QAccessible::Role role) : TControl(owner)
{
    SetHandle(new GraphicWidget(this, role));
}

void TGraphicControl::Invalidate()
{
    Handle()->update();
}

} // namespace toolkit
