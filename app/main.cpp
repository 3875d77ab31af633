// The handbook page "Арифметическая прогрессия": one window, run until closed.

#include "app/form1.h"
#include "app/startup_probe.h"

#include "toolkit/application.h"

#include <cstdio>

int main(int argc, char **argv)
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
    startup_probe::InstallIfRequested();
    application.CreateForm(Form1);
    return application.Run();
}
