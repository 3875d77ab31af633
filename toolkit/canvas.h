// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCanvas: drawing on a bitmap with a pen position, a font, an opaque white
// text background and a black 1-pixel pen. Coordinates are pixels of the
// layout; a bitmap with more device pixels per layout pixel is drawn at its
// own resolution. Whatever falls outside the bitmap is cut off. The canvas
// keeps what it has drawn that still shows, so that it can draw the same
// picture again at another density.

#include "toolkit/text_cell.h"
#include "toolkit/types.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class QPainter;

namespace toolkit {

class TCanvas {
public:
    explicit TCanvas(QImage *image);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    void MoveTo(int x, int y);
    // Draws from the pen to (x, y) without the end point; the pen ends at (x, y).
    void LineTo(int x, int y);
    // Draws text with the top-left of its cell at (x, y); the pen then stands at
    // (x + TextWidth(text), y), however much of the text was cut off.
    void TextOut(int x, int y, const QString &text);
    int TextWidth(const QString &text) const;
    // Fills rect with the brush colour, its right() and bottom() edges
    // included: QRect(QPoint(2, 3), QPoint(9, 9)) fills columns 2 to 9.
    void FillRect(const QRect &rect);
    QPoint PenPos() const { return m_penPos; }

    // The colour at a layout pixel, an invalid colour outside the bitmap;
    // a drawing in progress is finished first.
    QColor Pixel(int x, int y);

    void SetBrushColor(const QColor &color) { m_brushColor = color; }

    // Ends the current painting so the pixels can be read or shown.
    void Flush();
    // Draws again, on the image as it is now (a white one of another density),
    // all that was drawn and is still to be seen: the same picture as if it
    // had been drawn there from the start.
    void Redraw();
    // Runs after every drawing operation.
    std::function<void()> OnChange;

private:
    // Reads how many drawing operations are kept, from outside the program.
    friend struct CanvasStrokes;

    // One drawing operation, and the part of the picture it may change:
    // kept for Redraw; a fill forgets those it covers wholly, so a picture
    // drawn over and over keeps only what shows.
    struct Stroke {
        enum class Kind { Line, Text, Fill } kind;
        QPoint from;
        QPoint to;
        QString text;
        QColor color;
        QRect extent;
    };

    QPainter &Painter();
    void Changed();
    void Paint(const Stroke &stroke);
    // Keeps a stroke; a fill forgets the strokes it covers wholly.
    void Keep(Stroke stroke);

    QImage *m_image;
    std::unique_ptr<QPainter> m_painter;
    QPoint m_penPos;
    QFont m_font;
    TextCell m_cell;
    QColor m_brushColor = Qt::white;
    std::vector<Stroke> m_strokes;
};

} // namespace toolkit
