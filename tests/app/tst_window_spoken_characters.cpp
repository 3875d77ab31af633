// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every character a screen reader is given is one the desktop's speech
// tables say as a word in the text's language: speech-dispatcher's symbol
// tables for the language and its base, and Orca's own names. A character
// none of them names is spelt out by the synthesizer ("letter 1 D 6 2"). The
// texts are all the window offers a screen reader (names, descriptions,
// values and text, the text pages included) in each view, the formula after
// a solve, the copy menu's entries, and every message the window says of its
// own accord, in Russian and in English.

#include "heard.h"
#include "window_actions.h"

#include "context_menu.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

using namespace window_test;

namespace {

// A character, as the tables key it: one code point.
using Characters = QSet<char32_t>;

// The texts of one language found in the window, each with where it was met.
struct SpokenText {
    QString where;
    QString text;
};

// The identifier of a symbols table's row, its escapes read.
QString identifierOf(const QString &field)
{
    static const QHash<QString, QString> escapes{{"\\#", "#"},  {"\\t", "\t"}, {"\\n", "\n"}, {"\\0", QString(QChar(0))},
                                                 {"\\v", "\v"}, {"\\f", "\f"}, {"\\r", "\r"}, {"\\\\", "\\"}};
    return escapes.value(field, field);
}

// The characters that speech-dispatcher's tables of a language folder name
// with a word: the single-character rows of their symbols sections whose
// replacement holds a letter (a row that maps a character to another
// character, or to nothing, says no word).
Characters speechDispatcherWords(const QString &folder)
{
    Characters named;
    const QDir dir(folder);
    for (const QString &file : dir.entryList({QStringLiteral("*.dic")}, QDir::Files)) {
        QFile table(dir.filePath(file));
        if (!table.open(QIODevice::ReadOnly))
            continue;
        bool symbols = false;
        for (QString line : QString::fromUtf8(table.readAll()).split('\n')) {
            line.remove(QChar(0xFEFF));
            if (line.endsWith(':') && !line.contains('\t')) {
                symbols = line == QLatin1String("symbols:");
                continue;
            }
            if (!symbols || line.startsWith('#'))
                continue;
            const QStringList fields = line.split('\t');
            if (fields.size() < 2)
                continue;
            const QList<uint> identifier = identifierOf(fields[0]).toUcs4();
            static const QRegularExpression letter(QStringLiteral("\\p{L}"));
            if (identifier.size() == 1 && fields[1].contains(letter))
                named.insert(identifier.first());
        }
    }
    return named;
}

// The characters Orca names in a language, as Orca itself lists them, and
// which of its own tables it read them from (none where Orca hands every
// character to speech-dispatcher to name).
struct OrcaNames {
    bool answered = false;
    QStringList tables;
    Characters named;
    QString why;
};

OrcaNames orcaWords(const QString &language)
{
    OrcaNames orca;
    QProcess lister;
    lister.start(QStringLiteral(ZELVAR_SYSTEM_PYTHON3), {QStringLiteral(ZELVAR_ORCA_NAMES), language});
    if (!lister.waitForFinished(60000) || lister.exitStatus() != QProcess::NormalExit || lister.exitCode() != 0) {
        orca.why = QString::fromLocal8Bit(lister.readAllStandardError());
        return orca;
    }
    QList<QByteArray> lines = lister.readAllStandardOutput().split('\n');
    const QByteArray heading = lines.isEmpty() ? QByteArray() : lines.takeFirst();
    if (!heading.startsWith("tables:")) {
        orca.why = QStringLiteral("no list of tables: \"%1\"").arg(QString::fromUtf8(heading));
        return orca;
    }
    orca.answered = true;
    orca.tables = QString::fromUtf8(heading.mid(7)).split(' ', Qt::SkipEmptyParts);
    for (const QByteArray &line : lines)
        if (!line.isEmpty())
            orca.named.insert(line.toUInt(nullptr, 16));
    return orca;
}

struct Language {
    QString code;
    // Letters a text of the language is written in, said as letters. A
    // Russian text names its variables in Latin letters, as the pages do.
    bool cyrillic;
};

bool isLetterOf(char32_t c, const Language &language)
{
    const bool latin = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool cyrillic = (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451;
    return latin || (language.cyrillic && cyrillic);
}

// Characters that write a formula's notation rather than say it: an index or
// a power in Unicode's sub- and superscript forms, or as "^" or "_", a
// fraction's "/", LaTeX's braces and backslash. Some of them have a name in
// a table ("крышка", "надстрочный знак 2"), which names the mark, not what
// it means.
bool isNotation(char32_t c)
{
    const QChar::Decomposition tag = QChar::decompositionTag(c);
    return tag == QChar::Super || tag == QChar::Sub || QStringLiteral("^_/{}\\").toUcs4().contains(c);
}

QString described(char32_t c)
{
    return QStringLiteral("'%1' (U+%2)").arg(QString::fromUcs4(&c, 1)).arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class tst_WindowSpokenCharacters : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;
    // The characters named for each language, with its base's.
    QHash<QString, Characters> m_named;

    // What a screen reader is offered of each control now.
    QList<SpokenText> offered() const
    {
        QList<SpokenText> texts;
        QList<QObject *> objects{m_form->Handle()};
        for (QWidget *widget : m_form->Handle()->findChildren<QWidget *>())
            objects << widget;
        for (QObject *object : objects) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
            if (!face)
                continue;
            const QString where = object->objectName().isEmpty() ? face->text(QAccessible::Name) : object->objectName();
            for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                texts << SpokenText{where, face->text(kind)};
            if (QAccessibleTextInterface *text = face->textInterface())
                texts << SpokenText{where, text->text(0, text->characterCount())};
        }
        return texts;
    }

    // The copy menu's entries, opened from the keyboard on «пуск».
    QStringList copyMenuEntries()
    {
        QWidget *start = m_form->Button4->Handle();
        start->setFocus(Qt::TabFocusReason);
        QStringList entries;
        toolkit_test::readMenuOpenedBy([&] { QTest::keyClick(start, Qt::Key_Menu); },
                                       [&](QMenu *menu) { entries = toolkit_test::entriesOf(menu); });
        return entries;
    }

    // What the window says as each copy key is pressed on «Для продвинутых».
    QList<SpokenText> saidByTheCopyKeys(const Heard &heard)
    {
        const qsizetype before = heard.Messages().size();
        for (Qt::Key key : {Qt::Key_C, Qt::Key_L, Qt::Key_R})
            QTest::keyClick(m_form->Button3->Handle(), key, Qt::ControlModifier | Qt::ShiftModifier);
        QList<SpokenText> said;
        for (const QString &message : heard.Messages().mid(before))
            said << SpokenText{QStringLiteral("said after a copy key"), message};
        if (heard.Listening() && said.size() != 3)
            QTest::qFail("the copy keys said nothing", __FILE__, __LINE__);
        return said;
    }

    // The characters of a text that a screen reader in `language` would spell.
    QStringList unspoken(const QString &text, const Language &language) const
    {
        QStringList found;
        const Characters &named = m_named[language.code];
        for (const QString &line : text.split('\n'))
            for (char32_t c : line.toUcs4())
                if (c != ' ' && !(c >= '0' && c <= '9') && !isLetterOf(c, language) &&
                    (!named.contains(c) || isNotation(c)))
                    found << described(c);
        found.removeDuplicates();
        return found;
    }

    // Checks every text: one with Cyrillic letters is Russian, any other is
    // in the window's language.
    void checkAll(const QList<SpokenText> &texts, bool english)
    {
        const Language russian{QStringLiteral("ru"), true};
        const Language window = english ? Language{QStringLiteral("en"), false} : russian;
        static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        QStringList faults;
        for (const SpokenText &spoken : texts) {
            const QStringList found = unspoken(spoken.text, spoken.text.contains(cyrillic) ? russian : window);
            if (!found.isEmpty())
                faults << QStringLiteral("%1: %2 in \"%3\"").arg(spoken.where, found.join(", "), spoken.text.left(120));
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void chooseLanguage(bool english)
    {
        if (english)
            click(m_form->RadioButton1);
    }

private slots:
    void initTestCase()
    {
        for (const QString &language : {QStringLiteral("ru"), QStringLiteral("en")}) {
            Characters named = speechDispatcherWords(QStringLiteral(ZELVAR_SPEECH_TABLES "/") + language);
            QVERIFY2(!named.isEmpty(), qPrintable("no speech table read for " + language));
            named += speechDispatcherWords(QStringLiteral(ZELVAR_SPEECH_TABLES "/base"));
            const OrcaNames orca = orcaWords(language);
            QVERIFY2(orca.answered, qPrintable("Orca's character names not read for " + language + ": " + orca.why));
            if (orca.tables.isEmpty())
                qInfo("Orca has no character names of its own: speech-dispatcher's tables name every character");
            else
                QVERIFY2(!orca.named.isEmpty(), qPrintable("Orca named no character in " + language + " from its tables "
                                                           + orca.tables.join(", ")));
            named += orca.named;
            m_named.insert(language, named);
        }
        // The tables answer as the desktop's do: "+" is named in both
        // languages, an index letter in neither.
        for (const QString &language : {QStringLiteral("ru"), QStringLiteral("en")}) {
            QVERIFY(m_named[language].contains(U'+'));
            QVERIFY(!m_named[language].contains(U'\u1D62'));
        }
    }
    void init() { m_form = makeWindow(); }
    void cleanup() { m_form.reset(); }

    // Each view as a screen reader finds it: its captions, names and
    // descriptions, and the text pages' text.
    void everyViewIsSaidInWords_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Ru") << false;
        QTest::newRow("En") << true;
    }
    void everyViewIsSaidInWords()
    {
        QFETCH(bool, english);
        chooseLanguage(english);
        Heard heard(m_form->Handle());
        QList<SpokenText> texts = offered();
        for (toolkit::TControl *topic : {m_form->Button1, m_form->Button2, m_form->Button3}) {
            click(topic);
            texts += offered();
        }
        // The copy keys with no formula on display say so.
        texts += saidByTheCopyKeys(heard);
        checkAll(texts, english);
        // The pages were among them, long and full of formulas.
        int pageCharacters = 0;
        for (toolkit::TControl *page : {m_form->Image1, m_form->Image2}) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(page->Handle());
            pageCharacters += face->text(QAccessible::Description).size();
            if (QAccessibleTextInterface *text = face->textInterface())
                pageCharacters += text->characterCount();
        }
        QVERIFY2(pageCharacters > 1500, qPrintable(QString::number(pageCharacters)));
    }

    // The formula as the formula area offers it and as the window says it
    // after «пуск», for formulas of every shape.
    void everyFormulaIsSaidInWords_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("sums");
        for (bool english : {false, true}) {
            const char *language = english ? "En" : "Ru";
            QTest::addRow("%s, squares", language) << english << "2" << QStringList{"1", "5", "14"};
            QTest::addRow("%s, cubes, reduced", language) << english << "4" << QStringList{"1", "9", "36", "100", "225"};
            QTest::addRow("%s, negative first term", language) << english << "1" << QStringList{"1", "3"};
            QTest::addRow("%s, all zero", language) << english << "1" << QStringList{"0", "0"};
            QTest::addRow("%s, order 9, extremes", language)
                << english << "9"
                << QStringList{"2147483647", "-2147483648", "2147483647", "-2147483648", "2147483647",
                               "-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648"};
        }
    }
    void everyFormulaIsSaidInWords()
    {
        QFETCH(bool, english);
        QFETCH(QString, order);
        QFETCH(QStringList, sums);
        chooseLanguage(english);
        Heard heard(m_form->Handle());
        // From Qt 6.8 the window says it through Qt's announcement, which
        // no handler hears offscreen: the real-window scenario hears it.
        QVERIFY(heard.Listening() || QT_VERSION >= QT_VERSION_CHECK(6, 8, 0));
        solve(m_form.get(), order, sums);
        QCOMPARE(heard.Messages().size(), heard.Listening() ? 1 : 0);
        QList<SpokenText> texts = offered();
        for (const QString &message : heard.Messages())
            texts << SpokenText{QStringLiteral("said after «пуск»"), message};
        const QStringList entries = copyMenuEntries();
        QCOMPARE(entries.size(), 3);
        for (const QString &entry : entries)
            texts << SpokenText{QStringLiteral("the copy menu"), entry};
        texts += saidByTheCopyKeys(heard);
        checkAll(texts, english);
    }
};

QTEST_MAIN(tst_WindowSpokenCharacters)
#include "tst_window_spoken_characters.moc"
