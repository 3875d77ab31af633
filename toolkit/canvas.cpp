// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace toolkit {

TCanvas::TCanvas(QImage *image) : m_image(image), m_font(toQFont(TFont{})), m_cell(textCellOf(TFont{})) {}

TCanvas::~TCanvas() = default;

QPainter &TCanvas::Painter()
{
    // One painter stays open across operations: a redraw is many small texts.
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setFont(m_font);
        m_painter->setPen(Qt::black);
    }
    return *m_painter;
}

void TCanvas::Flush()
{
    m_painter.reset();
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange();
}

void TCanvas::MoveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    // Every pixel from the pen on, the end point left out, one layout pixel wide.
    const QPoint from = m_penPos;
    const QPoint to(x, y);
    const int dx = qAbs(to.x() - from.x());
    const int dy = -qAbs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    QPainter &painter = Painter();
    if (dy == 0) {
        const int left = sx > 0 ? from.x() : to.x() + 1;
        painter.fillRect(QRect(left, from.y(), dx, 1), Qt::black);
    } else if (dx == 0) {
        const int top = sy > 0 ? from.y() : to.y() + 1;
        painter.fillRect(QRect(from.x(), top, 1, -dy), Qt::black);
    } else {
        int error = dx + dy;
        for (QPoint p = from; p != to;) {
            painter.fillRect(QRect(p, QSize(1, 1)), Qt::black);
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                p.rx() += sx;
            }
            if (twice <= dx) {
                error += dx;
                p.ry() += sy;
            }
        }
    }
    m_penPos = to;
    Changed();
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics(m_font, m_image);
    const int width = metrics.horizontalAdvance(text);
    const QRect cell(x, y, width, m_cell.height);
    if (cell.intersects(QRect(QPoint(0, 0), m_image->deviceIndependentSize().toSize()))) {
        // The text stands on an opaque white cell of exactly its width and height.
        QPainter &painter = Painter();
        painter.fillRect(cell, Qt::white);
        painter.drawText(QPoint(x, y + m_cell.ascent), text);
    }
    m_penPos = QPoint(x + width, y);
    Changed();
}

int TCanvas::TextWidth(const QString &text) const
{
    return QFontMetrics(m_font, m_image).horizontalAdvance(text);
}

void TCanvas::FillRect(const QRect &rect)
{
    Painter().fillRect(rect, m_brushColor);
    Changed();
}

QColor TCanvas::Pixel(int x, int y)
{
    const qreal ratio = m_image->devicePixelRatio();
    const QPoint device(qRound(x * ratio), qRound(y * ratio));
    if (!m_image->rect().contains(device))
        return QColor();
    Flush();
    return m_image->pixelColor(device);
}

} // namespace toolkit
