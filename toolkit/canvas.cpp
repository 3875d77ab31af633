// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/canvas.h"

#include "toolkit/platform/density.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace toolkit {

// Draws lines, text and fills on the image given to it, and keeps them as strokes so that Redraw
// can paint them again after the image has been replaced. LineTo, TextOut and FillRect pass a
// stroke to Keep, which drops it if it lies outside the picture, or else paints and stores it. The
// painter that Painter opens stays open until Flush, so flush before the image is read or
// replaced.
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
    const QPoint to(x, y);
    Keep({Stroke::Kind::Line, m_penPos, to, {}, Qt::black, QRect(m_penPos, to).normalized()});
    m_penPos = to;
    Changed();
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics(m_font, m_image);
    const int width = metrics.horizontalAdvance(text);
    const QRect cell(x, y, width, m_cell.height);
    // A glyph may reach a little beyond its cell.
    const QRect ink = metrics.boundingRect(text).translated(x, y + m_cell.ascent);
    if (cell.intersects(QRect(QPoint(0, 0), m_image->deviceIndependentSize().toSize())))
        Keep({Stroke::Kind::Text, QPoint(x, y), {}, text, Qt::white, cell.united(ink)});
    // The pen moves on even if nothing was drawn: text 30 wide at x = 10 leaves it at 40.
    m_penPos = QPoint(x + width, y);
    Changed();
}

void TCanvas::FillRect(const QRect &rect)
{
    Keep({Stroke::Kind::Fill, {}, {}, {}, m_brushColor, rect.normalized()});
    Changed();
}

void TCanvas::Keep(Stroke stroke)
{
    const QRect picture(QPoint(0, 0), m_image->deviceIndependentSize().toSize());
    if (!stroke.extent.intersects(picture))
        return; // cut off whole: it draws nothing
    // Painted before the stroke is moved into the list below.
    Paint(stroke);
    if (stroke.kind == Stroke::Kind::Fill) {
        const QRect covered = stroke.extent & picture;
        // A fill hides whatever lies wholly under it, so those strokes go; clearing the whole
        // picture leaves just the fill, and repeated clearing does not grow the list.
        std::erase_if(m_strokes, [&](const Stroke &earlier) { return covered.contains(earlier.extent & picture); });
    }
    m_strokes.push_back(std::move(stroke));
}

void TCanvas::Redraw()
{
    Flush();
    // Oldest first, as later strokes cover earlier ones. Calling Paint, not Keep, leaves the list
    // unchanged while it is walked.
    for (const Stroke &stroke : m_strokes)
        Paint(stroke);
    Flush();
}

void TCanvas::Paint(const Stroke &stroke)
{
    QPainter &painter = Painter();
    switch (stroke.kind) {
    case Stroke::Kind::Fill:
        painter.fillRect(stroke.extent, stroke.color);
        break;
    case Stroke::Kind::Text: {
        // The text stands on an opaque white cell of exactly its width and height.
        const QFontMetrics metrics(m_font, m_image);
        // Measured again here, since the image may have another density than when the text was
        // kept.
        painter.fillRect(QRect(stroke.from, QSize(metrics.horizontalAdvance(stroke.text), m_cell.height)), Qt::white);
        painter.drawText(QPoint(stroke.from.x(), stroke.from.y() + m_cell.ascent), stroke.text);
        break;
    }
    case Stroke::Kind::Line: {
        // Every pixel from the first point on, the end point left out, one layout pixel wide.
        const QPoint from = stroke.from;
        const QPoint to = stroke.to;
        const int dx = qAbs(to.x() - from.x());
        const int dy = -qAbs(to.y() - from.y());
        const int sx = from.x() < to.x() ? 1 : -1;
        const int sy = from.y() < to.y() ? 1 : -1;
        if (dy == 0) {
            // From x = 2 to 6 fills 2 to 5; from 6 to 2 the left edge is 3, filling 3 to 6. Equal
            // points give an empty rectangle.
            const int left = sx > 0 ? from.x() : to.x() + 1;
            painter.fillRect(QRect(left, from.y(), dx, 1), stroke.color);
        } else if (dx == 0) {
            const int top = sy > 0 ? from.y() : to.y() + 1;
            painter.fillRect(QRect(from.x(), top, 1, -dy), stroke.color);
        } else {
            // Steps by the accumulated error: (0, 0) to (3, 1) starts at 3 - 1 = 2 and paints (0,
            // 0), (1, 0) and (2, 1).
            int error = dx + dy;
            for (QPoint p = from; p != to;) {
                painter.fillRect(QRect(p, QSize(1, 1)), stroke.color);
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
        break;
    }
    }
}

int TCanvas::TextWidth(const QString &text) const
{
    return QFontMetrics(m_font, m_image).horizontalAdvance(text);
}

QColor TCanvas::Pixel(int x, int y)
{
    const qreal ratio = ratioOf(m_image);
    const QPoint device(qRound(x * ratio), qRound(y * ratio));
    // Outside the image the answer is an invalid colour. At a ratio of 1.5, x = 3 reads device
    // column 5.
    if (!m_image->rect().contains(device))
        return QColor();
    Flush();
    return m_image->pixelColor(device);
}

} // namespace toolkit
