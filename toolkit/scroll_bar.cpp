#include "toolkit/scroll_bar.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace toolkit {
namespace {
QScrollBar *bar(QWidget *widget)
{
    return static_cast<QScrollBar *>(widget);
}
} // namespace

TScrollBar::TScrollBar(TComponent *owner) : TWinControl(owner)
{
    auto *scrollBar = new QScrollBar(Qt::Horizontal);
    scrollBar->setInvertedControls(false);
    scrollBar->setRange(0, 100);
    scrollBar->setSingleStep(1);
    scrollBar->setPageStep(1);
    QObject::connect(scrollBar, &QScrollBar::valueChanged, scrollBar, [this] {
        if (OnChange)
            OnChange(this);
    });
    SetHandle(scrollBar);
    TrackMouse(scrollBar);
    ApplyTabStop();
}

int TScrollBar::Min() const { return bar(Handle())->minimum(); }
int TScrollBar::Max() const { return bar(Handle())->maximum(); }
int TScrollBar::Position() const { return bar(Handle())->value(); }
int TScrollBar::SmallChange() const { return bar(Handle())->singleStep(); }
int TScrollBar::LargeChange() const { return bar(Handle())->pageStep(); }
void TScrollBar::SetSmallChange(int change) { bar(Handle())->setSingleStep(change); }
void TScrollBar::SetLargeChange(int change) { bar(Handle())->setPageStep(change); }

void TScrollBar::SetMin(int min)
{
    const QSignalBlocker blocker(Handle());
    bar(Handle())->setMinimum(min);
}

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
