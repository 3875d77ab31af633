// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"

#include "toolkit/platform/focus_style.h"

#include <QKeyEvent>
#include <QPushButton>

namespace toolkit {
namespace {

class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // A focused button is clicked by Enter as well as by Space, at once: the
    // click is handled before the next event, like every other input.
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

} // namespace

TButton::TButton(TComponent *owner) : TWinControl(owner)
{
    auto *button = new ButtonWidget;
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
    useFocusStyle(button);
    SetHandle(button);
    TrackMouse(button);
    ApplyTabStop();
}

void TButton::CaptionChanged()
{
    auto *button = static_cast<QPushButton *>(Handle());
    button->setText(Caption());
    button->setAccessibleName(QString(Caption()).remove(QLatin1Char('&')));
}

} // namespace toolkit
