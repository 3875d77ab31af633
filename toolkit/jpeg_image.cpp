// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/jpeg_image.h"

#include "toolkit/pictures/jpeg_decoder.h"
#include "toolkit/platform/density.h"

#include <algorithm>

namespace toolkit {

// Defined here because the header only forward-declares JpegDecoder, and unique_ptr needs the
// complete type to delete it.
TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

// Drops the decoded state but keeps m_size, m_data and m_renderings, from which Begin starts
// again. The zero ratio makes the next DecodeFor call Begin.
void TJPEGImage::Forget()
{
    m_decoder.reset();
    m_renderingData.clear();
    m_pixels.reset();
    m_pixelsSize = QSize();
    m_readyRows = 0;
    m_ratio = 0;
    m_density = 1;
    m_shown = QImage();
}

bool TJPEGImage::LoadFromData(const QByteArray &data)
{
    Forget();
    m_size = QSize(0, 0);
    m_data.clear();
    m_renderings = Renderings();
    QSize size;
    if (data.isEmpty() || !JpegDecoder::ReadSize(data, size))
        return false;
    m_size = size;
    m_data = data;
    m_renderings = Renderings(size);
    return true;
}

bool TJPEGImage::LoadFromFile(const QString &path)
{
    // An unreadable file becomes empty data, so LoadFromData still clears the former picture
    // before it returns false.
    const std::optional<QByteArray> data = pictureFileData(path);
    if (!LoadFromData(data.value_or(QByteArray())))
        return false;
    // Has to follow LoadFromData, which sets m_size and replaces m_renderings.
    m_renderings = Renderings(m_size, path, JpegDecoder::FileSize);
    return true;
}

void TJPEGImage::Begin(qreal ratio)
{
    Forget();
    m_ratio = ratio;
    const Rendering &rendering = m_renderings.For(ratio);
    const int scale = rendering.scale;
    m_renderingData = scale == 1 ? m_data : pictureFileData(rendering.path).value_or(QByteArray());
    const qreal density = Renderings::HeldDensity(scale, ratio);
    const bool own = density == scale;
    m_pixelsSize = QSize(deviceLength(Width(), density), deviceLength(Height(), density));
    // Four bytes a pixel, widened before multiplying so that a large picture does not overflow
    // int: 200 by 100 pixels take 80000 bytes. The buffer starts uninitialised; only its first
    // m_readyRows rows may be shown.
    const qsizetype bytes = qsizetype(m_pixelsSize.width()) * 4 * m_pixelsSize.height();
    m_pixels.reset(new uchar[size_t(bytes)]);
    m_decoder = std::make_unique<JpegDecoder>();
    if (!m_decoder->Start(m_renderingData) || m_decoder->Size() != m_size * scale) {
        // Data that cannot be decoded, or a file changed since its size was
        // read, shows white.
        m_decoder.reset();
        std::fill_n(m_pixels.get(), bytes, uchar(255));
        m_readyRows = m_pixelsSize.height();
    } else if (!own) {
        // Source pixels per device pixel: a rendering of scale 3 on a screen of ratio 2 gives 1.5.
        m_decoder->ReduceTo(m_pixelsSize, scale / ratio);
    }
    m_density = density;
}

void TJPEGImage::DecodeRows(int deviceRows)
{
    // Wraps m_pixels without a copy, so the decoder writes straight into the buffer that Publish
    // shows.
    QImage out(m_pixels.get(), m_pixelsSize.width(), m_pixelsSize.height(), m_pixelsSize.width() * 4,
               QImage::Format_RGB32);
    const int done = m_decoder->DecodeTo(out, deviceRows);
    if (done < 0) {
        // Data that breaks off: what could not be decoded stays white.
        for (int y = m_readyRows; y < m_pixelsSize.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(out.scanLine(y)), out.width(), qRgb(255, 255, 255));
        m_readyRows = m_pixelsSize.height();
    } else {
        m_readyRows = done;
    }
    if (m_readyRows == m_pixelsSize.height()) {
        m_decoder.reset();
        m_renderingData.clear();
    }
}

// The rows in place, without a copy; the pixels stay alive while any copy
// of the image does.
void TJPEGImage::Publish(int deviceRows)
{
    // The image's cleanup function deletes this extra reference, so Forget can drop m_pixels while
    // a caller still holds a copy of the image.
    auto *keep = new std::shared_ptr<uchar[]>(m_pixels);
    m_shown = QImage(
        m_pixels.get(), m_pixelsSize.width(), deviceRows, m_pixelsSize.width() * 4, QImage::Format_RGB32,
        [](void *info) { delete static_cast<std::shared_ptr<uchar[]> *>(info); }, keep);
    m_shown.setDevicePixelRatio(m_density);
}

const QImage &TJPEGImage::DecodeFor(qreal devicePixelRatio, int rows)
{
    if (m_size.isEmpty())
        return m_shown;
    if (!sameDensity(devicePixelRatio, m_ratio))
        Begin(devicePixelRatio);
    // Layout rows become device rows: 40 rows at density 2 ask for 80, capped at the buffer's
    // height.
    const int wanted = qMin(m_pixelsSize.height(), deviceLength(qBound(0, rows, Height()), m_density));
    if (wanted > m_readyRows && m_decoder)
        DecodeRows(wanted);
    // Rows already published are enough when fewer are asked for later, so m_shown is rebuilt only
    // when the ready count has changed.
    if (m_shown.height() != m_readyRows)
        Publish(m_readyRows);
    return m_shown;
}

} // namespace toolkit
