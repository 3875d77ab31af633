// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/component.h"

namespace toolkit {

// Ownership is recorded twice, in the owner's list and in the component's owner pointer, and
// construction and destruction change both together.
TComponent::TComponent(TComponent *owner) : m_owner(owner)
{
    if (m_owner)
        m_owner->m_components.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (m_owner)
        std::erase(m_owner->m_components, this);
}

void TComponent::DestroyComponents()
{
    // The child leaves the list and loses its owner before the delete, so its destructor does not
    // touch this list.
    while (!m_components.empty()) {
        TComponent *last = m_components.back();
        m_components.pop_back();
        last->m_owner = nullptr;
        delete last;
    }
}

TComponent *TComponent::FindComponent(const QString &name) const
{
    for (TComponent *c : m_components)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

} // namespace toolkit
