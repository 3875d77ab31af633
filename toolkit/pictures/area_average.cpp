// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pictures/area_average.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace toolkit {
namespace {
// Shrinks 32-bit pictures by weighted sums, taking one source row at a time. The constructor works
// out once which source pixels a result column covers and with what shares. AddRow gathers source
// rows at full width, and when a result row is fully covered FinishRow averages the sum across the
// columns, writes it and clears the sum. The reducer counts source rows itself, so they must come
// in order from the top; reduceByArea does this for a whole image.
constexpr int Channels = 4;
using Pixel = float __attribute__((vector_size(Channels * sizeof(float))));
// Coverage below this is rounding, not a pixel.
constexpr double Slack = 1e-9;
} // namespace

AreaReducer::AreaReducer(QSize source, QSize target, double across, double down)
    : m_source(source), m_target(target), m_down(down), m_sum(size_t(source.width()) * Channels)
{
    m_columns.reserve(size_t(target.width()));
    for (int x = 0; x < target.width(); ++x) {
        // Five source columns into two make across 2.5: column 0 takes pixels 0 to 2 with shares
        // 0.4, 0.4 and 0.2, column 1 takes pixels 2 to 4 with 0.2, 0.4 and 0.4. Dividing by the
        // width really covered makes the shares add up to one in a clipped last column too.
        const double from = x * across;
        const double to = std::min((x + 1) * across, double(source.width()));
        const int first = int(std::floor(from + Slack));
        const int last = std::max(first, int(std::ceil(to - Slack)) - 1);
        m_columns.push_back({first, last - first + 1, int(m_weights.size())});
        for (int i = first; i <= last; ++i)
            m_weights.push_back(float((std::min(i + 1.0, to) - std::max(double(i), from)) / (to - from)));
    }
}

void AreaReducer::AddRow(const uchar *row, QImage &out)
{
    // Down first, over the whole source row: it covers [top, top + 1) of
    // the result's rows, and may finish one and begin the next.
    const double top = m_sourceRow++;
    const double bottom = top + 1;
    while (m_rowsDone < m_target.height()) {
        const double from = m_rowsDone * m_down;
        const double to = std::min((m_rowsDone + 1) * m_down, double(m_source.height()));
        const double weight = std::min(bottom, to) - std::max(top, from);
        if (weight > Slack) {
            const float share = float(weight);
            float *sum = m_sum.data();
            const size_t n = m_sum.size();
            for (size_t i = 0; i < n; ++i)
                sum[i] += float(row[i]) * share;
            m_rowWeight += weight;
        }
        // With m_down at 2.5, source row 2 gives half its weight to result row 0 and finishes it,
        // then goes round again, gives the other half to row 1 and stops, as 3 is short of 5.
        if (bottom < to - Slack)
            break;
        FinishRow(out);
    }
}

// Then across, once per result row.
void AreaReducer::FinishRow(QImage &out)
{
    uchar *target = out.scanLine(m_rowsDone);
    // The gathered weight is the height covered, less in a clipped last row, so the divisor cannot
    // simply be m_down.
    const float scale = float(1 / m_rowWeight);
    for (const Span &span : m_columns) {
        // The four channels of a pixel at once.
        const float *p = m_sum.data() + size_t(span.first) * Channels;
        const float *w = m_weights.data() + span.weights;
        Pixel sum{};
        for (int i = 0; i < span.count; ++i, p += Channels) {
            Pixel source;
            std::memcpy(&source, p, sizeof source);
            sum += source * w[i];
        }
        // The cast to uchar cuts off the fraction; adding a half first makes it round to nearest.
        sum = sum * scale + 0.5f;
        // A weighted mean of bytes is a byte.
        for (int c = 0; c < Channels; ++c)
            *target++ = uchar(sum[c]);
    }
    std::fill(m_sum.begin(), m_sum.end(), 0.0f);
    m_rowWeight = 0;
    ++m_rowsDone;
}

QImage reduceByArea(const QImage &source, QSize target)
{
    const QImage::Format format = source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage pixels = source.convertToFormat(format);
    target = target.boundedTo(pixels.size()).expandedTo(QSize(1, 1));
    // A null picture has had its target raised to 1 by 1, so it needs its own test before a
    // reducer is built with factors of zero.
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
