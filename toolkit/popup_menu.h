// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPopupMenu: a context menu a control shows on a right click, its items as
// they stand when it opens.

#include "toolkit/component.h"
#include "toolkit/types.h"

#include <QKeySequence>
#include <QPoint>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace toolkit {

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent *owner);
    ~TMenuItem() override;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption) { m_caption = caption; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // A key that clicks the item, while it is enabled, anywhere in the window
    // of the form that owns its menu, and that the menu shows beside the
    // caption. Empty for none.
    QKeySequence ShortCut() const { return m_shortCut; }
    void SetShortCut(const QKeySequence &shortCut);
    void Click();

    TNotifyEvent OnClick;

private:
    QString m_caption;
    bool m_enabled = true;
    QKeySequence m_shortCut;
    // The shortcut's action on the owning form's window.
    std::unique_ptr<QAction> m_shortCutAction;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent *owner);
    ~TPopupMenu() override;

    TMenuItem *Add(const QString &caption);
    const std::vector<TMenuItem *> &Items() const { return m_items; }

    // Opens the menu at a point of the screen, without waiting for it to close.
    void Popup(QPoint screenPos);

private:
    std::vector<TMenuItem *> m_items;
    std::unique_ptr<QMenu> m_menu;
};

} // namespace toolkit
