// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm: a top-level window. Its client area scrolls as a whole whenever shown
// controls reach beyond it (by the paging keys too, where the focused control
// leaves them), paints its graphic controls in order of creation below its
// windowed ones, and hands each mouse move over its client area to the
// topmost shown graphic control under the pointer, or to its own OnMouseMove
// over bare background. Moved to a screen of another density, it keeps its
// size in layout pixels.

#include "toolkit/win_control.h"

#include <QIcon>

class QScrollArea;
class QWindow;

namespace toolkit {

class ClientSurface;
class TGraphicControl;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent *owner);
    ~TForm() override;

    QWidget *ClientWidget() const override;
    // The window, where the shortcuts of the components it owns act.
    QWidget *ShortCutWindow() const override { return Handle(); }

    void SetCaption(const QString &caption) override;
    void SetIcon(const QIcon &icon);
    QIcon Icon() const { return m_icon; }

    // The window's place on the screen and its outer size, frame included.
    void SetBounds(int left, int top, int width, int height) override;
    // The extent of the shown controls, which the client area scrolls to.
    QSize ContentExtent() const;

    void Show();

    // Says a message to a screen reader, wherever the focus is: a result
    // the user did not move to. The same message again is said again.
    void Say(const QString &message);
    // Gives the focus to the first shown, enabled tab stop in tab order.
    void FocusFirstControl();

    // The topmost shown graphic control at a point of the client content.
    TGraphicControl *GraphicControlAt(QPoint pos) const;
    void RouteMouseMove(QPoint pos, TShiftState shift);
    void RouteMouseClick(QPoint pos, Qt::MouseButton button);

protected:
    void ChildChanged() override;
    void InsertControl(TControl *control) override;
    void RemoveControl(TControl *control) override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    void FitOuterSize();
    void UpdateExtent();
    // Keeps the window's layout size when it moves to a screen of another
    // density.
    void WatchScreen();
    void FollowScreen();
    // Whether a size is what Qt gives the device size the window had before
    // it moved to this screen.
    bool KeepsDeviceSize(QSize size) const;
    void KeepLayoutSize();
    friend class FormWindow;

    QScrollArea *m_scrollArea = nullptr;
    ClientSurface *m_surface = nullptr;
    QIcon m_icon;
    bool m_fitted = false;
    QSize m_layoutSize;
    qreal m_layoutRatio = 0;
    // The window whose screen is watched.
    QWindow *m_watched = nullptr;
    // The device size the window had before it moved to a screen of another
    // density; empty once the user has given it a size.
    QSize m_deviceSizeKept;
};

} // namespace toolkit
