// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/form1.h"
#include "app/form1_language.h"

#include "toolkit/application.h"

#include <cstdio>

int runProgram(int argc, char **argv, void (*beforeWindow)())
{
    QString reason;
    if (!toolkit::TApplication::CanOpenDisplay(&reason)) {
        std::fprintf(stderr, "zelvar: %s; run it on a desktop, or without one as: xvfb-run %s\n",
                     reason.toLocal8Bit().constData(), argc > 0 ? argv[0] : "zelvar");
        return 2;
    }
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    application.SetDesktopEntry(QStringLiteral(ZELVAR_DESKTOP_ID));
    if (beforeWindow)
        beforeWindow();
    application.CreateForm(Form1);
    followWindowLanguage(*Form1);
    return application.Run();
}
