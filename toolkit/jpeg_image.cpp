#include "toolkit/jpeg_image.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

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

// Kept apart from the callers so that no object with a destructor lives
// across the longjmp. With headerOnly only the size is read.
bool decode(const QByteArray &data, bool headerOnly, QSize &size, QImage &out)
{
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    QImage *volatile target = &out;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        *target = QImage();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&info);
    size = QSize(int(info.output_width), int(info.output_height));
    if (headerOnly) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    jpeg_start_decompress(&info);
    *target = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = target->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

bool TJPEGImage::LoadFromData(const QByteArray &data)
{
    m_image = QImage();
    m_size = QSize(0, 0);
    m_data.clear();
    QSize size;
    QImage unused;
    if (data.isEmpty() || !decode(data, true, size, unused))
        return false;
    m_size = size;
    m_data = data;
    return true;
}

const QImage &TJPEGImage::Image() const
{
    if (m_image.isNull() && !m_data.isEmpty()) {
        QSize size;
        decode(m_data, false, size, m_image);
    }
    return m_image;
}

bool TJPEGImage::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LoadFromData(QByteArray());
        return false;
    }
    return LoadFromData(file.readAll());
}

} // namespace toolkit
