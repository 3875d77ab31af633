// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/edit.h"

#include "toolkit/platform/focus_style.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <limits>

namespace toolkit {
namespace {

class EditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        // Qt selects on Tab only; the field selects on every focus that is not a click.
        if (event->reason() != Qt::MouseFocusReason)
            selectAll();
    }
};

} // namespace

TEdit::TEdit(TComponent *owner) : TCustomEdit(owner)
{
    auto *edit = new EditWidget;
    // No length limit: Qt's default would cut a long paste at 32767 characters.
    edit->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
        if (OnChange)
            OnChange(this);
    });
    useFocusStyle(edit);
    SetEditWidget(edit);
}

} // namespace toolkit
