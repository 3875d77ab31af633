// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/custom_edit.h"

#include <QMetaProperty>
#include <QWidget>

namespace toolkit {
namespace {

// Qt's text widgets mark their text as their user property: "text" of a line
// edit, "plainText" of a plain-text edit.
QMetaProperty textProperty(const QWidget *widget)
{
    return widget->metaObject()->userProperty();
}

} // namespace

TCustomEdit::TCustomEdit(TComponent *owner) : TWinControl(owner) {}

void TCustomEdit::SetEditWidget(QWidget *widget, QWidget *viewport)
{
    if (textProperty(widget).metaType() != QMetaType::fromType<QString>())
        qFatal("TCustomEdit: %s keeps no text", widget->metaObject()->className());
    SetHandle(widget);
    SetOwnContextMenu(true);
    TrackMouse(widget);
    if (viewport)
        TrackMouse(viewport);
    ApplyTabStop();
    SetColor(TColor::clWindow);
}

QString TCustomEdit::Caption() const
{
    return textProperty(Handle()).read(Handle()).toString();
}

void TCustomEdit::SetCaption(const QString &text)
{
    if (Caption() != text)
        textProperty(Handle()).write(Handle(), text);
}

void TCustomEdit::FontChanged()
{
    TWinControl::FontChanged();
    ColorChanged();
}

void TCustomEdit::ColorChanged()
{
    if (!Handle())
        return;
    QPalette palette = Handle()->palette();
    palette.setColor(QPalette::Base, toQColor(Color()));
    palette.setColor(QPalette::Text, textColorOn(Font().Color, Color()));
    Handle()->setPalette(palette);
}

} // namespace toolkit
