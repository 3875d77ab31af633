#include "toolkit/graphic_control.h"

#include <QPainter>
#include <QWidget>

namespace toolkit {
namespace {

class GraphicWidget : public QWidget {
public:
    explicit GraphicWidget(TGraphicControl *control) : m_control(control)
    {
        // The parent routes the mouse; the widget is only a painted surface.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_control->Paint(painter);
    }

private:
    TGraphicControl *m_control;
};

} // namespace

TGraphicControl::TGraphicControl(TComponent *owner) : TControl(owner)
{
    SetHandle(new GraphicWidget(this));
}

void TGraphicControl::Invalidate()
{
    Handle()->update();
}

} // namespace toolkit
