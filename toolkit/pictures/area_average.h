// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reducing a picture by area averaging: each pixel of the result is the mean
// of the source pixels its square covers, each weighted by how much of it is
// covered. Unlike a bilinear filter, which reads the two nearest pixels and
// skips those between, every source pixel counts, so thin strokes keep their
// weight and nothing shimmers. Rows arrive one at a time, as a decoder gives
// them, so a picture can be reduced while only one of its rows is held.

#include <QImage>
#include <vector>

namespace toolkit {

class AreaReducer {
public:
    // Reduces a source of `source` pixels into a result of `target` pixels,
    // `across` source pixels per result pixel across and `down` down (each
    // at least 1); where the result's last column or row reaches past the
    // source, it averages the part it covers. Pixels are 32-bit, each byte a
    // channel averaged on its own.
    AreaReducer(QSize source, QSize target, double across, double down);

    // Takes the next source row; returns the result rows it completed, which
    // are written into `out` at their own row.
    void AddRow(const uchar *row, QImage &out);
    // Result rows written so far.
    int RowsDone() const { return m_rowsDone; }

private:
    // Which source pixels each result column covers, and with what share.
    struct Span {
        int first;
        int count;
        int weights; // index of the first of `count` shares in m_weights
    };
    void FinishRow(QImage &out);

    QSize m_source;
    QSize m_target;
    double m_down;
    std::vector<Span> m_columns;
    std::vector<float> m_weights;
    std::vector<float> m_sum; // the source rows of the result row being gathered
    double m_rowWeight = 0;
    int m_sourceRow = 0;
    int m_rowsDone = 0;
};

// A whole picture reduced by area averaging to `target` pixels (each side at
// most the source's).
QImage reduceByArea(const QImage &source, QSize target);

} // namespace toolkit
