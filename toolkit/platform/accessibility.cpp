// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/accessibility.h"

#include "toolkit/platform/accessible_widgets.h"
#include "toolkit/platform/density.h"
#include "toolkit/platform/screen_pixels.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace toolkit {
namespace {

// The ratio of the screen's pixels to Qt's for a widget. Only on X are the
// places a screen's: a Wayland client knows no place of its own, and the
// compositor places what it reports itself.
qreal screenRatio(const QWidget *widget)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return 1;
    return ratioOf(widget);
}

QPoint screenOrigin(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    return screen ? screen->geometry().topLeft() : QPoint();
}

QSet<const QObject *> &cachedObjects()
{
    static QSet<const QObject *> objects;
    return objects;
}

// Gives a widget that shows a fresh interface, announced as a new object:
// the reader reads its states anew, where it would keep the ones it read
// while the widget was hidden. Qt makes the new interface when it is asked.
class ShowWatcher : public QObject {
public:
    static ShowWatcher &instance()
    {
        static ShowWatcher watcher;
        return watcher;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && ScreenAccessible::IsCached(object) &&
            !static_cast<QWidget *>(object)->isWindow()) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)));
            QAccessibleEvent created(object, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
        return false;
    }
};

// A plain widget between the controls: the client area, its viewport.
bool isPlain(const QWidget *widget)
{
    return widget->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QAbstractScrollArea *>(widget) ||
           qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
}

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (const auto *presented = dynamic_cast<const PresentedAs *>(widget))
        return newPresentedAccessible(widget, presented->AccessibleRole());
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return newButtonAccessible(button);
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        return newSliderAccessible(slider);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return newLineEditAccessible(edit);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return newPlainTextAccessible(edit);
    if (isPlain(widget))
        return new ScreenAccessible(widget, QAccessible::Client);
    return nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt has an event for it (Qt 6.8), a message is a notification that paints
// nothing and takes no input, shown anew with each message: screen readers
// speak a notification as it shows.
class NoticeWidget : public QWidget, public PresentedAs {
public:
    explicit NoticeWidget(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("notice"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
    QAccessible::Role AccessibleRole() const override { return QAccessible::Notification; }

    void Say(const QString &message)
    {
        hide();
        setAccessibleName(message);
        lower();
        show();
    }
};
#endif

} // namespace

ScreenAccessible::ScreenAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role), m_object(widget)
{
    cachedObjects().insert(widget);
    widget->installEventFilter(&ShowWatcher::instance());
}

ScreenAccessible::~ScreenAccessible()
{
    cachedObjects().remove(m_object);
}

bool ScreenAccessible::IsCached(const QObject *object)
{
    return cachedObjects().contains(object);
}

QRect ScreenAccessible::rect() const
{
    return ScreenRect(widget()->isVisible() ? widget()->rect() : QRect());
}

QRect ScreenAccessible::ScreenRect(const QRect &local) const
{
    if (local.isNull())
        return local;
    const QWidget *w = widget();
    return toScreenPixels(local.translated(w->mapToGlobal(QPoint(0, 0))), screenOrigin(w), screenRatio(w));
}

QPoint ScreenAccessible::LocalPoint(QPoint screen) const
{
    const QWidget *w = widget();
    return w->mapFromGlobal(fromScreenPixels(screen, screenOrigin(w), screenRatio(w)));
}

QList<QAccessibleInterface *> ScreenAccessible::shownChildren() const
{
    QList<QAccessibleInterface *> shown;
    for (int i = 0, count = QAccessibleWidget::childCount(); i < count; ++i) {
        QAccessibleInterface *face = QAccessibleWidget::child(i);
        const QObject *object = face ? face->object() : nullptr;
        if (face && !(object && object->isWidgetType() && static_cast<const QWidget *>(object)->isHidden()))
            shown.append(face);
    }
    return shown;
}

int ScreenAccessible::childCount() const
{
    return int(shownChildren().size());
}

QAccessibleInterface *ScreenAccessible::child(int index) const
{
    const QList<QAccessibleInterface *> shown = shownChildren();
    return index >= 0 && index < shown.size() ? shown[index] : nullptr;
}

int ScreenAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return int(shownChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
}

QAccessibleInterface *ScreenAccessible::childAt(int x, int y) const
{
    // Children report the screen's pixels too; the topmost comes last.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface *face = child(i);
        if (face && face->isValid() && face->rect().contains(x, y))
            return face;
    }
    return nullptr;
}

void InstallAccessibility()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(accessibleFor), true);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void PrepareAnnouncements(QWidget *) {}

void Announce(QWidget *window, const QString &message)
{
    QAccessibleAnnouncementEvent event(window, message);
    QAccessible::updateAccessibility(&event);
}
#else
void PrepareAnnouncements(QWidget *window)
{
    new NoticeWidget(window);
}

void Announce(QWidget *window, const QString &message)
{
    for (QObject *child : window->children())
        if (auto *notice = dynamic_cast<NoticeWidget *>(child)) {
            notice->Say(message);
            return;
        }
}
#endif

} // namespace toolkit
