// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win_control.h"

#include "toolkit/mouse_forwarder.h"

#include <QWidget>
#include <algorithm>

namespace toolkit {

TWinControl::TWinControl(TComponent *owner) : TControl(owner) {}

void TWinControl::InsertControl(TControl *control)
{
    m_controls.push_back(control);
}

void TWinControl::RemoveControl(TControl *control)
{
    std::erase(m_controls, control);
}

void TWinControl::ParentChanged()
{
    TControl::ParentChanged();
    for (TControl *child : m_controls)
        child->ParentChanged();
    if (Parent())
        Parent()->UpdateTabChain();
}

void TWinControl::SetTabOrder(int tabOrder)
{
    m_tabOrder = tabOrder;
    if (Parent())
        Parent()->UpdateTabChain();
}

void TWinControl::ApplyTabStop()
{
    if (Handle())
        Handle()->setFocusPolicy(Qt::StrongFocus);
}

bool TWinControl::Focused() const
{
    return Handle() && Handle()->hasFocus();
}

void TWinControl::SetFocus()
{
    if (Handle())
        Handle()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::UpdateTabChain()
{
    std::vector<TWinControl *> order;
    for (TControl *child : m_controls)
        if (auto *win = dynamic_cast<TWinControl *>(child); win && win->Handle())
            order.push_back(win);
    std::stable_sort(order.begin(), order.end(),
                     [](const TWinControl *a, const TWinControl *b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->Handle(), order[i]->Handle());
}

void TWinControl::TrackMouse(QWidget *widget)
{
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(new MouseForwarder(this, widget));
}

} // namespace toolkit
