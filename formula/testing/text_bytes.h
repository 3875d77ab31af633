// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TextToInteger over bytes, for the fuzzers, benchmarks and tests: the same
// reading as the window's over UTF-16, each byte one code unit.

#include <cstdint>
#include <string_view>

namespace formula {

std::int32_t TextToInteger(std::string_view text);

} // namespace formula
