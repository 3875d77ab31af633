// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's desktop entry and the software centre's AppStream entry name the
// program and give its search words: a person finds it by the same name and
// the same words in the menu and in the software centre, in English and in
// Russian alike.

#include "desktop_entry.h"

#include <QtTest>

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace {

struct AppStreamEntry {
    QHash<QString, QString> names;             // by language, "" for the default
    QHash<QString, QStringList> keywords;      // by language, in order
};

AppStreamEntry appStreamEntry()
{
    QFile file(QStringLiteral(ZELVAR_METAINFO));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", ZELVAR_METAINFO);
    AppStreamEntry entry;
    QXmlStreamReader xml(&file);
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path.append(xml.name().toString());
            const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
            const QString where = path.join(QLatin1Char('/'));
            if (where == QLatin1String("component/name"))
                entry.names.insert(language, xml.readElementText().trimmed());
            else if (where == QLatin1String("component/keywords/keyword"))
                entry.keywords[language].append(xml.readElementText().trimmed());
            else
                continue;
            path.removeLast(); // readElementText() read the end element
        } else if (xml.isEndElement()) {
            path.removeLast();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", ZELVAR_METAINFO, qPrintable(xml.errorString()));
    return entry;
}

QStringList desktopList(const QString &value)
{
    QStringList words = value.split(QLatin1Char(';'));
    if (!words.isEmpty() && words.last().isEmpty())
        words.removeLast();
    return words;
}

} // namespace

class tst_DesktopEntries : public QObject {
    Q_OBJECT

private slots:
    void menuAndSoftwareCentreAgree_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("default") << QString();
        QTest::newRow("Russian") << QStringLiteral("ru");
    }

    void menuAndSoftwareCentreAgree()
    {
        QFETCH(QString, language);
        const QHash<QString, QString> desktop = desktop_test::desktopEntry(QStringLiteral(ZELVAR_DESKTOP_ENTRY));
        const AppStreamEntry appStream = appStreamEntry();
        const QString suffix = language.isEmpty() ? QString() : QStringLiteral("[%1]").arg(language);

        // Each entry gives the name and the words in this language itself,
        // rather than leaving the desktop to fall back on the default.
        QVERIFY2(desktop.contains(QStringLiteral("Name") + suffix), qPrintable(QStringLiteral("Name") + suffix));
        QVERIFY2(desktop.contains(QStringLiteral("Keywords") + suffix), qPrintable(QStringLiteral("Keywords") + suffix));
        QVERIFY2(appStream.names.contains(language), qPrintable(language));
        QVERIFY2(appStream.keywords.contains(language), qPrintable(language));

        const QString name = desktop.value(QStringLiteral("Name") + suffix);
        QVERIFY(!name.isEmpty());
        QCOMPARE(appStream.names.value(language), name);
        const QStringList words = desktopList(desktop.value(QStringLiteral("Keywords") + suffix));
        QVERIFY(!words.isEmpty());
        QCOMPARE(appStream.keywords.value(language), words);
    }
};

QTEST_GUILESS_MAIN(tst_DesktopEntries)
#include "tst_desktop_entries.moc"
