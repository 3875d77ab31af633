// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a number from an edit field's text. The reading never fails: every
// text gives some signed 32-bit value, by these rules:
//   - blanks (code 32 only; a tab is not one) at the start are passed over;
//   - one "-" or "+" may follow;
//   - "$", "x", "X", "0x" or "0X" selects hexadecimal digits, anything else
//     decimal ones (a leading "0" is an ordinary digit);
//   - digits are gathered into an unsigned 32-bit value; a decimal digit is
//     refused once the value exceeds 214748364, a hexadecimal one once it
//     exceeds FFFFFFF (hexadecimal);
//   - a text read to its end gives the value, negated after "-", as a
//     two's-complement 32-bit number ('2147483648' gives -2147483648);
//   - reading that stops early, at a character that is not a digit of the
//     base or at the limit, gives the value gathered so far WITHOUT its sign
//     ('-3 ' gives 3, '12abc' 12, '99999999999' 999999999).
// Any code unit outside ASCII stops the reading like any other non-digit.
// Linear in the length of the text; allocates nothing.

#include <cstdint>
#include <string_view>

namespace formula {

// The window hands in the UTF-16 code units of a field's text; the fuzzers
// and benchmarks read bytes the same way (formula/testing/text_bytes.h).
std::int32_t TextToInteger(std::u16string_view text);

} // namespace formula
