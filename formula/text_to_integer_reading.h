// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reading of TextToInteger over any kind of code unit: the window's
// UTF-16 (text_to_integer.cpp) and, for the fuzzers, benchmarks and tests,
// bytes (formula/testing). Internal to those two.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace formula::detail {

// Compared as code points so that no byte or code unit above 127 (nor a
// negative char) can pass for an ASCII character.
template <typename Char>
constexpr char32_t codePoint(Char c)
{
    if constexpr (sizeof(Char) == 1)
        return static_cast<unsigned char>(c);
    else
        return static_cast<char32_t>(c);
}

constexpr int decimalDigit(char32_t c)
{
    return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : -1;
}

constexpr int hexDigit(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A') + 10;
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a') + 10;
    return -1;
}

template <typename Char>
std::int32_t readInteger(std::basic_string_view<Char> text)
{
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && codePoint(text[i]) == U' ')
        ++i;

    bool negative = false;
    if (i < end && codePoint(text[i]) == U'-') {
        negative = true;
        ++i;
    } else if (i < end && codePoint(text[i]) == U'+') {
        ++i;
    }

    bool hex = false;
    if (i < end) {
        const char32_t c = codePoint(text[i]);
        if (c == U'$' || c == U'x' || c == U'X') {
            hex = true;
            ++i;
        } else if (c == U'0' && i + 1 < end
                   && (codePoint(text[i + 1]) == U'x' || codePoint(text[i + 1]) == U'X')) {
            hex = true;
            i += 2;
        }
    }

    // The limits keep v * base + digit within 32 bits, so nothing wraps here.
    const std::uint32_t base = hex ? 16u : 10u;
    const std::uint32_t limit = hex ? 0x0FFFFFFFu : 214748364u;
    std::uint32_t v = 0;
    for (; i < end; ++i) {
        const char32_t c = codePoint(text[i]);
        const int digit = hex ? hexDigit(c) : decimalDigit(c);
        if (digit < 0 || v > limit)
            return static_cast<std::int32_t>(v);
        v = v * base + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(negative ? 0u - v : v);
}

} // namespace formula::detail
