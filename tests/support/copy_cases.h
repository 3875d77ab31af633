// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula's copies as a person makes them: the three copy keys, in the
// order of the copy menu's entries, and a formula whose copies all differ.

#include <QKeySequence>
#include <QString>
#include <QStringList>

namespace window_test {

inline const QKeySequence copyKeys[] = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)};

// The sums of cubes: a formula whose lowest terms differ from it as drawn.
inline const QString cubesOrder = QStringLiteral("4");
inline const QStringList cubesSums{"1", "9", "36", "100", "225"};
inline const QString cubesCopies[] = {"(72n^2 + 144n^3 + 72n^4) / 288",
                                      "\\frac{72n^{2} + 144n^{3} + 72n^{4}}{288}", "(n^2 + 2n^3 + n^4) / 4"};

} // namespace window_test
