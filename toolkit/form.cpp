// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include "toolkit/graphic_control.h"
#include "toolkit/mouse_forwarder.h"
#include "toolkit/platform/accessibility.h"
#include "toolkit/platform/density.h"
#include "toolkit/platform/keys.h"
#include "toolkit/platform/window_place.h"
#include "toolkit/popup_menu.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <cmath>

namespace toolkit {

// A screen reader announces a window by its frame; a plain widget would be a
// "filler" to it. The name is the window's caption, as for any window.
class FormWindow : public QWidget, public PresentedAs {
public:
    explicit FormWindow(TForm *form) : m_form(form) {}
    QAccessible::Role AccessibleRole() const override { return QAccessible::Window; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        m_form->m_scrollArea->setGeometry(rect());
        m_form->KeepLayoutSize();
    }
    void showEvent(QShowEvent *) override
    {
        m_form->WatchScreen();
        m_form->FitOuterSize();
    }
    bool event(QEvent *event) override
    {
        // The frame is known only once the desktop has framed the window.
        if (event->type() == QEvent::Expose || event->type() == QEvent::Move)
            m_form->FitOuterSize();
        if (event->type() == QEvent::WindowActivate && !focusWidget())
            m_form->FocusFirstControl();
        return QWidget::event(event);
    }

private:
    TForm *m_form;
};

namespace {

// The keys of paging a document that no focused control takes reach the
// client area: PageUp and PageDown (Qt's scroll area pages by them itself),
// Ctrl+Home and Ctrl+End to the top and the bottom.
class ClientScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (isKey(event, Qt::Key_Home, Qt::ControlModifier))
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        else if (isKey(event, Qt::Key_End, Qt::ControlModifier))
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        else
            QScrollArea::keyPressEvent(event);
    }
};

} // namespace

// The client content: paints the window's colour, holds every control's
// widget and receives the mouse wherever no windowed control lies.
class ClientSurface : public QWidget {
public:
    explicit ClientSurface(TForm *form) : m_form(form)
    {
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        m_form->RouteMouseMove(event->position().toPoint(), shiftStateOf(event->buttons(), event->modifiers()));
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        TGraphicControl *graphic = m_form->GraphicControlAt(event->pos());
        if (graphic && graphic->PopupMenu())
            graphic->PopupMenu()->Popup(event->globalPos());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (rect().contains(event->position().toPoint()))
            m_form->RouteMouseClick(event->position().toPoint(), event->button());
    }

private:
    TForm *m_form;
};

TForm::TForm(TComponent *owner) : TWinControl(owner)
{
    auto *window = new FormWindow(this);
    m_scrollArea = new ClientScrollArea(window);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setWidgetResizable(true);
    m_surface = new ClientSurface(this);
    m_scrollArea->setWidget(m_surface);
    PrepareAnnouncements(window);
    SetHandle(window);
    SetColor(TColor::clBtnFace);
}

TForm::~TForm()
{
    // The controls' widgets live in the window: take them down first.
    DestroyComponents();
}

void TForm::Say(const QString &message)
{
    Announce(Handle(), message);
}

QWidget *TForm::ClientWidget() const
{
    return m_surface;
}

void TForm::SetCaption(const QString &caption)
{
    TWinControl::SetCaption(caption);
    Handle()->setWindowTitle(Caption());
}

void TForm::SetIcon(const QIcon &icon)
{
    m_icon = icon;
    Handle()->setWindowIcon(icon);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    TWinControl::SetBounds(left, top, width, height);
    m_fitted = false;
    Handle()->move(left, top);
    Handle()->resize(width, height);
    FitOuterSize();
}

void TForm::FitOuterSize()
{
    // The stored size is the outer one; the client gets what the frame leaves.
    QWindow *window = Handle()->windowHandle();
    if (m_fitted || !window || !Handle()->isVisible())
        return;
    const QMargins frame = window->frameMargins();
    if (frame.isNull())
        return;
    m_fitted = true;
    Handle()->resize(Width() - frame.left() - frame.right(), Height() - frame.top() - frame.bottom());
}

void TForm::WatchScreen()
{
    QWindow *native = Handle()->windowHandle();
    if (!native || native == m_watched)
        return;
    m_watched = native;
    QObject::connect(native, &QWindow::screenChanged, Handle(), [this] { KeepLayoutSize(); });
    FollowScreen();
}

void TForm::FollowScreen()
{
    // Qt keeps a window's size in device pixels as it moves to a screen of
    // another density, which would show a part of the layout, or the layout
    // in a corner. The device size the window had is known from its layout
    // size at the old density; the sizes Qt gives it for that device size
    // on the new screen are given the layout size back. Qt may tell the
    // window its new size before it tells it of the new screen (a window
    // made again there): each size looks at the screen first. The screen's
    // density: the window's own may follow it only once it has its new size
    // (Qt 6.8).
    QWindow *native = Handle()->windowHandle();
    if (!native || !native->screen())
        return;
    const qreal ratio = native->screen()->devicePixelRatio();
    if (sameDensity(ratio, m_layoutRatio))
        return;
    if (m_layoutRatio != 0 && !m_layoutSize.isEmpty())
        m_deviceSizeKept = QSize(deviceLength(m_layoutSize.width(), m_layoutRatio),
                                 deviceLength(m_layoutSize.height(), m_layoutRatio));
    m_layoutRatio = ratio;
}

