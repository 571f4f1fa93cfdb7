#pragma once
// The edge between the model's Windows-1251 texts and Qt's strings.
#include "Cp1251.h"

#include <QString>

#include <string>

inline QString FromCp1251(const std::string& cp1251) { return QString::fromStdU16String(Utf16FromCp1251(cp1251)); }

inline std::string ToCp1251(const QString& text) {
    return Cp1251FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
}
