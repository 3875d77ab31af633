// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/text_to_integer.h"
#include "formula/testing/text_bytes.h"

#include <QString>
#include <QTest>

#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// Tests how TextToInteger turns field text into a 32-bit integer, covering blanks, signs, the
// hexadecimal prefixes, early stops and wrapping at the limits. One table gives a text and its
// expected value, and the test reads each text twice, as UTF-16 through this helper and as UTF-8
// bytes. Both readings must agree, also for characters outside ASCII.
std::int32_t readUtf16(const QString &text)
{
    // The length is passed along, so the end of the text does not depend on a terminator.
    return formula::TextToInteger(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), text.size()));
}

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

} // namespace

class tst_TextToInteger : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheFieldDoes_data();
    void readsAsTheFieldDoes();
};

void tst_TextToInteger::readsAsTheFieldDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    const auto row = [](const char *name, const QString &text, std::int32_t value) {
        QTest::newRow(name) << text << int(value);
    };

    // Order field texts.
    row("empty", "", 0);
    row("'1'", "1", 1);
    row("'5'", "5", 5);
    row("'9'", "9", 9);
    row("'10'", "10", 10);
    row("'0'", "0", 0);
    row("'abc'", "abc", 0);
    row("'12abc' stops at a letter", "12abc", 12);
    row("leading blank", " 7", 7);
    row("trailing blank", "7 ", 7);
    row("one blank", " ", 0);
    row("'-3' read to its end keeps its sign", "-3", -3);
    // A minus is applied only when the reading reaches the end of the text, so any leftover
    // character, even a blank, turns -3 into 3.
    row("'-3a' stopped early loses its sign", "-3a", 3);
    row("'-3 ' stopped at a blank loses its sign", "-3 ", 3);
    row("'+4'", "+4", 4);
    row("'3.5' stops at the point", "3.5", 3);
    row("'$1F'", "$1F", 31);
    row("'0x5'", "0x5", 5);
    // Nine 9s already exceed 214748364, so the tenth is refused and the value stays at 999999999.
    row("'99999999999' stops at the decimal limit", "99999999999", 999999999);
    row("'-99999999999' stops and loses its sign", "-99999999999", 999999999);

    // Prefixes and signs alone or repeated.
    row("'-' alone", "-", 0);
    row("'+' alone", "+", 0);
    row("'$' alone", "$", 0);
    row("'0x' alone", "0x", 0);
    // The x alone is enough as a prefix; a 0 before it is optional.
    row("'x10' is hexadecimal", "x10", 16);
    row("'X10' is hexadecimal", "X10", 16);
    row("'0X1f'", "0X1f", 31);
    row("'-$1F'", "-$1F", -31);
    row("'$1g' stops at g", "$1g", 1);
    row("'$g'", "$g", 0);
    row("'00x5': only a first 0 starts the prefix", "00x5", 0);
    row("'0x0x5'", "0x0x5", 0);
    row("'$-1': the sign comes first", "$-1", 0);
    row("'--5'", "--5", 0);
    row("'+-5'", "+-5", 0);
    // Blanks are skipped before the sign but not after it.
    row("'- 5'", "- 5", 0);
    row("'5-'", "5-", 5);
    row("'-0'", "-0", 0);
    row("' -12'", " -12", -12);
    row("'12 34'", "12 34", 12);
    row("tab is not a blank", "\t5", 0);
    // The limit looks at the value and not at the number of digits, so zeros may go on for any
    // length.
    row("leading zeros never reach the limit", "000000000000000000042", 42);

    // The decimal limit: a digit is refused once the value exceeds 214748364.
    row("'214748364x'", "214748364x", 214748364);
    row("'2147483647'", "2147483647", Int32Max);
    row("'-2147483647'", "-2147483647", -Int32Max);
    // 214748364 does not exceed the limit, so the 8 is taken and 2147483648 wraps to the lowest
    // integer.
    row("'2147483648' wraps", "2147483648", Int32Min);
    row("'-2147483648'", "-2147483648", Int32Min);
    row("'2147483649' wraps", "2147483649", -2147483647);
    row("'-2147483649' wraps", "-2147483649", Int32Max);
    row("'2147483650' is refused its last digit", "2147483650", 214748365);
    row("'4294967295'", "4294967295", 429496729);
    row("'4294967296'", "4294967296", 429496729);
    // The limit is compared unsigned: 2147483649 exceeds it and stops the reading, whereas its
    // signed reading, -2147483647, would have let the last 0 in.
    row("'21474836490' stops at the 11th digit", "21474836490", -2147483647);

    // The hexadecimal limit: a digit is refused once the value exceeds FFFFFFF.
    row("'$FFFFFFF'", "$FFFFFFF", 268435455);
    row("'$FFFFFFFF' wraps", "$FFFFFFFF", -1);
    row("'-$FFFFFFFF' wraps", "-$FFFFFFFF", 1);
    row("'$7fffffff'", "$7fffffff", Int32Max);
    row("'-$80000000'", "-$80000000", Int32Min);
    row("'$100000000' is refused its last digit", "$100000000", 268435456);
    row("'$FFFFFFFFF' stops, read as signed", "$FFFFFFFFF", -1);
    // The ninth F is refused, so the minus is lost and -1 stays -1; with eight digits, read to the
    // end, it became 1.
    row("'-$FFFFFFFFF' stops and loses its sign", "-$FFFFFFFFF", -1);

    // Long texts are read to their end.
    row("1 MiB of zeros then 7", QString(1 << 20, u'0') + "7", 7);
    row("1 MiB of blanks then -5", QString(1 << 20, u' ') + "-5", -5);
    row("1 MiB of digits stops at the limit", QString(1 << 20, u'9'), 999999999);

    // Code units whose low byte is an ASCII blank, sign, prefix or digit must
    // not be taken for one; read as UTF-8, bytes above 127 stop the reading
    // just the same.
    row("U+0120 is no blank", QString::fromUtf16(u"\u01205"), 0);
    row("U+012D is no minus", QString::fromUtf16(u"\u012D5"), 0);
    row("U+0124 is no dollar", QString::fromUtf16(u"\u01241F"), 0);
    row("U+0135 is no digit", QString::fromUtf16(u"4\u0135"), 4);
    // Cut to its low byte, U+0141 would be the letter A and the result 1A, or 26.
    row("U+0141 is no hex digit", QString::fromUtf16(u"$1\u0141"), 1);
    row("no-break space", QString::fromUtf16(u"\u00A07"), 0);
    row("fullwidth digit", QString::fromUtf16(u"\uFF15"), 0);
    row("Cyrillic letter stops early", QString::fromUtf16(u"-3\u0430"), 3);
    row("surrogate pair stops early", QString::fromUtf16(u"12\U0001D7D8"), 12);
}

void tst_TextToInteger::readsAsTheFieldDoes()
{
    QFETCH(QString, text);
    QFETCH(int, value);

    QCOMPARE(readUtf16(text), value);
    // Kept in a variable because the string_view only points into these bytes.
    const QByteArray bytes = text.toUtf8();
    QCOMPARE(formula::TextToInteger(std::string_view(bytes.constData(), bytes.size())), value);
}

QTEST_APPLESS_MAIN(tst_TextToInteger)

#include "tst_text_to_integer.moc"
