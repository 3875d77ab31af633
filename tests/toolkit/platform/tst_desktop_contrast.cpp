// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window takes a high-contrast palette, for each desktop it may
// meet: the GTK theme named in GTK_THEME or in the desktop's settings, and
// the contrast preference and colour scheme Qt reports where it can. And the
// palettes themselves: their text, edges and marks against their grounds.

#include "toolkit/platform/contrast.h"
#include "toolkit/platform/desktop_contrast.h"
#include "toolkit/platform/xsettings.h"

#include <QtTest>

using toolkit::ContrastFacts;
using toolkit::DesktopContrast;

Q_DECLARE_METATYPE(DesktopContrast)

namespace {

// A settings property as an X desktop's settings manager writes it: its
// byte order, a serial, the count, then each setting's type, name, serial
// and value, every field padded to four bytes.
class SettingsProperty {
public:
    explicit SettingsProperty(bool mostSignificantFirst) : m_msb(mostSignificantFirst)
    {
        m_bytes += char(m_msb ? 1 : 0);
        m_bytes += QByteArray(3, '\0');
        card(4, 7); // the serial
        m_countAt = m_bytes.size();
        card(4, 0);
    }
    SettingsProperty &integer(const QByteArray &name, quint32 value)
    {
        head(0, name);
        card(4, value);
        return counted();
    }
    SettingsProperty &string(const QByteArray &name, const QByteArray &value)
    {
        head(1, name);
        card(4, quint32(value.size()));
        padded(value);
        return counted();
    }
    SettingsProperty &color(const QByteArray &name)
    {
        head(2, name);
        for (int channel = 0; channel < 4; ++channel)
            card(2, 0xFFFF);
        return counted();
    }
    std::string bytes(int cut = 0) const { return m_bytes.left(m_bytes.size() - cut).toStdString(); }

private:
    void card(int size, quint32 value)
    {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (m_msb ? size - 1 - i : i);
            m_bytes += char((value >> shift) & 0xFF);
        }
    }
    void padded(const QByteArray &text)
    {
        m_bytes += text;
        m_bytes += QByteArray((4 - text.size() % 4) % 4, '\0');
    }
    void head(int type, const QByteArray &name)
    {
        m_bytes += char(type);
        m_bytes += '\0';
        card(2, quint32(name.size()));
        padded(name);
        card(4, 3); // the serial of its last change
    }
    SettingsProperty &counted()
    {
        ++m_count;
        QByteArray count;
        for (int i = 0; i < 4; ++i)
            count += char((m_count >> (8 * (m_msb ? 3 - i : i))) & 0xFF);
        m_bytes.replace(m_countAt, 4, count);
        return *this;
    }

    bool m_msb;
    QByteArray m_bytes;
    qsizetype m_countAt = 0;
    quint32 m_count = 0;
};

} // namespace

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

    // The theme's name as an X desktop's settings manager publishes it, in
    // either byte order, among settings of every type; a property that is
    // cut short or of another kind names none.
    void readsTheDesktopsTheme_data()
    {
        QTest::addColumn<std::string>("property");
        QTest::addColumn<QString>("theme");
        for (const bool msb : {false, true}) {
            const char *order = msb ? "most significant byte first" : "least significant byte first";
            SettingsProperty full(msb);
            full.integer("Net/DoubleClickTime", 400)
                .string("Gtk/FontName", "Cantarell 11")
                .color("Gtk/ColorPalette")
                .string("Net/ThemeName", "HighContrastInverse")
                .string("Net/IconThemeName", "HighContrast");
            QTest::addRow("%s: among others", order) << full.bytes() << "HighContrastInverse";
            // The last setting takes 44 bytes; 8 more cut into the theme's name.
            QTest::addRow("%s: cut in the theme's name", order) << full.bytes(44 + 8) << "";
            SettingsProperty none(msb);
            none.string("Net/IconThemeName", "Adwaita").integer("Net/ThemeName", 1);
            QTest::addRow("%s: none, an integer of that name", order) << none.bytes() << "";
            SettingsProperty first(msb);
            first.string("Net/ThemeName", "Adwaita-dark");
            QTest::addRow("%s: alone", order) << first.bytes() << "Adwaita-dark";
        }
        QTest::newRow("empty") << std::string() << "";
        QTest::newRow("an unknown byte order") << std::string("\x02\0\0\0\0\0\0\0\0\0\0\0", 12) << "";
    }
    void readsTheDesktopsTheme()
    {
        QFETCH(std::string, property);
        QFETCH(QString, theme);
        QCOMPARE(QString::fromStdString(toolkit::xsettingsString(property, "Net/ThemeName")), theme);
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
