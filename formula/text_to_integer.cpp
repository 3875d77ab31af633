// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/text_to_integer.h"

#include "formula/text_to_integer_reading.h"

namespace formula {

std::int32_t TextToInteger(std::u16string_view text)
{
    return detail::readInteger(text);
}

} // namespace formula
