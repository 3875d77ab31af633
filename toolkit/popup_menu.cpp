// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace toolkit {

// Builds a fresh QMenu from the stored items at each opening, and gives an item's shortcut an
// action of its own on the window, so that the key works while the menu is closed. A menu choice
// and the key both end in Click, which runs OnClick.
TMenuItem::TMenuItem(TComponent *owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetShortCut(const QKeySequence &shortCut)
{
    m_shortCut = shortCut;
    // Destroying the earlier action also takes it off its window, so the old key stops working
    // even where the new one is empty.
    m_shortCutAction.reset();
    QWidget *window = ShortCutWindow();
    if (shortCut.isEmpty() || !window)
        return;
    m_shortCutAction = std::make_unique<QAction>();
    m_shortCutAction->setShortcut(shortCut);
    m_shortCutAction->setShortcutContext(Qt::WindowShortcut);
    // m_enabled is read when the key fires, so SetEnabled need not touch the action.
    QObject::connect(m_shortCutAction.get(), &QAction::triggered, m_shortCutAction.get(), [this] {
        if (m_enabled)
            Click();
    });
    window->addAction(m_shortCutAction.get());
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent *owner) : TComponent(owner) {}

TPopupMenu::~TPopupMenu() = default;

TMenuItem *TPopupMenu::Add(const QString &caption)
{
    auto *item = new TMenuItem(this);
    item->SetCaption(caption);
    m_items.push_back(item);
    return item;
}

void TPopupMenu::Popup(QPoint screenPos)
{
    // Replacing the pointer destroys the menu opened before, along with its actions and their
    // connections.
    m_menu = std::make_unique<QMenu>();
    for (TMenuItem *item : m_items) {
        QAction *action = m_menu->addAction(item->Caption());
        action->setEnabled(item->Enabled());
        // Shown beside the caption; while the menu is open it is the menu's
        // own key, and the window's is not active.
        action->setShortcut(item->ShortCut());
        QObject::connect(action, &QAction::triggered, action, [item] { item->Click(); });
    }
    m_menu->popup(screenPos);
}

} // namespace toolkit
