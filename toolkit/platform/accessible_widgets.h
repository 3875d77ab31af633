// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interfaces the accessibility factory (accessibility.h) gives each kind
// of widget. All of them report places in the screen's pixels.

#include <QAccessibleWidget>
#include <QList>

class QAbstractButton;
class QAbstractSlider;
class QLineEdit;
class QPlainTextEdit;

namespace toolkit {

// Any widget, placed in the screen's pixels; the base of the others. While
// it lives, its widget is watched: as the widget shows, the interface makes
// way for a fresh one (accessibility.h).
class ScreenAccessible : public QAccessibleWidget {
public:
    ScreenAccessible(QWidget *widget, QAccessible::Role role);
    ~ScreenAccessible() override;

    QRect rect() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    // Only the children that show: a reader that walks the objects in order
    // reads each one it meets, hidden or not. A child that shows is
    // announced as a new object (accessibility.h).
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // A rectangle of the widget in its own coordinates, on the screen.
    QRect ScreenRect(const QRect &local) const;
    // A point on the screen, in the widget's coordinates.
    QPoint LocalPoint(QPoint screen) const;

    // Whether a widget has an interface of this kind in Qt's cache.
    static bool IsCached(const QObject *object);

private:
    QList<QAccessibleInterface *> shownChildren() const;

    const QObject *m_object;
};

// A painted widget presented in the role it names; a label names the
// control it labels (its buddy), a picture offers its description as text.
QAccessibleInterface *newPresentedAccessible(QWidget *widget, QAccessible::Role role);
QAccessibleInterface *newButtonAccessible(QAbstractButton *button);
QAccessibleInterface *newSliderAccessible(QAbstractSlider *slider);
QAccessibleInterface *newPictureTextAccessible(QWidget *widget);
QAccessibleInterface *newLineEditAccessible(QLineEdit *edit);
QAccessibleInterface *newPlainTextAccessible(QPlainTextEdit *edit);

} // namespace toolkit
