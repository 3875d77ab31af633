// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control.h"

#include <QFile>
#include <QPalette>
#include <QWidget>

namespace toolkit {

// Keeps a control's bounds, visibility, font and colour, and carries them over to its Qt widget.
// Setters store the new value before they touch the widget or call a hook, so overrides already
// see it. SetHost moves a control between hosts and ends by working out the inherited font and
// colour anew. Font and Color climb the chain of hosts until a control has its own.
TControl::TControl(TComponent *owner) : TComponent(owner) {}

TControl::~TControl()
{
    if (m_host)
        m_host->RemoveControl(this);
    // The QPointer is null if Qt already destroyed the widget along with its parent widget, so
    // nothing is deleted twice.
    delete m_widget.data();
}

void TControl::SetHandle(QWidget *widget)
{
    m_widget = widget;
    m_widget->setGeometry(m_bounds);
    m_widget->setVisible(m_visible && m_parent);
}

void TControl::SetHost(TWinControl *parent, TControl *host)
{
    if (m_parent == parent)
        return;
    if (m_host)
        m_host->RemoveControl(this);
    m_parent = parent;
    m_host = host;
    if (m_host)
        m_host->InsertControl(this);
    if (m_widget) {
        m_widget->setParent(m_host ? m_host->ClientWidget() : nullptr);
        m_widget->setGeometry(m_bounds);
        // Qt hides a widget when its parent changes, so it must be shown again here; without a
        // parent it stays hidden.
        m_widget->setVisible(m_visible && m_parent);
    }
    ParentChanged();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Clamped before the comparison: a width of -3 is stored as 0, and setting it again changes
    // nothing.
    const QRect bounds(left, top, qMax(0, width), qMax(0, height));
    if (bounds == m_bounds)
        return;
    m_bounds = bounds;
    if (m_widget)
        m_widget->setGeometry(m_bounds);
    if (m_host)
        m_host->ChildChanged();
}

void TControl::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // Without a parent only the flag is kept; SetHost applies it later.
    if (m_widget && m_parent)
        m_widget->setVisible(visible);
    VisibleChanged();
    if (m_host)
        m_host->ChildChanged();
}

void TControl::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
}

void TControl::SetCaption(const QString &caption)
{
    // Setting the same text again changes nothing and reports nothing.
    if (caption == m_caption)
        return;
    m_caption = caption;
    CaptionChanged();
}

const TFont &TControl::Font() const
{
    if (m_parentFont && m_host)
        return m_host->Font();
    return m_font;
}

void TControl::SetFont(const TFont &font)
{
    m_font = font;
    // Must precede FontChanged, which reads Font() and would otherwise still get the host's.
    m_parentFont = false;
    FontChanged();
}

TColor TControl::Color() const
{
    if (m_parentColor && m_host)
        return m_host->Color();
    return m_color;
}

void TControl::SetColor(TColor color)
{
    m_color = color;
    m_parentColor = false;
    ColorChanged();
}

void TControl::ParentChanged()
{
    FontChanged();
    ColorChanged();
}

void TControl::FontChanged()
{
    if (!m_widget)
        return;
    const TFont &font = Font();
    m_widget->setFont(toQFont(font));
    QPalette palette = m_widget->palette();
    // A QFont holds no colour, so the palette carries it.
    palette.setColor(QPalette::WindowText, toQColor(font.Color));
    palette.setColor(QPalette::Text, toQColor(font.Color));
    palette.setColor(QPalette::ButtonText, toQColor(font.Color));
    m_widget->setPalette(palette);
}

void TControl::SetAccessibleName(const QString &name)
{
    m_widget->setAccessibleName(name);
}

void TControl::SetAccessibleDescription(const QString &description)
{
    m_widget->setAccessibleDescription(description);
}

void TControl::SetAccessibleDescriptionFrom(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("%s: %s", qPrintable(fileName), qPrintable(file.errorString()));
    SetAccessibleDescription(QString::fromUtf8(file.readAll()).trimmed());
}

// Coordinates are the control's own: the form turns (25, 12) over a graphic control at (20, 10)
// into (5, 2).
void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

} // namespace toolkit
