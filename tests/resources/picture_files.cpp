// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_files.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace picture_files {
namespace {

// Reads embedded JPEG and PNG files and measures the pictures they decode to. The marker and chunk
// walks parse raw bytes and check each length against the data before stepping over it, while
// pixels come from libjpeg or Qt. Decoded pictures are brought to RGB888, so that the comparisons
// can work on plain bytes, three to a pixel. Damaged input yields a result whose success flag
// stays false, or a null image.
quint32 bigEndian(const QByteArray &data, qsizetype at, int bytes)
{
    quint32 value = 0;
    // The caller has checked that the bytes exist. Bytes 0x01 0x2C give 1 * 256 + 44 = 300; four
    // bytes just fill the value.
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | quint8(data.at(at + i));
    return value;
}

// The manager must stay the first member: libjpeg hands back a pointer to it, which leaveOnError()
// casts to the whole struct.
struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

} // namespace

QByteArray readResource(const QString &name)
{
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

JpegMarkers scanMarkers(const QByteArray &data)
{
    JpegMarkers result;
    if (data.size() < 4 || quint8(data[0]) != 0xFF || quint8(data[1]) != 0xD8)
        return result;
    qsizetype at = 2;
    bool first = true;
    while (at + 4 <= data.size()) {
        if (quint8(data[at]) != 0xFF)
            return result;
        const int marker = quint8(data[at + 1]);
        const auto length = qsizetype(bigEndian(data, at + 2, 2));
        // The length counts its own two bytes but not the marker's, so less than 2 is malformed. A
        // segment at 2 with length 16 ends at 20, where the next marker must stand.
        if (length < 2 || at + 2 + length > data.size())
            return result;
        if (first)
            result.app0First = marker == 0xE0;
        first = false;
        // C4, C8 and CC lie in the same range but do not start a frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (frame)
            result.frameMarkers.push_back(marker);
        // Entropy-coded data follows the scan header, so the walk by lengths must end here.
        if (marker == 0xDA) {
            result.wellFormed = true;
            return result;
        }
        at += 2 + length;
    }
    return result;
}

JpegInfo decodeJpeg(const QByteArray &data)
{
    JpegInfo result;
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    // The standard handler exits the process, so it is replaced after jpeg_std_error() has filled
    // the manager in.
    error.manager.error_exit = leaveOnError;
    // The jump target must be set before the first libjpeg call that can fail.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        // A fresh result drops header fields already read before the failure.
        return JpegInfo{};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    result.sawJfif = info.saw_JFIF_marker;
    result.densityUnit = info.density_unit;
    result.xDensity = info.X_density;
    result.yDensity = info.Y_density;
    result.components = info.num_components;
    result.progressive = info.progressive_mode;
    // Reading the header sets the default output colours, so this choice comes after it and before
    // decompression starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    result.width = int(info.output_width);
    result.height = int(info.output_height);
    QImage image(result.width, result.height, QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        // QImage pads rows to four bytes: 105 pixels take 316 bytes, not 315, so each row is asked
        // for by number.
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    result.warnings = error.manager.num_warnings;
    jpeg_destroy_decompress(&info);
    result.image = image;
    result.decoded = true;
    return result;
}

PngHeader readPngHeader(const QByteArray &data)
{
    PngHeader result;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!data.startsWith(signature))
        return result;
    qsizetype at = signature.size();
    // A chunk is length, type, data and checksum: 12 bytes besides its data. The checksum is not
    // verified.
    while (at + 12 <= data.size()) {
        const auto length = qsizetype(bigEndian(data, at, 4));
        const QByteArray type = data.mid(at + 4, 4);
        if (at + 12 + length > data.size())
            return result;
        if (at == signature.size()) {
            if (type != "IHDR" || length != 13)
                return result;
            result.width = bigEndian(data, at + 8, 4);
            result.height = bigEndian(data, at + 12, 4);
            result.bitDepth = quint8(data[at + 16]);
            result.colourType = quint8(data[at + 17]);
        }
        if (type == "PLTE")
            result.paletteEntries = int(length / 3);
        if (type == "tRNS")
            result.transparency = true;
        if (type == "IEND") {
            result.valid = true;
            return result;
        }
        at += 12 + length;
    }
    return result;
}

QImage decodePicture(const QString &name)
{
    const QByteArray data = readResource(name);
    if (name.endsWith(QLatin1String(".jpg")))
        return decodeJpeg(data).image;
    QImage image;
    image.loadFromData(data, "PNG");
    return image.convertToFormat(QImage::Format_RGB888);
}

double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += qAbs(int(p[i]) - int(q[i]));
    }
    return sum / (double(x.width()) * x.height() * 3);
}

QImage blocksAveraged(const QImage &image, int n)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB888);
    // Rows and columns left over by the division are dropped.
    QImage result(source.width() / n, source.height() / n, QImage::Format_RGB888);
    for (int y = 0; y < result.height(); ++y) {
        uchar *out = result.scanLine(y);
        // Here i counts bytes: i / 3 is the pixel and i % 3 the channel. With n = 2, i = 4 reads
        // source bytes 7 and 10 in two rows.
        for (int i = 0; i < result.width() * 3; ++i) {
            int sum = 0;
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx)
                    sum += source.constScanLine(n * y + dy)[((i / 3) * n + dx) * 3 + i % 3];
            // Adding half the divisor rounds to nearest: for n = 2 a sum of 10 gives 12 / 4 = 3.
            out[i] = uchar((sum + n * n / 2) / (n * n));
        }
    }
    return result;
}

QImage shiftedRight(const QImage &image)
{
    QImage result = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < result.height(); ++y) {
        uchar *line = result.scanLine(y);
        // The ranges overlap, which memmove allows; the first pixel stays in place.
        std::memmove(line + 3, line, size_t(result.width() - 1) * 3);
    }
    return result;
}

int pixelsNear(const QImage &image, QColor colour, int radius)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int dr = pixel.red() - colour.red();
            const int dg = pixel.green() - colour.green();
            const int db = pixel.blue() - colour.blue();
            // Squared distances avoid a root; a pixel exactly at the radius counts.
            if (dr * dr + dg * dg + db * db <= radius * radius)
                ++count;
        }
    }
    return count;
}

} // namespace picture_files
