#include "CryptoLoad.h"

#include "FormError.h"
#include "FormSetKeyFile.h"

#include "CryptoFile.h"
#include "CryptoMessages.h"
#include "QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <filesystem>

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
            // The reader completes the file keys with the key as trimmed, as the command-line tool does.
            result.key = std::move(decoded.key);
            break;
        case 1:
        case 2:
            errorDialog.SetMessages(FromCp1251(decoded.code == 1 ? CryptoSignatureHeadline() : CryptoSizeHeadline()),
                                    FromCp1251(CryptoCheckSourceHint()), true, false);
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
