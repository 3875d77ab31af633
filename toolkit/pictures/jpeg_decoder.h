// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG data decoded with libjpeg-turbo straight into the pixel format the
// screen is painted from (QImage::Format_RGB32), from the top down and only
// as far as it is asked: rows further down continue where the last call
// stopped. With a reduction, each decoded row is reduced by area averaging at
// once and only the reduced rows are kept.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace toolkit {

// A file's data. A picture built into the program is not copied: its bytes
// stay where the program holds them, and only those that are decoded are
// ever read.
std::optional<QByteArray> pictureFileData(const QString &path);

class JpegDecoder {
public:
    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder &) = delete;
    JpegDecoder &operator=(const JpegDecoder &) = delete;

    // The size of the picture from its header only; false where the data
    // is no JPEG.
    static bool ReadSize(const QByteArray &data, QSize &size);
    // A JPEG file's size in pixels, from its header; empty where it is none.
    static QSize FileSize(const QString &path);

    // Starts decoding `data`, which must outlive the decoder; false on failure.
    bool Start(const QByteArray &data);
    // The size of the picture being decoded.
    QSize Size() const;
    // Reduces each row decoded from now on by area averaging from Size() to
    // `to`, `factor` source pixels per reduced one in each direction.
    void ReduceTo(QSize to, double factor);
    // Fills `out` down to `rows`; returns how many of its rows are in place,
    // or -1 where the data breaks off.
    int DecodeTo(QImage &out, int rows);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace toolkit
