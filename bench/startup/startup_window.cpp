// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own window as the start-up benchmark runs it: the same run
// as the program's, with the probe that reports its first frame.

#include "app/program.h"
#include "startup_probe.h"

int main(int argc, char **argv)
{
    return runProgram(argc, argv, startup_probe::Install);
}
