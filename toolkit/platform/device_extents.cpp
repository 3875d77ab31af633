// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/device_extents.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace toolkit {
namespace {

// The ratio of the screen's pixels to Qt's for a widget. Only on X are the
// places a screen's: a Wayland client knows no place of its own.
qreal deviceRatio(const QWidget *widget)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return 1;
    const QWidget *window = widget->window();
    if (const QWindow *handle = window->windowHandle())
        return handle->devicePixelRatio();
    return window->devicePixelRatioF();
}

QPoint scaled(QPoint point, QPoint origin, qreal ratio)
{
    return origin + QPoint(int(std::lround((point.x() - origin.x()) * ratio)),
                           int(std::lround((point.y() - origin.y()) * ratio)));
}

// Qt's interface of a widget, with the place and size in the screen's pixels
// and everything else as Qt has it. It owns Qt's interface, which the cache
// still holds, and removes it with itself.
class DeviceExtents : public QAccessibleInterface {
public:
    explicit DeviceExtents(QAccessibleInterface *qt) : m_qt(qt) {}
    ~DeviceExtents() override { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_qt)); }

    bool isValid() const override { return m_qt->isValid(); }
    QObject *object() const override { return m_qt->object(); }
    QWindow *window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // From the screen's pixels back to Qt's.
        const auto *widget = static_cast<const QWidget *>(object());
        const qreal ratio = deviceRatio(widget);
        const QScreen *screen = widget->screen();
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        const QPoint point = scaled(QPoint(x, y), origin, 1 / ratio);
        return m_qt->childAt(point.x(), point.y());
    }
    QAccessibleInterface *parent() const override { return m_qt->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_qt->indexOfChild(child); }
    QString text(QAccessible::Text kind) const override { return m_qt->text(kind); }
    void setText(QAccessible::Text kind, const QString &text) override { m_qt->setText(kind, text); }
    QRect rect() const override { return deviceRect(static_cast<const QWidget *>(object()), m_qt->rect()); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QAccessible::State state() const override { return m_qt->state(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }
    void virtual_hook(int id, void *data) override { m_qt->virtual_hook(id, data); }
    void *interface_cast(QAccessible::InterfaceType type) override { return m_qt->interface_cast(type); }

private:
    QAccessibleInterface *m_qt;
};

bool askingQt = false;

// Asks Qt's own factories for the widget's interface and wraps it. Qt keeps
// the interface it made under the widget; the wrapper that this factory
// returns takes that place, so that the bridge, events and navigation all
// meet the wrapper.
QAccessibleInterface *deviceExtents(const QString &, QObject *object)
{
    if (askingQt || !object->isWidgetType())
        return nullptr;
    askingQt = true;
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    return qt ? new DeviceExtents(qt) : nullptr;
}

} // namespace

QRect deviceRect(const QWidget *widget, const QRect &rect)
{
    const qreal ratio = deviceRatio(widget);
    if (ratio == 1 || rect.isNull())
        return rect;
    const QScreen *screen = widget->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QPoint topLeft = scaled(rect.topLeft(), origin, ratio);
    const QPoint bottomRight = scaled(rect.topLeft() + QPoint(rect.width(), rect.height()), origin, ratio);
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

void InstallDeviceExtents()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(deviceExtents), true);
}

} // namespace toolkit