bool TForm::KeepsDeviceSize(QSize size) const
{
    // Qt rounds the device size to whole layout pixels, half a layout pixel
    // either way, and may have rounded the layout size to device pixels
    // otherwise than deviceLength does, one device pixel.
    const auto gives = [ratio = m_layoutRatio](int layout, int device) {
        return std::abs(layout * ratio - device) <= ratio / 2 + 1;
    };
    return !m_deviceSizeKept.isEmpty() && gives(size.width(), m_deviceSizeKept.width()) &&
           gives(size.height(), m_deviceSizeKept.height());
}

void TForm::KeepLayoutSize()
{
    // The native window's size: the widget may not have heard of the change yet.
    QWindow *native = Handle()->windowHandle();
    const QSize size = native ? native->size() : Handle()->size();
    FollowScreen();
    if (size == m_layoutSize)
        return;
    if (native && KeepsDeviceSize(size) && !(Handle()->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // Asked of the native window: the widget may take itself for that size already.
        native->resize(m_layoutSize);
        return;
    }
    // Any other size is the user's, the layout size from now on.
    m_deviceSizeKept = QSize();
    m_layoutSize = size;
}

void TForm::Show()
{
    // On a screen too small for the stored place the window opens where all
    // of it shows.
    std::vector<ScreenArea> areas;
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        areas.push_back({primary->availableGeometry(), primary->devicePixelRatio()});
        for (QScreen *screen : QGuiApplication::screens())
            if (screen != primary)
                areas.push_back({screen->availableGeometry(), screen->devicePixelRatio()});
    }
    const QRect place = windowPlace(QRect(Left(), Top(), Width(), Height()), areas);
    if (place.topLeft() != QPoint(Left(), Top()))
        SetBounds(place.left(), place.top(), place.width(), place.height());
    Handle()->show();
    FitOuterSize();
}

void TForm::FocusFirstControl()
{
    TWinControl *first = nullptr;
    for (TControl *control : Controls()) {
        auto *win = dynamic_cast<TWinControl *>(control);
        if (win && win->Visible() && win->Enabled() && (win->Handle()->focusPolicy() & Qt::TabFocus) &&
            (!first || win->TabOrder() < first->TabOrder()))
            first = win;
    }
    if (first)
        first->Handle()->setFocus(Qt::TabFocusReason);
}

void TForm::InsertControl(TControl *control)
{
    TWinControl::InsertControl(control);
    if (dynamic_cast<TGraphicControl *>(control)) {
        // Graphic controls lie in order of creation below every windowed control.
        for (TControl *other : Controls())
            if (other != control && dynamic_cast<TWinControl *>(other) && other->Handle()) {
                control->Handle()->setParent(m_surface);
                control->Handle()->stackUnder(other->Handle());
                break;
            }
    }
}

void TForm::RemoveControl(TControl *control)
{
    TWinControl::RemoveControl(control);
    ChildChanged();
}

void TForm::ChildChanged()
{
    UpdateExtent();
}

QSize TForm::ContentExtent() const
{
    int right = 0;
    int bottom = 0;
    for (const TControl *control : Controls())
        if (control->Visible()) {
            right = qMax(right, control->Left() + control->Width());
            bottom = qMax(bottom, control->Top() + control->Height());
        }
    return {right, bottom};
}

void TForm::UpdateExtent()
{
    // The scroll area shows bars while the content's minimum exceeds its view,
    // and gives the content the whole view otherwise.
    m_surface->setMinimumSize(ContentExtent());
}

TGraphicControl *TForm::GraphicControlAt(QPoint pos) const
{
    const auto &controls = Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        auto *graphic = dynamic_cast<TGraphicControl *>(*it);
        if (graphic && graphic->Visible() && graphic->Enabled() && graphic->BoundsRect().contains(pos))
            return graphic;
    }
    return nullptr;
}

void TForm::RouteMouseMove(QPoint pos, TShiftState shift)
{
    if (TGraphicControl *graphic = GraphicControlAt(pos))
        graphic->MouseMove(shift, pos.x() - graphic->Left(), pos.y() - graphic->Top());
    else
        MouseMove(shift, pos.x(), pos.y());
}

void TForm::RouteMouseClick(QPoint pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    if (TGraphicControl *graphic = GraphicControlAt(pos))
        graphic->Click();
    else
        Click();
}

void TForm::FontChanged()
{
    m_surface->setFont(toQFont(Font()));
    for (TControl *child : Controls())
        if (child->ParentFont())
            child->ParentChanged();
}

void TForm::ColorChanged()
{
    QPalette palette = m_surface->palette();
    palette.setColor(QPalette::Window, toQColor(Color()));
    m_surface->setPalette(palette);
    for (TControl *child : Controls())
        if (child->ParentColor())
            child->ParentChanged();
}

} // namespace toolkit
