// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pasting over a field's whole text, as a person does: a click into it, the
// keys that select everything, then the keys that paste.

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace toolkit_test {

inline void pasteOver(QWidget *widget, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, widget->height() / 2));
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

} // namespace toolkit_test
