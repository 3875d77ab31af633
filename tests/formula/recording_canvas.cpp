// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_canvas.h"

#include <QString>

// Each call adds its name and arguments as one line to a shared list, in call order; all but
// FillWhite also move the pen.
void RecordingCanvas::MoveTo(int x, int y)
{
    m_pen = {x, y};
    m_operations << QString("MoveTo %1,%2").arg(x).arg(y);
}

void RecordingCanvas::LineTo(int x, int y)
{
    m_pen = {x, y};
    m_operations << QString("LineTo %1,%2").arg(x).arg(y);
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text)
{
    const QString characters = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Two characters at x 10 leave the pen at 22, where the next text can follow.
    m_pen = {x + GlyphWidth * int(characters.size()), y};
    m_operations << QString("TextOut %1,%2 '%3'").arg(x).arg(y).arg(characters);
}

void RecordingCanvas::FillWhite(int left, int top, int right, int bottom)
{
    m_operations << QString("FillWhite %1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}
