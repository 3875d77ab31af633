// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the program's picture files as a viewer would, without the
// program's own decoder: the markers and header fields of a JPEG file, the
// chunks of a PNG file, and comparisons of decoded pictures.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace picture_files {

// An embedded file's data, empty when it is not embedded.
QByteArray readResource(const QString &name);

// The markers of a JPEG stream up to its first scan: libjpeg does not say
// which start-of-frame marker it read, and only SOF0 is baseline.
struct JpegMarkers
{
    bool wellFormed = false;
    bool app0First = false;
    std::vector<int> frameMarkers;
};

JpegMarkers scanMarkers(const QByteArray &data);

// What libjpeg reads from the header, and whether every scanline then decodes
// without a warning (a truncated or damaged stream warns and pads).
struct JpegInfo
{
    bool decoded = false;
    bool sawJfif = false;
    int densityUnit = -1;
    int xDensity = 0;
    int yDensity = 0;
    int components = 0;
    bool progressive = false;
    int width = 0;
    int height = 0;
    long warnings = 0;
    QImage image;
};

JpegInfo decodeJpeg(const QByteArray &data);

struct PngHeader
{
    bool valid = false;
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = 0;
    int colourType = -1;
    int paletteEntries = 0;
    bool transparency = false;
};

PngHeader readPngHeader(const QByteArray &data);

// An embedded JPEG or PNG picture, decoded.
QImage decodePicture(const QString &name);

// The mean difference per channel of two pictures of one size, 0 to 255.
double meanDifference(const QImage &a, const QImage &b);

// Each n x n block of a picture averaged into one pixel.
QImage blocksAveraged(const QImage &image, int n);

// The picture moved one pixel to the right, its first column doubled.
QImage shiftedRight(const QImage &image);

int pixelsNear(const QImage &image, QColor colour, int radius);

} // namespace picture_files
