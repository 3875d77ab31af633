// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TWinControl: a control with a native widget of its own that takes the
// keyboard focus and receives the mouse over its rectangle. It can hold other
// controls; its client widget is where their widgets live.

#include "toolkit/control.h"

#include <vector>

namespace toolkit {

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent *owner);

    // Child controls in order of insertion (which is the order of creation).
    const std::vector<TControl *> &Controls() const { return m_controls; }
    QWidget *ClientWidget() const override { return Handle(); }

    int TabOrder() const { return m_tabOrder; }
    void SetTabOrder(int tabOrder);
    bool Focused() const;
    void SetFocus();

    // Runs when a context menu is asked for over the control, by the mouse or
    // from the keyboard while the control has the focus.
    TContextPopupEvent OnContextPopup;
    // Whether the control's widget has a context menu of its own (an edit
    // field's), which the Menu key and Shift+F10 open where OnContextPopup
    // does not take them, as the mouse's right button does.
    bool HasOwnContextMenu() const { return m_ownContextMenu; }

protected:
    void ParentChanged() override;
    void InsertControl(TControl *control) override;
    void RemoveControl(TControl *control) override;
    // A child control was moved, resized, shown or hidden.
    void ChildChanged() override {}
    // Keeps the widgets' focus chain in the tab order of the children.
    void UpdateTabChain();
    // Makes the widget a tab stop, as every windowed control is.
    virtual void ApplyTabStop();
    // Windowed controls swallow every move over them, pressed or not, and hand
    // it to OnMouseMove; context menus asked for over them reach OnContextPopup.
    void TrackMouse(QWidget *widget);
    void SetOwnContextMenu(bool own) { m_ownContextMenu = own; }

private:
    std::vector<TControl *> m_controls;
    int m_tabOrder = -1;
    bool m_ownContextMenu = false;
};

} // namespace toolkit
