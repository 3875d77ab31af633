// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's baselines: the least a Qt Widgets program with a
// window of the handbook window's place and size does before its first frame,
// empty, with one label (-DWITH_LABEL), or with one label and one button
// (-DWITH_TEXT), since the font configuration and the font database are paid
// by any window with text. Each reports its first frame with the same probe as the program.

#include "startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startup_probe::Install();
    QWidget window;
    window.setGeometry(217, 126, 702, 498);
#if defined(WITH_TEXT) || defined(WITH_LABEL)
    auto *label = new QLabel(QStringLiteral("Арифметическая прогрессия."), &window);
    label->move(40, 16);
#endif
#ifdef WITH_TEXT
    auto *button = new QPushButton(QStringLiteral("Опрделение"), &window);
    button->setGeometry(32, 80, 161, 25);
#endif
    window.show();
    return application.exec();
}
