// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window takes a high-contrast palette, for each desktop it may
// meet: the GTK theme named in GTK_THEME or in the desktop's settings, and
// the contrast preference and colour scheme Qt reports where it can. And the
// palettes themselves: their text, edges and marks against their grounds.

#include "toolkit/platform/contrast.h"
#include "toolkit/platform/desktop_contrast.h"

#include <QtTest>

using toolkit::ContrastFacts;
using toolkit::DesktopContrast;

Q_DECLARE_METATYPE(DesktopContrast)

class tst_DesktopContrast : public QObject {
    Q_OBJECT

private slots:
    void followsTheDesktop_data()
    {
        QTest::addColumn<QString>("gtkTheme"); // "-": GTK_THEME not set
        QTest::addColumn<QString>("desktopTheme");
        QTest::addColumn<bool>("moreContrast");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<DesktopContrast>("expected");
        const auto usual = DesktopContrast::Usual, high = DesktopContrast::High,
                   inverse = DesktopContrast::HighInverse;
        QTest::newRow("nothing said") << "-" << "" << false << false << usual;
        QTest::newRow("Adwaita") << "Adwaita" << "" << false << false << usual;
        QTest::newRow("Adwaita:dark") << "Adwaita:dark" << "" << false << true << usual;
        QTest::newRow("GTK_THEME HighContrast") << "HighContrast" << "" << false << false << high;
        QTest::newRow("GTK_THEME HighContrastInverse") << "HighContrastInverse" << "" << false << false << inverse;
        QTest::newRow("GTK_THEME HighContrast:dark") << "HighContrast:dark" << "" << false << false << inverse;
        QTest::newRow("GTK_THEME HighContrastInverse:dark")
            << "HighContrastInverse:dark" << "" << false << false << inverse;
        QTest::newRow("settings HighContrast") << "-" << "HighContrast" << false << false << high;
        QTest::newRow("settings HighContrastInverse") << "-" << "HighContrastInverse" << false << false << inverse;
        QTest::newRow("GTK_THEME over the settings")
            << "Adwaita" << "HighContrast" << false << false << usual;
        QTest::newRow("GTK_THEME set empty: the settings")
            << "" << "HighContrastInverse" << false << false << inverse;
        QTest::newRow("theme names are GTK's, in its case") << "highcontrast" << "" << false << false << usual;
        QTest::newRow("a theme named after one") << "HighContrastish" << "" << false << false << usual;
        QTest::newRow("preference, light") << "-" << "Adwaita" << true << false << high;
        QTest::newRow("preference, dark") << "-" << "Adwaita" << true << true << inverse;
        QTest::newRow("dark alone") << "-" << "" << false << true << usual;
        QTest::newRow("preference beside HighContrast") << "HighContrast" << "" << true << true << high;
    }
    void followsTheDesktop()
    {
        QFETCH(QString, gtkTheme);
        QFETCH(QString, desktopTheme);
        QFETCH(bool, moreContrast);
        QFETCH(bool, dark);
        QFETCH(DesktopContrast, expected);
        ContrastFacts facts;
        if (gtkTheme != QLatin1String("-"))
            facts.gtkThemeVariable = gtkTheme.toStdString();
        facts.desktopTheme = desktopTheme.toStdString();
        facts.moreContrastPreferred = moreContrast;
        facts.darkPreferred = dark;
        QCOMPARE(toolkit::desktopContrast(facts), expected);
    }

    // What the window reads in each high-contrast palette: text at 7:1 or
    // more on every ground it stands on, the ground dark in the inverse one.
    void palettesReadAtSevenToOne_data()
    {
        QTest::addColumn<DesktopContrast>("contrast");
        QTest::addColumn<bool>("darkGround");
        QTest::newRow("high") << DesktopContrast::High << false;
        QTest::newRow("inverse") << DesktopContrast::HighInverse << true;
    }
    void palettesReadAtSevenToOne()
    {
        QFETCH(DesktopContrast, contrast);
        QFETCH(bool, darkGround);
        const QPalette palette = toolkit::contrastPalette(contrast, QPalette());
        QCOMPARE(palette.color(QPalette::Window).lightness() < 128, darkGround);
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button},
            {QPalette::Text, QPalette::Base},         {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::HighlightedText, QPalette::Highlight},
        };
        for (const auto &[text, ground] : pairs)
            QVERIFY2(toolkit::contrastRatio(palette.color(text), palette.color(ground)) >= 7,
                     qPrintable(QStringLiteral("%1 on %2").arg(text).arg(ground)));
        QCOMPARE(toolkit::contrastPalette(DesktopContrast::Usual, QPalette(Qt::red)), QPalette(Qt::red));
    }
};

QTEST_APPLESS_MAIN(tst_DesktopContrast)
#include "tst_desktop_contrast.moc"
