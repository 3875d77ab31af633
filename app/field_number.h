#pragma once
// Every number the window reads from an edit field is read this way.

#include "formula/text_to_integer.h"
#include "toolkit/edit.h"

#include <cstdint>

inline std::int32_t fieldNumber(const toolkit::TEdit *field)
{
    const QString text = field->Text();
    return formula::TextToInteger(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), text.size()));
}
