// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window says to a screen reader of its own accord (a result, a
// copy), each message as a reader hears it: the window's notification, read
// as it shows.

#include <QAccessible>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace window_test {

class Heard : public QObject {
public:
    explicit Heard(QWidget *window)
    {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            if (face && face->role() == QAccessible::Notification) {
                widget->installEventFilter(this);
                m_notices << widget;
            }
        }
    }

    // Whether the window has a notification to say its messages through.
    bool Listening() const { return !m_notices.isEmpty(); }
    // Every message said since this began, in turn.
    const QStringList &Messages() const { return m_messages; }
    QString Last() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_messages << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
        return false;
    }

private:
    QList<QWidget *> m_notices;
    QStringList m_messages;
};

} // namespace window_test
