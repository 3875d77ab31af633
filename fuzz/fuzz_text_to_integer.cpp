// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TextToInteger, over bytes and over UTF-16 code units, against a second
// reading written here another way: the text is first cut into its pieces
// (blanks, sign, prefix, the run of digits), then the run is folded in 64 bits.

#include "formula/testing/text_bytes.h"
#include "formula/text_to_integer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::int32_t referenceReading(std::u32string_view text)
{
    std::size_t at = text.find_first_not_of(U' ');
    if (at == std::u32string_view::npos)
        return 0;
    text.remove_prefix(at);

    const bool negative = text.starts_with(U'-');
    if (negative || text.starts_with(U'+'))
        text.remove_prefix(1);

    std::u32string_view digits = U"0123456789";
    std::uint64_t base = 10;
    std::uint64_t largestThatTakesADigit = 214748364;
    for (std::u32string_view prefix : {U"0x", U"0X", U"$", U"x", U"X"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            digits = U"0123456789abcdefABCDEF";
            base = 16;
            largestThatTakesADigit = (std::uint64_t{1} << 28) - 1;
            break;
        }
    }

    std::uint64_t value = 0;
    std::size_t taken = 0;
    for (char32_t c : text) {
        const std::size_t position = digits.find(c);
        if (position == std::u32string_view::npos || value > largestThatTakesADigit)
            break;
        const std::uint64_t digit = position < 16 ? position : position - 6; // A-F after a-f
        value = value * base + digit;
        ++taken;
    }
    if (value > 0xFFFFFFFFu)
        std::abort(); // the limit keeps every value within 32 bits

    const bool readToTheEnd = taken == text.size();
    const std::uint64_t bits = readToTheEnd && negative ? (std::uint64_t{1} << 32) - value : value;
    const std::uint32_t low = static_cast<std::uint32_t>(bits & 0xFFFFFFFFu);
    return low >= 0x80000000u ? static_cast<std::int32_t>(static_cast<std::int64_t>(low) - (std::int64_t{1} << 32))
                              : static_cast<std::int32_t>(low);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Each byte a character.
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::u32string asBytes(bytes.begin(), bytes.end());
    for (char32_t &c : asBytes)
        c &= 0xFF;
    if (formula::TextToInteger(bytes) != referenceReading(asBytes))
        std::abort();

    // Each pair of bytes one UTF-16 code unit.
    std::u16string units(size / 2, u'\0');
    std::u32string asUnits(size / 2, U'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
        asUnits[i] = units[i];
    }
    if (formula::TextToInteger(std::u16string_view(units)) != referenceReading(asUnits))
        std::abort();
    return 0;
}
