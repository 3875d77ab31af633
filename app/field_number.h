// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every number the window reads from an edit field is read this way: the
// field's text, as the UTF-16 code units it holds, through TextToInteger.

#include "formula/text_to_integer.h"
#include "toolkit/edit.h"

#include <QString>

#include <cstdint>

inline std::int32_t readNumber(const QString &text)
{
    return formula::TextToInteger(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), text.size()));
}

inline std::int32_t fieldNumber(const toolkit::TEdit *field)
{
    return readNumber(field->Text());
}
