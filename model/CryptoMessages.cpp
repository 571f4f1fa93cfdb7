#include "CryptoMessages.h"

const std::string& CryptoSignatureHeadline() {
    static const std::string text = "Ошибка контрольной сигнатуры файла конфигурации - файл не относится к устройству" +
                                    std::string(41, ' ') + "\"VOZUD СОЛАНИК-K2MX v.2 \"";
    return text;
}

const std::string& CryptoSizeHeadline() {
    static const std::string text = "Ошибка размера файла конфигурации - файл не верный ";
    return text;
}

const std::string& CryptoCheckSourceHint() {
    static const std::string text = "Проверьте источник файла";
    return text;
}

const std::string& CryptoWrongKeyNote() {
    static const std::string text = "(текущий ключ не верный)";
    return text;
}
