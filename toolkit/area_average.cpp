// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/area_average.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {
// Shrinks an image by giving each result pixel the average of the source area it covers, edge
// pixels weighted by the part covered. The AreaReducer constructor works out each column's span
// once; AddRow then takes the source rows from the top, one call each, reduces them across and
// adds them down, and FinishRow writes a result row once it is complete. Rows must hold four bytes
// a pixel, as reduceByArea arranges.
constexpr int Channels = 4;
// Coverage below this is rounding, not a pixel.
constexpr double Slack = 1e-9;
} // namespace

AreaReducer::AreaReducer(QSize source, QSize target, double across, double down)
    : m_source(source), m_target(target), m_down(down), m_reduced(size_t(target.width()) * Channels),
      m_sum(size_t(target.width()) * Channels)
{
    // Five pixels to two: across is 2.5, so column 0 covers pixels 0 to 2 with weights 1, 1 and
    // 0.5, and column 1 covers 2 to 4 with 0.5, 1 and 1.
    m_columns.reserve(size_t(target.width()));
    for (int x = 0; x < target.width(); ++x) {
        const double from = x * across;
        const double to = std::min((x + 1) * across, double(source.width()));
        const int first = int(std::floor(from + Slack));
        const int last = std::max(first, int(std::ceil(to - Slack)) - 1);
        Span span{first, last - first + 1, 0, 0, to - from};
        span.firstWeight = std::min(double(first + 1), to) - from;
        span.lastWeight = to - std::max(double(last), from);
        m_columns.push_back(span);
    }
}

void AreaReducer::AddRow(const uchar *row, QImage &out)
{
    if (m_rowsDone >= m_target.height())
        return;
    // Across first: the row becomes one of the result's width.
    for (int x = 0; x < m_target.width(); ++x) {
        const Span &span = m_columns[size_t(x)];
        for (int c = 0; c < Channels; ++c) {
            const uchar *p = row + size_t(span.first) * Channels + c;
            double sum = 0;
            // With one pixel, first and last weight describe the same pixel, and the other branch
            // would count it twice.
            if (span.count == 1) {
                sum = p[0] * span.total;
            } else {
                sum = p[0] * span.firstWeight + p[size_t(span.count - 1) * Channels] * span.lastWeight;
                for (int i = 1; i < span.count - 1; ++i)
                    sum += p[size_t(i) * Channels];
            }
            m_reduced[size_t(x) * Channels + c] = sum / span.total;
        }
    }
    // Then down: the source row covers [top, top + 1) of the result's rows,
    // and may finish one and begin the next.
    const double top = m_sourceRow++;
    const double bottom = top + 1;
    // With down at 2.5, source row 2 gives half its weight to result row 0, finishes it, and gives
    // the other half to row 1.
    while (m_rowsDone < m_target.height()) {
        const double from = m_rowsDone * m_down;
        const double to = std::min((m_rowsDone + 1) * m_down, double(m_source.height()));
        const double weight = std::min(bottom, to) - std::max(top, from);
        if (weight > Slack) {
            for (size_t i = 0; i < m_sum.size(); ++i)
                m_sum[i] += m_reduced[i] * weight;
            m_rowWeight += weight;
        }
        if (bottom < to - Slack)
            break;
        FinishRow(out);
    }
}

void AreaReducer::FinishRow(QImage &out)
{
    uchar *target = out.scanLine(m_rowsDone);
    for (size_t i = 0; i < m_sum.size(); ++i) {
        // Divides by the weight really collected; adding 0.5 rounds, so 127.6 becomes 128.
        target[i] = uchar(std::clamp(int(m_sum[i] / m_rowWeight + 0.5), 0, 255));
        m_sum[i] = 0;
    }
    m_rowWeight = 0;
    ++m_rowsDone;
}

QString denserRenderingPath(const QString &path, int scale)
{
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') ? path.left(dot) + suffix + path.mid(dot) : path + suffix;
}

QImage reduceByArea(const QImage &source, QSize target)
{
    const QImage::Format format = source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage pixels = source.convertToFormat(format);
    target = target.boundedTo(pixels.size()).expandedTo(QSize(1, 1));
    // A null source needs its own check, as target is at least 1 by 1 by now.
    if (target == pixels.size() || pixels.isNull())
        return pixels;
    QImage out(target, format);
    AreaReducer reducer(pixels.size(), target, double(pixels.width()) / target.width(),
                        double(pixels.height()) / target.height());
    for (int y = 0; y < pixels.height(); ++y)
        reducer.AddRow(pixels.constScanLine(y), out);
    return out;
}

} // namespace toolkit
