/*
 * Tells a configuration file's form from its name by a case-blind match on its extension.
 */
#include "ConfigFileKind.h"

#include <algorithm>

bool HasExtension(std::string_view fileName, std::string_view extension) {
    if (fileName.size() < extension.size()) return false;
    const std::string_view tail = fileName.substr(fileName.size() - extension.size());
    // Only ASCII A–Z are lowered; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(tail.begin(), tail.end(), extension.begin(), extension.end(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

TConfigFileKind ConfigFileKindOf(std::string_view fileName) {
    return HasExtension(fileName, ".cry") ? TConfigFileKind::Encrypted : TConfigFileKind::Plain;
}
