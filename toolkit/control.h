// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TControl: a component with a place on its parent window and a widget that
// shows it. A graphic control's widget (labels, pictures) only paints and
// takes no input of its own: the form hands it the mouse. A windowed
// control's widget takes the focus and the mouse itself.

#include "toolkit/component.h"
#include "toolkit/types.h"

#include <QPointer>
#include <QRect>
#include <QWidget>


namespace toolkit {

class TPopupMenu;
class TWinControl;

class TControl : public TComponent {
public:
    explicit TControl(TComponent *owner);
    ~TControl() override;

    TWinControl *Parent() const { return m_parent; }
    // Defined beside TWinControl, which it joins.
    virtual void SetParent(TWinControl *parent);

    int Left() const { return m_bounds.x(); }
    int Top() const { return m_bounds.y(); }
    int Width() const { return m_bounds.width(); }
    int Height() const { return m_bounds.height(); }
    virtual void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return m_bounds; }

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    // The text a control shows: a caption for labels, buttons and the window,
    // the content for edit fields.
    virtual QString Caption() const { return m_caption; }
    virtual void SetCaption(const QString &caption);
    QString Text() const { return Caption(); }
    void SetText(const QString &text) { SetCaption(text); }

    const TFont &Font() const;
    void SetFont(const TFont &font);
    // On until a font of its own is set.
    bool ParentFont() const { return m_parentFont; }
    TColor Color() const;
    void SetColor(TColor color);
    // On until a colour of its own is set.
    bool ParentColor() const { return m_parentColor; }

    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;

    // Reached by its parent when it hands the control a mouse move.
    void MouseMove(TShiftState shift, int x, int y);
    void Click();

    // Opened by a right click on the control.
    TPopupMenu *PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(TPopupMenu *menu) { m_popupMenu = menu; }

    // A point of the control, in its own pixels, as a point of the screen.
    QPoint ClientToScreen(QPoint point) const { return m_widget->mapToGlobal(point); }

    // What assistive technologies read for the control.
    void SetAccessibleName(const QString &name);
    void SetAccessibleDescription(const QString &description);
    // The description read from a text file (UTF-8) the program carries: a
    // picture of text gives its text this way. A file that is not there is a
    // mistake of the build and ends the program.
    void SetAccessibleDescriptionFrom(const QString &fileName);

    // The toolkit widget that shows the control.
    QWidget *Handle() const { return m_widget; }

    // Re-applies the font and colour after the parent's changed.
    virtual void ParentChanged();

protected:
    // What a control that holds others does as one joins, leaves or changes,
    // and where their widgets live; a windowed control holds them.
    virtual void InsertControl(TControl *) {}
    virtual void RemoveControl(TControl *) {}
    virtual void ChildChanged() {}
    virtual QWidget *ClientWidget() const { return m_widget; }

    void SetHandle(QWidget *widget);
    virtual void CaptionChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged() {}
    virtual void VisibleChanged() {}

private:
    // Sets the parent, seen as the control that holds this one.
    void SetHost(TWinControl *parent, TControl *host);

    TWinControl *m_parent = nullptr;
    TControl *m_host = nullptr;
    QPointer<QWidget> m_widget;
    QRect m_bounds;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_caption;
    TFont m_font;
    bool m_parentFont = true;
    TColor m_color = TColor::clBtnFace;
    bool m_parentColor = true;
    TPopupMenu *m_popupMenu = nullptr;
};

} // namespace toolkit
