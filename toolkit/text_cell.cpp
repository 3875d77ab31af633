// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text_cell.h"

#include <QFont>
#include <QFontMetrics>

namespace toolkit {

TextCell textCellOf(const TFont &font)
{
    // The stored face adds an eighth of the characters' pixels, rounded up, as
    // leading above them: 11-pixel characters stand in 13-pixel cells, 21-pixel
    // ones in 24.
    const int pixels = font.Pixels();
    const int height = pixels + (pixels + 7) / 8;
    // The glyphs hang from the baseline as the substitute draws them, so the
    // extra rows lie above them, where the stored face has its leading.
    const int descent = qMin(QFontMetrics(toQFont(font)).descent(), height);
    return {height, height - descent};
}

} // namespace toolkit
