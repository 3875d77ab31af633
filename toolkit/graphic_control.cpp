// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/graphic_control.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QWidget>

namespace toolkit {
namespace {

class GraphicWidget : public QWidget {
public:
    GraphicWidget(TGraphicControl *control, QAccessible::Role role) : m_control(control), m_role(role)
    {
        // The parent routes the mouse; the widget is only a painted surface.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    QAccessible::Role Role() const { return m_role; }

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

// Without it Qt would present every label and picture as a bare widget, a
// "filler" to a screen reader. Name, description and whether it is showing
// come from the widget as for any other.
QAccessibleInterface *graphicAccessible(const QString &, QObject *object)
{
    if (auto *widget = dynamic_cast<GraphicWidget *>(object))
        return new QAccessibleWidget(widget, widget->Role());
    return nullptr;
}

} // namespace

TGraphicControl::TGraphicControl(TComponent *owner, QAccessible::Role role) : TControl(owner)
{
    [[maybe_unused]] static const bool accessibleInstalled =
        (QAccessible::installFactory(graphicAccessible), true);
    SetHandle(new GraphicWidget(this, role));
}

void TGraphicControl::Invalidate()
{
    Handle()->update();
}

} // namespace toolkit
