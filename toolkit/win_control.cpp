// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win_control.h"

#include "toolkit/mouse_forwarder.h"
#include "toolkit/platform/keys.h"

#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace toolkit {
namespace {

// The desktop opens a control's context menu by the mouse or, for the
// focused control, by the Menu key or Shift+F10. Qt turns the Menu key into a
// menu event on some platforms only, and Shift+F10 on none: the keys are
// taken here, and a menu event of the keyboard's that follows them finds the
// menu open already (it goes to the open menu, not to the control). A control
// with a menu of its own that OnContextPopup leaves alone gets the keyboard's
// menu event from here, at its text cursor.
class ContextPopupFilter : public QObject {
public:
    ContextPopupFilter(TWinControl *control, QObject *parent) : QObject(parent), m_control(control) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ContextMenu)
            return false;
        if (!m_control->OnContextPopup && !m_control->HasOwnContextMenu())
            return false;
        QPoint mousePos(-1, -1);
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!isKey(key, Qt::Key_Menu) && !isKey(key, Qt::Key_F10, Qt::ShiftModifier))
                return false;
        } else {
            const auto *menu = static_cast<QContextMenuEvent *>(event);
            if (menu->reason() == QContextMenuEvent::Mouse)
                mousePos = menu->pos();
        }
        bool handled = false;
        if (m_control->OnContextPopup)
            m_control->OnContextPopup(m_control, mousePos, handled);
        if (!handled && event->type() == QEvent::KeyPress && m_control->HasOwnContextMenu()) {
            openOwnMenu(static_cast<QWidget *>(watched));
            handled = true;
        }
        if (handled)
            event->accept();
        return handled;
    }

private:
    static void openOwnMenu(QWidget *widget)
    {
        const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint at = widget->rect().contains(cursor.center()) ? cursor.center() : widget->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
        QCoreApplication::sendEvent(widget, &menu);
    }

    TWinControl *m_control;
};

} // namespace

TWinControl::TWinControl(TComponent *owner) : TControl(owner) {}

void TControl::SetParent(TWinControl *parent)
{
    SetHost(parent, parent);
}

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
    widget->installEventFilter(new ContextPopupFilter(this, widget));
}

} // namespace toolkit
