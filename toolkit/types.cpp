// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/types.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPalette>

#include <vector>

namespace toolkit {

QColor toQColor(TColor color)
{
    const QPalette palette = QApplication::palette();
    switch (color) {
    case TColor::clBtnFace:
        return palette.color(QPalette::Button);
    case TColor::clWindow:
        return palette.color(QPalette::Base);
    case TColor::clWindowText:
        return palette.color(QPalette::WindowText);
    case TColor::clInfoText:
        return palette.color(QPalette::ToolTipText);
    case TColor::clInfoBk:
        return palette.color(QPalette::ToolTipBase);
    default: {
        const auto bgr = static_cast<std::uint32_t>(color);
        return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    }
    }
}

namespace {

// The text colour a palette pairs with each of its backgrounds.
TColor pairedText(TColor background)
{
    switch (background) {
    case TColor::clInfoBk:
        return TColor::clInfoText;
    default:
        return TColor::clWindowText;
    }
}

} // namespace

QColor textColorOn(TColor text, TColor background)
{
    constexpr double legible = 4.5;
    const QColor wanted = toQColor(text);
    const QColor back = toQColor(background);
    if (contrastRatio(wanted, back) >= legible)
        return wanted;
    const QColor paired = toQColor(pairedText(background));
    return contrastRatio(paired, back) > contrastRatio(wanted, back) ? paired : wanted;
}

namespace {

bool isInstalled(const QString &family)
{
    static QHash<QString, bool> installed;
    auto it = installed.find(family);
    if (it == installed.end())
        // The installed families only: resolving aliases as hasFamily() does
        // costs more than the rest of building the window.
        it = installed.insert(family, QFontDatabase::families().contains(family, Qt::CaseInsensitive));
    return *it;
}

QFont resolveFont(const TFont &font)
{
    QFont qfont;
    const int pixels = font.Pixels();
    if (isInstalled(font.Name)) {
        qfont.setFamily(font.Name);
    } else {
        // Liberation Sans at 11 pixels sets the layout's texts within a pixel of
        // the stored widths, in 12-pixel cells; Arimo and Nimbus Sans share its
        // widths, Cyrillic included. DejaVu Sans (13-pixel cells, wider) is the
        // last resort: in it the captions overrun their controls. The stored
        // face is narrower at large sizes, mostly in its blanks, so there the
        // substitute is condensed to keep stored widths.
        qfont.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                           QStringLiteral("DejaVu Sans")});
        qfont.setStyleHint(QFont::SansSerif);
    }
    qfont.setPixelSize(pixels);
    qfont.setBold(font.Bold);
    if (pixels > 16 && !isInstalled(font.Name)) {
        // A condensed request matches no face exactly, and Qt then takes the
        // first foundry of the family whatever its style: Nimbus Sans' italics
        // come from a foundry of their own, listed before the upright faces'.
        // The face is therefore chosen at its own width, foundry and all, and
        // only then condensed.
        qfont.setFamilies({QFontInfo(qfont).family()});
        qfont.setStretch(89);
    }
    return qfont;
}

} // namespace

QFont toQFont(const TFont &font)
{
    // Asking the font database is slow and the window uses a handful of fonts.
    struct Entry {
        TFont font;
        QFont resolved;
    };
    // Kept for the whole run, never destroyed: its fonts share their
    // definitions with Qt's font cache, which Qt 6.11 leaves allocated at
    // exit; destroyed before it, they would be reported leaked with it.
    static std::vector<Entry> &cache = *new std::vector<Entry>;
    for (const Entry &entry : cache)
        if (entry.font == font)
            return entry.resolved;
    cache.push_back({font, resolveFont(font)});
    return cache.back().resolved;
}

} // namespace toolkit
