// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the desktop asks for high contrast, and the palette the window
// takes then. A GTK desktop asks by its theme (GTK's HighContrast, and
// HighContrastInverse with light on dark), named in GTK_THEME or in the
// desktop's settings; a desktop with the portal's contrast preference asks
// by that. Qt before 6.10 reads neither (its gtk3 theme gives its default
// palette under both high-contrast themes), so the facts are gathered here
// (readContrastFacts, the one place that knows which Qt tells what) and the
// decision over them is a pure function.

#include <QPalette>

#include <optional>
#include <string>

namespace toolkit {

enum class DesktopContrast {
    Usual,
    High,        // dark text and edges on a light ground
    HighInverse, // light text and edges on a dark ground
};

struct ContrastFacts {
    // GTK_THEME, where set: a theme's name, with ":dark" for its dark variant.
    std::optional<std::string> gtkThemeVariable;
    // The GTK theme the desktop's settings name (an X desktop's settings
    // manager publishes it, xsettings.h); empty where none is known.
    std::string desktopTheme;
    // The desktop's contrast preference asks for more (Qt 6.10 and later).
    bool moreContrastPreferred = false;
    // The desktop's colour scheme is dark (Qt 6.5 and later).
    bool darkPreferred = false;
};

// GTK_THEME, where set and not empty, names the theme in place of the
// desktop's settings, as GTK itself takes it. A high-contrast theme decides;
// otherwise the contrast preference does, inverse where the desktop is dark.
DesktopContrast desktopContrast(const ContrastFacts &facts);

// The facts as this process finds them: the environment, and what Qt tells.
ContrastFacts readContrastFacts();

// The palette of a high-contrast desktop: black on white, or white on black
// for the inverse; Usual gives `usual` back.
QPalette contrastPalette(DesktopContrast contrast, const QPalette &usual);

} // namespace toolkit
