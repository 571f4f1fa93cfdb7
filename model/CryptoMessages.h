#pragma once
// The texts shown when an encrypted configuration file cannot be opened (Windows-1251, like every model text).
#include <string>

// "Ошибка контрольной сигнатуры ..." with 41 blanks and the device type in double quotes.
const std::string& CryptoSignatureHeadline();
const std::string& CryptoSizeHeadline();    // "Ошибка размера файла конфигурации - файл не верный "
const std::string& CryptoCheckSourceHint(); // "Проверьте источник файла"
const std::string& CryptoWrongKeyNote();    // "(текущий ключ не верный)"
