// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/jpeg_image.h"

#include <QFile>
#include <QResource>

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

// Where the rendering at twice the pixels of the file at `path` lies.
QString highDensityPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot > path.lastIndexOf(u'/'))
        return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
    return path + QLatin1String("@2x");
}

} // namespace

// A decompression in progress, kept between calls so that rows further down
// continue where the last call stopped.
struct TJPEGImage::Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    bool open = false;

    ~Decoder() { close(); }
    void close()
    {
        if (open)
            jpeg_destroy_decompress(&info);
        open = false;
    }

    // Starts decoding into a new image of the picture's size; false on failure.
    bool start(const QByteArray &data, QImage &image)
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
        image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
        return !image.isNull();
    }

    // Decodes rows up to `rows`; returns how many rows are in place.
    int decodeTo(QImage &image, int rows)
    {
        if (setjmp(errors.jump)) {
            close();
            return -1;
        }
        while (int(info.output_scanline) < rows) {
            JSAMPROW row = image.scanLine(int(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
        const int done = int(info.output_scanline);
        if (info.output_scanline == info.output_height) {
            jpeg_finish_decompress(&info);
            close();
        }
        return done;
    }
};

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

bool TJPEGImage::LoadFromData(const QByteArray &data)
{
    m_decoder.reset();
    m_image = QImage();
    m_decodedRows = 0;
    m_size = QSize(0, 0);
    m_data.clear();
    m_highDensityPath.clear();
    m_highDensity.reset();
    QSize size;
    if (data.isEmpty() || !readSize(data, size))
        return false;
    m_size = size;
    m_data = data;
    return true;
}

const QImage &TJPEGImage::ImageRows(int rows) const
{
    rows = qBound(0, rows, Height());
    if (rows <= m_decodedRows)
        return m_image;
    if (m_image.isNull()) {
        m_decoder = std::make_unique<Decoder>();
        if (!m_decoder->start(m_data, m_image)) {
            m_decoder.reset();
            m_image = QImage(m_size, QImage::Format_RGB32);
            m_image.fill(Qt::white);
            m_image.setDevicePixelRatio(m_pixelRatio);
            m_decodedRows = Height();
            return m_image;
        }
        m_image.setDevicePixelRatio(m_pixelRatio);
    }
    const int done = m_decoder ? m_decoder->decodeTo(m_image, rows) : -1;
    if (done < 0) {
        // Data that breaks off: what could not be decoded stays white.
        for (int y = m_decodedRows; y < m_image.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(m_image.scanLine(y)), m_image.width(), qRgb(255, 255, 255));
        m_decodedRows = Height();
    } else {
        m_decodedRows = done;
    }
    if (m_decodedRows == Height())
        m_decoder.reset();
    return m_image;
}

bool TJPEGImage::LoadFromFile(const QString &path)
{
    const std::optional<QByteArray> data = fileData(path);
    if (!data) {
        LoadFromData(QByteArray());
        return false;
    }
    if (!LoadFromData(*data))
        return false;
    const QString dense = highDensityPath(path);
    if (QFile::exists(dense))
        m_highDensityPath = dense;
    return true;
}

bool TJPEGImage::LoadHighDensityFromData(const QByteArray &data)
{
    return TakeHighDensity(data);
}

bool TJPEGImage::TakeHighDensity(const QByteArray &data) const
{
    m_highDensityPath.clear();
    m_highDensity = std::make_unique<TJPEGImage>();
    // A rendering of another size would show the picture larger or cut
    // elsewhere than the layout says.
    if (m_size.isEmpty() || !m_highDensity->LoadFromData(data) || m_highDensity->m_size != m_size * 2) {
        m_highDensity.reset();
        return false;
    }
    m_highDensity->m_pixelRatio = 2.0;
    return true;
}

const TJPEGImage *TJPEGImage::HighDensity() const
{
    if (!m_highDensityPath.isEmpty()) {
        if (const std::optional<QByteArray> data = fileData(std::exchange(m_highDensityPath, QString())))
            TakeHighDensity(*data);
    }
    return m_highDensity.get();
}

const QImage &TJPEGImage::ImageRowsFor(qreal devicePixelRatio, int rows) const
{
    // From 1.5 up, twice the pixels are closer to the screen's than one.
    if (devicePixelRatio >= 1.5) {
        if (const TJPEGImage *dense = HighDensity())
            return dense->ImageRows(qBound(0, rows, Height()) * 2);
    }
    return ImageRows(rows);
}

} // namespace toolkit
