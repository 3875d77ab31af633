// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An area average written out in two dimensions, pixel by pixel, as the
// definition goes, to hold reduced pictures against: each result pixel the
// mean of the source pixels it covers, each weighted by the area it covers;
// a result pixel that reaches past the source's edge is the mean of the
// part it covers.

#include <QImage>

#include <algorithm>
#include <cmath>

namespace picture_test {

// `source` reduced to `target` pixels, `across` source pixels per result
// pixel across and `down` down.
inline QImage areaAverage(const QImage &source, double across, double down, QSize target)
{
    const QImage from = source.convertToFormat(QImage::Format_RGB32);
    QImage result(target, QImage::Format_RGB32);
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            double sum[3] = {0, 0, 0};
            double area = 0;
            for (int sy = int(y * down); sy < qMin(from.height(), int(std::ceil((y + 1) * down))); ++sy)
                for (int sx = int(x * across); sx < qMin(from.width(), int(std::ceil((x + 1) * across))); ++sx) {
                    const double w = (qMin(sx + 1.0, (x + 1) * across) - qMax(double(sx), x * across))
                        * (qMin(sy + 1.0, (y + 1) * down) - qMax(double(sy), y * down));
                    const QRgb p = from.pixel(sx, sy);
                    sum[0] += w * qRed(p);
                    sum[1] += w * qGreen(p);
                    sum[2] += w * qBlue(p);
                    area += w;
                }
            result.setPixel(x, y, qRgb(int(sum[0] / area + 0.5), int(sum[1] / area + 0.5), int(sum[2] / area + 0.5)));
        }
    return result;
}

// The largest difference of any channel of two pictures; 255 where their
// sizes differ.
inline int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest =
                std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace picture_test
