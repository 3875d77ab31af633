// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TObject and TComponent: the root of the component layer. A component has a
// name and a Tag, and is owned by another component that destroys it.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace toolkit {

class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent *owner);
    ~TComponent() override;

    const QString &Name() const { return m_name; }
    void SetName(const QString &name) { m_name = name; }

    // A free integer every component carries for the program's own use.
    std::int32_t Tag() const { return m_tag; }
    void SetTag(std::int32_t tag) { m_tag = tag; }

    // The component that destroys this one, or nullptr.
    TComponent *Owner() const { return m_owner; }
    TComponent *FindComponent(const QString &name) const;

    // The window in which the keys of this component's shortcuts act: a form
    // gives its own, any other component its owner's; nullptr for none.
    virtual QWidget *ShortCutWindow() const { return m_owner ? m_owner->ShortCutWindow() : nullptr; }

protected:
    // Destroys the owned components now, last created first.
    void DestroyComponents();

private:
    TComponent *m_owner;
    QString m_name;
    std::int32_t m_tag = 0;
    std::vector<TComponent *> m_components;
};

} // namespace toolkit
