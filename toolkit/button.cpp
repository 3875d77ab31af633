// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"

#include "toolkit/platform/focus_style.h"
#include "toolkit/platform/keys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace toolkit {
namespace {

class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // A focused button is clicked by Return and the keypad's Enter as well as
    // by Space, at once: the click is handled before the next event, like
    // every other input.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (isEnter(event))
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
