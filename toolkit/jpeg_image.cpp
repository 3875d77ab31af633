// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/jpeg_image.h"

#include "toolkit/area_average.h"

#include <QFile>
#include <QResource>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <optional>
#include <utility>

namespace toolkit {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void onMessage(j_common_ptr, int) {}

void attachErrors(jpeg_decompress_struct &info, ErrorManager &errors)
{
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
}

void attachSource(jpeg_decompress_struct &info, const QByteArray &data)
{
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
}

// Reads the size of the picture only. No object with a destructor lives
// across the longjmp.
bool readSize(const QByteArray &data, QSize &size)
{
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    attachErrors(info, errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    attachSource(info, data);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&info);
    size = QSize(int(info.output_width), int(info.output_height));
    jpeg_destroy_decompress(&info);
    return true;
}

// A file's data. A picture built into the program is not copied: its bytes
// stay where the program holds them, and only those that are decoded are
// ever read.
std::optional<QByteArray> fileData(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A JPEG file's size in pixels, from its header; empty where it is none.
QSize fileSize(const QString &path)
{
    const std::optional<QByteArray> data = fileData(path);
    QSize size;
    return data && readSize(*data, size) ? size : QSize();
}

} // namespace

// A decompression in progress, kept between calls so that rows further down
// continue where the last call stopped; with a reducer, each decoded row is
// reduced at once and only the reduced rows are kept.
struct TJPEGImage::Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    bool open = false;
    std::optional<AreaReducer> reducer;
    std::vector<uchar> row;

    ~Decoder() { close(); }
    void close()
    {
        if (open)
            jpeg_destroy_decompress(&info);
        open = false;
    }

    // Starts decoding; false on failure.
    bool start(const QByteArray &data)
    {
        attachErrors(info, errors);
        if (setjmp(errors.jump)) {
            close();
            return false;
        }
        jpeg_create_decompress(&info);
        open = true;
        attachSource(info, data);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        return true;
    }
    QSize size() const { return QSize(int(info.output_width), int(info.output_height)); }

    // Fills `out` down to `rows`; returns how many of its rows are in place,
    // or -1 where the data breaks off.
    int decodeTo(QImage &out, int rows)
    {
        if (setjmp(errors.jump)) {
            close();
            return -1;
        }
        if (reducer) {
            while (reducer->RowsDone() < rows && open) {
                JSAMPROW line = row.data();
                jpeg_read_scanlines(&info, &line, 1);
                reducer->AddRow(row.data(), out);
                finishAtEnd();
            }
            return reducer->RowsDone();
        }
        while (open && int(info.output_scanline) < rows) {
            JSAMPROW line = out.scanLine(int(info.output_scanline));
            jpeg_read_scanlines(&info, &line, 1);
            if (finishAtEnd())
                return out.height();
        }
        return open ? int(info.output_scanline) : out.height();
    }
    bool finishAtEnd()
    {
        if (info.output_scanline < info.output_height)
            return false;
        jpeg_finish_decompress(&info);
        close();
        return true;
    }
};

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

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
    if (data.isEmpty() || !readSize(data, size))
        return false;
    m_size = size;
    m_data = data;
    m_renderings = Renderings(size);
    return true;
}

bool TJPEGImage::LoadFromFile(const QString &path)
{
    const std::optional<QByteArray> data = fileData(path);
    if (!LoadFromData(data.value_or(QByteArray())))
        return false;
    m_renderings = Renderings(m_size, path, fileSize);
    return true;
}

void TJPEGImage::Begin(qreal ratio)
{
    Forget();
    m_ratio = ratio;
    const Rendering &rendering = m_renderings.For(ratio);
    const int scale = rendering.scale;
    m_renderingData = scale == 1 ? m_data : fileData(rendering.path).value_or(QByteArray());
    const qreal density = Renderings::HeldDensity(scale, ratio);
    const bool own = density == scale;
    m_pixelsSize = QSize(Renderings::DeviceLength(Width(), density), Renderings::DeviceLength(Height(), density));
    const qsizetype bytes = qsizetype(m_pixelsSize.width()) * 4 * m_pixelsSize.height();
    m_pixels.reset(new uchar[size_t(bytes)]);
    m_decoder = std::make_unique<Decoder>();
    if (!m_decoder->start(m_renderingData) || m_decoder->size() != m_size * scale) {
        // Data that cannot be decoded, or a file changed since its size was
        // read, shows white.
        m_decoder.reset();
        std::fill_n(m_pixels.get(), bytes, uchar(255));
        m_readyRows = m_pixelsSize.height();
    } else if (!own) {
        const double factor = scale / ratio;
        m_decoder->reducer.emplace(m_size * scale, m_pixelsSize, factor, factor);
        m_decoder->row.resize(size_t(m_size.width()) * scale * 4);
    }
    m_density = density;
}

void TJPEGImage::DecodeRows(int deviceRows)
{
    QImage out(m_pixels.get(), m_pixelsSize.width(), m_pixelsSize.height(), m_pixelsSize.width() * 4,
               QImage::Format_RGB32);
    const int done = m_decoder->decodeTo(out, deviceRows);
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
    if (!Renderings::SameDensity(devicePixelRatio, m_ratio))
        Begin(devicePixelRatio);
    const int wanted = qMin(m_pixelsSize.height(), Renderings::DeviceLength(qBound(0, rows, Height()), m_density));
    if (wanted > m_readyRows && m_decoder)
        DecodeRows(wanted);
    if (m_shown.height() != m_readyRows)
        Publish(m_readyRows);
    return m_shown;
}

} // namespace toolkit
