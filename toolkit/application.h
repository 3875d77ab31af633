// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TApplication: the program's GUI toolkit, its main window and its event loop.

#include "toolkit/component.h"

#include <QString>
#include <memory>

class QApplication;

namespace toolkit {

class TForm;

class TApplication : public TComponent {
public:
    // The program takes no command line: of argv only the program's own name
    // is kept, so none of Qt's options (-reverse, -qwindowtitle, -platform …)
    // reach the window. The platform is chosen through the environment:
    // make the application once CheckDisplay (display_check.h) has found one.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // Names the desktop entry (its file name without ".desktop") that starts
    // the program, so that the desktop matches the program's windows to it:
    // on Wayland it is the windows' application id. Call it before any form
    // is created; it sets no title of the program's own.
    void SetDesktopEntry(const QString &id);
    // Creates a form owned by the application; the first one becomes the main form.
    template <class Form>
    void CreateForm(Form *&reference)
    {
        reference = new Form(this);
        if (!m_mainForm)
            m_mainForm = reference;
    }
    // Shows the main form and runs the event loop until it is closed. On
    // Wayland it then destroys the components and disconnects from the
    // compositor itself, so that a deadlock of Qt's there cannot outlive the
    // window (see wayland_exit_guard.h).
    int Run();

private:
    // What Qt is given as the command line; it keeps both for its lifetime.
    int m_argc = 0;
    char *m_argv[2] = {};
    std::unique_ptr<QApplication> m_app;
    TForm *m_mainForm = nullptr;
};

} // namespace toolkit
