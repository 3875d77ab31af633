#pragma once
// Small forms for testing the component layer: a control created on a form
// at a place, as the stored description would create it.

#include "toolkit/form.h"

namespace toolkit_test {

template <class T>
T *place(toolkit::TForm *form, int left, int top, int width, int height)
{
    auto *control = new T(form);
    control->SetParent(form);
    control->SetBounds(left, top, width, height);
    return control;
}

} // namespace toolkit_test
