#pragma once
// Opening an encrypted configuration file: the key dialog loop around the decoder.
#include <QString>

#include <string>

class QWidget;
class TFormDialogSetKeyConfig;
class TFormErrorMessage;

struct TCryptoLoadResult {
    bool ok = false;
    std::string text; // the decrypted configuration text, Windows-1251 (empty unless ok)
    std::string key;  // the key that opened the file, trimmed, Windows-1251
};

// Tries `key` first (an empty key asks at once), then asks through the key dialog until the file opens, a
// file error is reported, or the dialog is cancelled. On return `key` holds the last key entered.
TCryptoLoadResult CryptoLoadFromFile(const QString& path, QString& key, TFormDialogSetKeyConfig& keyDialog,
                                     TFormErrorMessage& errorDialog);

