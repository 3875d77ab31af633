// The start-up benchmark's baseline: the least a Qt Widgets program with a
// window of the handbook window's place and size does before its first frame.
// It reports its first frame with the same probe as the program.

#include "app/startup_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startup_probe::InstallIfRequested();
    QWidget window;
    window.setGeometry(217, 126, 702, 498);
    window.show();
    return application.exec();
}
