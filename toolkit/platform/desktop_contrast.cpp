// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/desktop_contrast.h"

#include "toolkit/platform/xsettings.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

#include <string_view>

namespace toolkit {
namespace {

// What a GTK theme's name says of contrast: GTK names its two high-contrast
// themes so, and HighContrast's dark variant is the inverse one.
std::optional<DesktopContrast> themeContrast(std::string_view theme)
{
    const std::string_view::size_type colon = theme.find(':');
    const std::string_view name = theme.substr(0, colon);
    const std::string_view variant = colon == std::string_view::npos ? std::string_view() : theme.substr(colon + 1);
    if (name == "HighContrastInverse")
        return DesktopContrast::HighInverse;
    if (name == "HighContrast")
        return variant == "dark" ? DesktopContrast::HighInverse : DesktopContrast::High;
    return std::nullopt;
}

} // namespace

DesktopContrast desktopContrast(const ContrastFacts &facts)
{
    const std::string &theme =
        facts.gtkThemeVariable && !facts.gtkThemeVariable->empty() ? *facts.gtkThemeVariable : facts.desktopTheme;
    if (const std::optional<DesktopContrast> named = themeContrast(theme))
        return *named;
    if (facts.moreContrastPreferred)
        return facts.darkPreferred ? DesktopContrast::HighInverse : DesktopContrast::High;
    return DesktopContrast::Usual;
}

ContrastFacts readContrastFacts()
{
    ContrastFacts facts;
    if (qEnvironmentVariableIsSet("GTK_THEME"))
        facts.gtkThemeVariable = qEnvironmentVariable("GTK_THEME").toStdString();
    facts.desktopTheme = desktopGtkTheme();
    // Qt 6.10 reads the desktop's contrast preference, 6.5 its colour scheme.
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    facts.moreContrastPreferred =
        QGuiApplication::styleHints()->accessibility()->contrastPreference() == Qt::ContrastPreference::HighContrast;
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    facts.darkPreferred = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#endif
    return facts;
}

QPalette contrastPalette(DesktopContrast contrast, const QPalette &usual)
{
    if (contrast == DesktopContrast::Usual)
        return usual;
    const bool inverse = contrast == DesktopContrast::HighInverse;
    const QColor ground = inverse ? Qt::black : Qt::white;
    const QColor ink = inverse ? Qt::white : Qt::black;
    // The selection and the focus marks in a colour of their own: navy on
    // white, yellow on black, each above 15:1 against its ground.
    const QColor highlight = inverse ? QColor(0xFF, 0xFF, 0x00) : QColor(0x00, 0x00, 0x80);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                               QPalette::Button, QPalette::Light, QPalette::Midlight})
            palette.setColor(group, role, ground);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText, QPalette::Dark,
              QPalette::Mid, QPalette::Shadow, QPalette::PlaceholderText, QPalette::Link, QPalette::LinkVisited})
            palette.setColor(group, role, ink);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, ground);
        // The note stands on the other ground, as the desktop's tooltips do.
        palette.setColor(group, QPalette::ToolTipBase, ink);
        palette.setColor(group, QPalette::ToolTipText, ground);
    }
    return palette;
}

} // namespace toolkit
