// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook page "Арифметическая прогрессия": one window, run until closed.

#include "app/program.h"

int main(int argc, char **argv)
{
    return runProgram(argc, argv);
}
