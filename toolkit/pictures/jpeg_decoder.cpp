// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pictures/jpeg_decoder.h"

#include "toolkit/pictures/area_average.h"

#include <QFile>
#include <QResource>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace toolkit {
namespace {

// Decodes JPEG data through libjpeg, whose fatal errors come back by longjmp instead of a return
// value. Size queries read the header and tear down at once, while State keeps one decompression
// open across calls: Start opens it, ReduceTo may then put an AreaReducer behind it, and DecodeTo
// pulls rows until enough are in place. The last row finishes and frees the decompressor. The
// input bytes are only pointed at, so they must stay alive until then.
struct ErrorManager {
    // Must stay the first member: onError casts libjpeg's pointer to it back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, so this jumps to the latest setjmp, whose function
// must still be running.
[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Warnings and traces arrive here and are dropped, so they neither print nor stop the decoding.
void onMessage(j_common_ptr, int) {}

void attachErrors(jpeg_decompress_struct &info, ErrorManager &errors)
{
    // jpeg_std_error fills in the whole handler table, so the two replacements come after it. All
    // this precedes jpeg_create_decompress, which can itself report an error.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
}

void attachSource(jpeg_decompress_struct &info, const QByteArray &data)
{
    // Needs a created decompressor, as the source manager is allocated from its memory. Empty data
    // raises an error here and so ends at the caller's setjmp.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
}

// Reads the size of the picture only. No object with a destructor lives
// across the longjmp.
bool readHeaderSize(const QByteArray &data, QSize &size)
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
    // jpeg_read_header sets a default output colour space, so the choice has to follow it.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&info);
    size = QSize(int(info.output_width), int(info.output_height));
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::optional<QByteArray> pictureFileData(const QString &path)
{
    const QResource resource(path);
    // A compressed resource fails this test and is read through QFile below, which unpacks it into
    // a copy.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool JpegDecoder::ReadSize(const QByteArray &data, QSize &size)
{
    return readHeaderSize(data, size);
}

QSize JpegDecoder::FileSize(const QString &path)
{
    const std::optional<QByteArray> data = pictureFileData(path);
    QSize size;
    return data && readHeaderSize(*data, size) ? size : QSize();
}

// A decompression in progress, kept between calls.
struct JpegDecoder::State {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    // True from creation to destruction of info, so that close() can be called repeatedly. Being a
    // member and not a local, it keeps its value across the longjmp.
    bool open = false;
    std::optional<AreaReducer> reducer;
    std::vector<uchar> row;

    ~State() { close(); }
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
        // Set anew in each call, because the jump buffer filled by start() died when that function
        // returned.
        if (setjmp(errors.jump)) {
            close();
            return -1;
        }
        if (reducer) {
            // Here `rows` counts reduced rows. At a factor of 2.5 the first one takes three source
            // rows, and the third already adds to the next, which a later call continues.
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
        // jpeg_finish_decompress raises an error if rows are still unread, hence the test first.
        if (info.output_scanline < info.output_height)
            return false;
        jpeg_finish_decompress(&info);
        close();
        return true;
    }
};

JpegDecoder::JpegDecoder() : m_state(std::make_unique<State>()) {}
// Defined here because unique_ptr needs the complete State to delete it.
JpegDecoder::~JpegDecoder() = default;

bool JpegDecoder::Start(const QByteArray &data)
{
    return m_state->start(data);
}

QSize JpegDecoder::Size() const
{
    return m_state->size();
}

void JpegDecoder::ReduceTo(QSize to, double factor)
{
    // The size is known only after a successful Start. Five source columns at a factor of 2 fit a
    // `to` width of 3, the last column averaging the single pixel left.
    const QSize from = Size();
    m_state->reducer.emplace(from, to, factor, factor);
    m_state->row.resize(size_t(from.width()) * 4);
}

int JpegDecoder::DecodeTo(QImage &out, int rows)
{
    return m_state->decodeTo(out, rows);
}

} // namespace toolkit
