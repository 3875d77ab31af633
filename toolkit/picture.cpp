#include "toolkit/picture.h"

#include "toolkit/bitmap.h"

namespace toolkit {

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    m_graphic = std::move(graphic);
    if (OnChange)
        OnChange();
}

TBitmap *TPicture::Bitmap() const
{
    return dynamic_cast<TBitmap *>(m_graphic.get());
}

} // namespace toolkit
