#include "toolkit/popup_menu.h"

#include <QMenu>

namespace toolkit {

TMenuItem::TMenuItem(TComponent *owner) : TComponent(owner) {}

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
    if (OnPopup)
        OnPopup(this);
    m_menu = std::make_unique<QMenu>();
    for (TMenuItem *item : m_items) {
        QAction *action = m_menu->addAction(item->Caption());
        action->setEnabled(item->Enabled());
        QObject::connect(action, &QAction::triggered, action, [item] { item->Click(); });
    }
    m_menu->popup(screenPos);
}

QMenu *TPopupMenu::OpenMenu() const
{
    return m_menu && m_menu->isVisible() ? m_menu.get() : nullptr;
}

} // namespace toolkit
