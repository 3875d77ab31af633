#pragma once
// TGraphicControl: a control without input of its own (labels, pictures). Its
// parent paints it, in order of creation and below every windowed control, and
// hands it the mouse when it is the topmost shown one under the pointer.

#include "toolkit/control.h"

class QPainter;

namespace toolkit {

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent *owner);

    // Paints the control in its own coordinates.
    virtual void Paint(QPainter &painter) = 0;
    // Asks for the control to be painted again.
    void Invalidate();
};

} // namespace toolkit
