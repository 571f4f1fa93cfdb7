/*
 * Builds each error text for an encrypted configuration file on first use, converting it from
 * UTF-8 to Windows-1251. Every later call returns that same cached string.
 */
#include "CryptoMessages.h"

#include "Cp1251.h"

const std::string& CryptoSignatureHeadline() {
    // The blanks are joined to the UTF-8 text before conversion, between the sentence and the
    // quoted device type.
    static const std::string text =
        Cp1251FromUtf8("Ошибка контрольной сигнатуры файла конфигурации - файл не относится к устройству" +
                       std::string(41, ' ') + "\"VOZUD СОЛАНИК-K2MX v.2 \"");
    return text;
}

const std::string& CryptoSizeHeadline() {
    static const std::string text = Cp1251FromUtf8("Ошибка размера файла конфигурации - файл не верный ");
    return text;
}

const std::string& CryptoCheckSourceHint() {
    static const std::string text = Cp1251FromUtf8("Проверьте источник файла");
    return text;
}

const std::string& CryptoWrongKeyNote() {
    static const std::string text = Cp1251FromUtf8("(текущий ключ не верный)");
    return text;
}
