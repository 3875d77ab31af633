// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scroll_bar.h"

#include "toolkit/platform/focus_style.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace toolkit {
namespace {

// Qt turns some keys and the wheel of a horizontal bar toward the start and
// others away from it, whichever way its controls are inverted; the bar keeps
// the desktop's directions itself: right, down and the wheel turned down or to
// the right move toward Max, their opposites toward Min.
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget() : QScrollBar(Qt::Horizontal) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(event);
        }
    }

    void wheelEvent(QWheelEvent *event) override
    {
        // One step for each notch; a finer wheel adds up to notches. Turned
        // down or to the right, the wheel reports a negative angle.
        const QPoint angle = event->angleDelta();
        m_wheel += qAbs(angle.y()) >= qAbs(angle.x()) ? angle.y() : angle.x();
        for (; m_wheel <= -notch; m_wheel += notch)
            triggerAction(SliderSingleStepAdd);
        for (; m_wheel >= notch; m_wheel -= notch)
            triggerAction(SliderSingleStepSub);
        event->accept();
    }

private:
    static constexpr int notch = 120;
    int m_wheel = 0;
};

QScrollBar *bar(QWidget *widget)
{
    return static_cast<QScrollBar *>(widget);
}

} // namespace

TScrollBar::TScrollBar(TComponent *owner) : TWinControl(owner)
{
    auto *scrollBar = new ScrollBarWidget;
    scrollBar->setRange(0, 100);
    scrollBar->setSingleStep(1);
    scrollBar->setPageStep(1);
    QObject::connect(scrollBar, &QScrollBar::valueChanged, scrollBar, [this] {
        if (OnChange)
            OnChange(this);
    });
    useFocusStyle(scrollBar);
    SetHandle(scrollBar);
    TrackMouse(scrollBar);
    ApplyTabStop();
}
int TScrollBar::Min() const { return bar(Handle())->minimum(); }
int TScrollBar::Max() const { return bar(Handle())->maximum(); }
int TScrollBar::Position() const { return bar(Handle())->value(); }

void TScrollBar::SetMax(int max)
{
    const QSignalBlocker blocker(Handle());
    bar(Handle())->setMaximum(max);
}

void TScrollBar::SetPosition(int position)
{
    bar(Handle())->setValue(position);
}

void TScrollBar::SetPositionQuietly(int position)
{
    const QSignalBlocker blocker(Handle());
    bar(Handle())->setValue(position);
}

} // namespace toolkit
