// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/form1.h"

#include "toolkit/application.h"
#include "toolkit/platform/display_check.h"

#include <cstdio>

// The display check comes first, so a failure returns its own exit status before any application
// object or window exists. Otherwise the result is that of the event loop.
int runProgram(int argc, char **argv, void (*beforeWindow)())
{
    const toolkit::DisplayChoice display = toolkit::CheckDisplay();
    if (display.step == toolkit::DisplayChoice::Step::Fail) {
        // With argc 0 there is no argv[0] to print, hence the fixed name.
        std::fputs(display.failureLine("zelvar", argc > 0 ? argv[0] : "zelvar").c_str(), stderr);
        return display.exitStatus;
    }
    toolkit::TApplication application(argc, argv);
    application.SetDesktopEntry(QStringLiteral(ZELVAR_DESKTOP_ID));
    if (beforeWindow)
        beforeWindow();
    application.CreateForm(Form1);
    return application.Run();
}
