#pragma once
// Producer of encrypted configuration files for the tests (the program itself only reads them).
#include <QByteArray>

#include <string>

// A .cry file: signature line, 10-byte alias, 12-byte identifier, then `text` (Windows-1251) encrypted under
// `key` (trimmed and repeated to 32 characters as the reader does).
QByteArray MakeCryFile(const std::string& text, const std::string& key, const std::string& alias = "ALIAS",
                       const std::string& identifier = "0123456789AB");
