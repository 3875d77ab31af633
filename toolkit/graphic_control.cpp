// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/graphic_control.h"

#include "toolkit/platform/device_extents.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>

namespace toolkit {
namespace {

// A QLabel, though it paints itself and shows no text of Qt's: Qt finds the
// label of a field among the field's sibling QLabels by their buddy, and
// reports it to assistive technologies as the field's label (labelled-by).
class GraphicWidget : public QLabel {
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
// come from the widget as for any other; a label also names the control it
// is the label of (label-for).
class GraphicAccessible : public QAccessibleWidget {
public:
    GraphicAccessible(GraphicWidget *widget) : QAccessibleWidget(widget, widget->Role()) {}

    // Its factory is asked before the wrapping one (device_extents.h).
    QRect rect() const override { return deviceRect(widget(), QAccessibleWidget::rect()); }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto result = QAccessibleWidget::relations(match);
        QWidget *labelled = static_cast<QLabel *>(widget())->buddy();
        if ((match & QAccessible::Labelled) && labelled) {
            if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(labelled))
                result.append({face, QAccessible::Labelled});
        }
        return result;
    }
};

QAccessibleInterface *graphicAccessible(const QString &, QObject *object)
{
    if (auto *widget = dynamic_cast<GraphicWidget *>(object))
        return new GraphicAccessible(widget);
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
