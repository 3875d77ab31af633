// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small forms for testing the component layer: a control created on a form
// at a place, as the stored description would create it.

#include "toolkit/form.h"
#include "toolkit/platform/accessibility.h"

#include <QtTest>

#include <memory>

namespace toolkit_test {

// A form of 400 x 300 at 100, 100, not yet shown, its controls presented to
// assistive technologies as the application presents them.
inline std::unique_ptr<toolkit::TForm> newForm()
{
    toolkit::InstallAccessibility();
    auto form = std::make_unique<toolkit::TForm>(nullptr);
    form->SetBounds(100, 100, 400, 300);
    return form;
}

inline void showAndActivate(toolkit::TForm *form)
{
    form->Show();
    form->Handle()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form->Handle()));
}

template <class T>
T *place(toolkit::TForm *form, int left, int top, int width, int height)
{
    auto *control = new T(form);
    control->SetParent(form);
    control->SetBounds(left, top, width, height);
    return control;
}

} // namespace toolkit_test
