// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "toolkit/form.h"
#include "toolkit/platform/accessibility.h"
#include "toolkit/platform/desktop_contrast.h"
#include "toolkit/platform/display_check.h"
#include "toolkit/platform/wayland_exit_guard.h"
#include "toolkit/types.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>
#include <thread>

namespace toolkit {

TApplication::TApplication(int &argc, char **argv) : TComponent(nullptr)
{
    // Reading the desktop's font configuration is the larger part of showing
    // the first text; it overlaps with connecting to the display.
    std::thread fonts([] { FcInit(); });
    if (argc > 0)
        m_argv[m_argc++] = argv[0];
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    fonts.join();
    // Controls are made in the layer's default font, as their parents will
    // give them, so that none lays out its first text in another face.
    QApplication::setFont(toQFont(TFont{}));
    // The system colours follow a high-contrast desktop, which Qt may not.
    const DesktopContrast contrast = desktopContrast(readContrastFacts());
    if (contrast != DesktopContrast::Usual)
        QApplication::setPalette(contrastPalette(contrast, QApplication::palette()));
    InstallAccessibility();
    ReleaseDisplayCheck();
}

TApplication::~TApplication()
{
    DestroyComponents();
}

void TApplication::SetDesktopEntry(const QString &id)
{
    QGuiApplication::setDesktopFileName(id);
}

int TApplication::Run()
{
    if (!m_mainForm)
        return 0;
    m_mainForm->Show();
    const int status = QApplication::exec();
    if (OnWayland()) {
        DestroyComponents();
        DisconnectOrEnd([this] { m_app.reset(); }, status);
    }
    return status;
}

} // namespace toolkit
