// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the pieces of a drawn formula go in the formula area, in pixels of
// its picture. Rows 0 ... 32 form the numerator band, which panning blanks
// and redraws; the bar and the denominator lie below it.

namespace formula::layout {

// The formula area's size, which the window's stored description gives its
// picture.
inline constexpr int AreaWidth = 369;
inline constexpr int AreaHeight = 89;
inline constexpr int NumeratorBandHeight = 33;

// Column of the numerator's first text before any panning; the running x
// stands there until a term is drawn.
inline constexpr int StartColumn = 10;
// Tops of the texts: signs, coefficients, "n" and the "0" of an all-zero
// formula on the main row, the powers raised above it.
inline constexpr int MainRow = 20;
inline constexpr int PowerRow = 10;
inline constexpr int CoefficientGap = 3;

// The bar runs from its overhang beyond the numerator back to its end
// column, which the line leaves out.
inline constexpr int BarRow = 34;
inline constexpr int BarOverhang = 5;
inline constexpr int BarEndColumn = 5;

inline constexpr int DenominatorRow = 37;
// Estimated width of one character of the denominator, for centring it.
inline constexpr int DenominatorCharWidth = 5;
// From this running x on, the picture's last column, the numerator reaches
// the area's right edge and the denominator is centred in the visible width
// instead.
inline constexpr int CentringLimit = AreaWidth - 1;

// The scroll range runs this far beyond the numerator's end.
inline constexpr int ScrollBeyondNumerator = 15;

} // namespace formula::layout
