// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's settings as an X desktop publishes them to its programs: the
// settings manager of GNOME, Xfce, MATE or Cinnamon keeps them in a property
// of the window that owns the selection _XSETTINGS_S<screen> (the XSETTINGS
// protocol), where GTK reads its theme's name (Net/ThemeName) from.

#include <string>
#include <string_view>

namespace toolkit {

// The string setting `name` in the settings property's bytes, or empty where
// the property holds no such string or is not one that can be read.
std::string xsettingsString(std::string_view property, std::string_view name);

// Net/ThemeName as the running X desktop's settings manager publishes it;
// empty off X11, without a manager, or where it names no theme.
std::string desktopGtkTheme();

} // namespace toolkit
