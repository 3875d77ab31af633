// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons, scroll bars and the painted widgets, as assistive technologies
// read and work them.

#include "toolkit/platform/accessible_widgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace toolkit {

namespace {

// A caption as it reads: "&&" is an ampersand, a lone "&" marks the key.
QString withoutMnemonic(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Stepping past the ampersand keeps whatever follows it, so "Save && E&xit" reads "Save &
        // Exit". An ampersand at the very end has nothing after it and is dropped before the index
        // can run off the caption.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

QAccessible::Role buttonRole(const QAbstractButton *button)
{
    // The casts yield null for a widget of another class, so push buttons and other kinds of
    // button fall through to the plain role.
    if (qobject_cast<const QRadioButton *>(button))
        return QAccessible::RadioButton;
    if (qobject_cast<const QCheckBox *>(button))
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

class ButtonAccessible : public ScreenAccessible {
public:
    explicit ButtonAccessible(QAbstractButton *button) : ScreenAccessible(button, buttonRole(button)) {}

    QString text(QAccessible::Text kind) const override
    {
        // A name set on the widget itself wins; the caption stands in only while that name is
        // empty.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonic(button()->text());
        return ScreenAccessible::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = ScreenAccessible::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        // Only a QPushButton can be the default button of a dialog; for the others the flag stays
        // as the base left it.
        if (const auto *push = qobject_cast<const QPushButton *>(button()))
            state.defaultButton = push->isDefault();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled button offers neither press nor toggle, only what the base class lists.
        if (widget()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + ScreenAccessible::actionNames();
    }
    void doAction(const QString &name) override
    {
        // Checked again here, since an action can be asked for by name without consulting
        // actionNames() first. While disabled, the base class's actions are refused too.
        if (!widget()->isEnabled())
            return;
        // One call serves both names: click() also toggles a checkable button, and sends the
        // signals a user's click would.
        if (name == pressAction() || name == toggleAction())
            button()->click();
        else
            ScreenAccessible::doAction(name);
    }

private:
    // The cast holds because the constructor accepts nothing but a QAbstractButton.
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

class SliderAccessible : public ScreenAccessible, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(QAbstractSlider *slider) : ScreenAccessible(slider, QAccessible::ScrollBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare pointer and reads it as the value interface, so it must point at
        // that base: with two bases, plain "this" may be another address.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return ScreenAccessible::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(slider()->value());
        return ScreenAccessible::text(kind);
    }

    QVariant currentValue() const override { return slider()->value(); }
    // Qt keeps the value between minimum and maximum: 150 on a range of 0 to 100 sets 100.
    void setCurrentValue(const QVariant &value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QAbstractSlider *slider() const { return static_cast<QAbstractSlider *>(widget()); }
};

// A label names the control it labels: Qt finds the label of a field among
// its sibling QLabels by their buddy, this is the other way round.
class LabelAccessible : public ScreenAccessible {
public:
    using ScreenAccessible::ScreenAccessible;

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto result = ScreenAccessible::relations(match);
        // Null when a widget that is no QLabel was presented as static text; it then has just the
        // base class's relations.
        const auto *label = qobject_cast<const QLabel *>(widget());
        // The caller's filter is honoured first, and a label without a buddy adds nothing.
        if ((match & QAccessible::Labelled) && label && label->buddy()) {
            if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label->buddy()))
                result.append({face, QAccessible::Labelled});
        }
        return result;
    }
};

} // namespace

QAccessibleInterface *newButtonAccessible(QAbstractButton *button)
{
    return new ButtonAccessible(button);
}

QAccessibleInterface *newSliderAccessible(QAbstractSlider *slider)
{
    return new SliderAccessible(slider);
}

// Picks the class by role alone, not by the widget's type. The new object is handed to the caller;
// nothing here keeps it.
QAccessibleInterface *newPresentedAccessible(QWidget *widget, QAccessible::Role role)
{
    if (role == QAccessible::Graphic)
        return newPictureTextAccessible(widget);
    if (role == QAccessible::StaticText)
        return new LabelAccessible(widget, role);
    return new ScreenAccessible(widget, role);
}

} // namespace toolkit
