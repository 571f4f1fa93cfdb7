#include "CryptoLoad.h"

#include "FormError.h"
#include "FormSetKeyFile.h"

#include "Cp1251.h"
#include "CryptoFile.h"

#include <QLabel>
#include <QLineEdit>
#include <filesystem>

const QString kSignatureError =
    QStringLiteral("Ошибка контрольной сигнатуры файла конфигурации - файл не относится к устройству") +
    QString(41, QLatin1Char(' ')) + QStringLiteral("\"VOZUD СОЛАНИК-K2MX v.2 \"");
const QString kSizeError = QStringLiteral("Ошибка размера файла конфигурации - файл не верный ");
const QString kCheckSource = QStringLiteral("Проверьте источник файла");

namespace {

std::string ToCp1251(const QString& text) {
    return Cp1251FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
}

} // namespace

TCryptoLoadResult CryptoLoadFromFile(const QString& path, QString& key, TFormDialogSetKeyConfig& keyDialog,
                                     TFormErrorMessage& errorDialog) {
    TCryptoLoadResult result;
    keyDialog.StaticTextErrorKey->show();
    bool haveKey = true;
    bool goOn = true;
    while (goOn) {
        if (key.trimmed().isEmpty()) haveKey = false;
        while (goOn && !haveKey) {
            // The note shows only when the dialog reopens on a key already tried.
            if (keyDialog.EditKEYConfig->text().isEmpty()) keyDialog.StaticTextErrorKey->hide();
            if (keyDialog.exec() == mrOk) {
                key = keyDialog.EditKEYConfig->text();
                haveKey = !key.trimmed().isEmpty();
            } else {
                haveKey = false;
                goOn = false;
            }
        }
        if (!haveKey) continue;
        // The decoder trims the key and repeats it to at least 32 characters.
        TCryptoFileResult decoded = LoadCryptoFile(std::filesystem::path(path.toStdU16String()), ToCp1251(key));
        switch (decoded.code) {
        case 0:
            goOn = false;
            result.ok = true;
            result.text = std::move(decoded.text);
            result.key = std::move(decoded.key);
            break;
        case 1:
        case 2:
            errorDialog.SetMessages(decoded.code == 1 ? kSignatureError : kSizeError, kCheckSource, true, false);
            errorDialog.exec();
            haveKey = false;
            goOn = false;
            break;
        case 4:
            keyDialog.StaticTextErrorKey->show();
            haveKey = false;
            break;
        default: // 3: the key is too short
            haveKey = false;
            break;
        }
    }
    return result;
}
