#pragma once
// The configuration document of a run, without any widget: the edited configuration and the open list's
// scratch configuration, the reader's working objects, the text the last file carried, the file name and
// kind, the read-only state and the last key accepted for an encrypted file. Its workflows return results;
// the main window turns them into dialogs, status line and caption.
#include "ConfigDevice.h"
#include "ConfigFileKind.h"
#include "CryptoFile.h"
#include "FileBytes.h"
#include "FileWrite.h"
#include "Lexems.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

// Why a key is asked for: the dialog shows its note "(текущий ключ не верный)" on a fresh request and after a
// wrong key; after a blank answer it stays as it was.
enum class TKeyRequest { Fresh, AfterWrongKey, AfterBlankKey };

// Where the key of an encrypted file comes from: the key dialog in the program, a scripted source in tests.
class IKeySource {
public:
    virtual ~IKeySource() = default;
    // The key the user confirmed, as typed; nothing when the user cancelled.
    virtual std::optional<QString> AskKey(TKeyRequest request) = 0;
};

enum class TLoadOutcome {
    Loaded,       // the file is the edited configuration now
    NoFile,       // nothing of that name
    Unreadable,   // there, but not readable as a plain file (see readError)
    BadSignature, // an encrypted file of another device, or not readable
    BadSize,      // an encrypted file cut short or padded
    Cancelled,    // the key dialog was cancelled
};

struct TLoadResult {
    TLoadOutcome outcome = TLoadOutcome::NoFile;
    TReadError readError = TReadError::None; // why an Unreadable file could not be read
    QString fileName;                        // the file as given or found

    bool Loaded() const { return outcome == TLoadOutcome::Loaded; }
};

class TDocumentSession : public QObject {
    Q_OBJECT
public:
    explicit TDocumentSession(QObject* parent = nullptr);
    ~TDocumentSession() override;

    T_Command_DEVICE& Device() { return device_; }
    const T_Command_DEVICE& Device() const { return device_; }
    // The scratch configuration of the open list, and the lexer and scratch command the reader works with.
    T_Command_DEVICE& ScratchDevice() { return scratchDevice_; }
    TLexPipe& Lexer() { return *lexer_; }
    T_Command& ReaderScratch() { return scratchCommand_; }

    // The file the edited configuration came from ("" for the defaults) and its form.
    const QString& FileName() const { return fileName_; }
    std::optional<TConfigFileKind> FileKind() const { return fileKind_; }
    // The text the last file carried, in text-box form (Windows-1251 lines, each ending in CR LF).
    const std::string& Text() const { return text_; }

    // True while the loaded configuration comes from an armed device. Set by the window's status update.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // True when `fileName`'s folder holds lock.txt (any letter case: the device's drive does not keep it).
    [[nodiscard]] static bool LockFileBeside(const QString& fileName);

    // The key last confirmed in the key dialog, as typed; kept for the run (a reset keeps it too).
    const QString& LastKey() const { return lastKey_; }

    // The start-up load: the defaults, then `fileName` or, when it is empty, ./config.ini or ./config.cry.
    // Whatever fails leaves the defaults with no file name; the result says what happened.
    [[nodiscard]] TLoadResult LoadStartUpFile(QString fileName, IKeySource& keys);
    // Opens a file of either form into the edited configuration; an encrypted one is tried with `key` first
    // (an empty key asks at once). On failure the edited configuration is unchanged.
    [[nodiscard]] TLoadResult OpenFile(const QString& fileName, const QString& key, IKeySource& keys);
    [[nodiscard]] TLoadResult OpenPlainFile(const QString& fileName);
    [[nodiscard]] TLoadResult OpenEncryptedFile(const QString& fileName, QString key, IKeySource& keys);
    // A fresh configuration: the command table's defaults, the same as the reset gives (an empty text read
    // would name the version "??????"); no file name, no text.
    void LoadDefaultConfiguration();
    // The reset: the command table's defaults (version text included) and no file name; the text the last
    // file carried stays on show.
    void ResetToDefaults();

    // Saves the edited configuration's text as `fileName`; an old file stays whole unless the new one is.
    [[nodiscard]] TWriteOutcome SaveToFile(const QString& fileName) const;
    // Writes the edited configuration as config.ini into the device's root folder `root` (under a temporary
    // name first, read back, then in place of the old one), then the marker clock.txt; a clock file that
    // cannot be written is passed over.
    [[nodiscard]] TWriteOutcome WriteToDevice(const QString& root) const;
    // The names the device write uses in the device's root.
    static QString DeviceConfigName() { return QStringLiteral("config.ini"); }
    static QString DeviceClockName() { return QStringLiteral("clock.txt"); }
    static QByteArray DeviceClockText() { return QByteArrayLiteral("ZIZIR K2MX clock file"); }

signals:
    // The carried text changed (the window shows it on its text page).
    void TextChanged();

private:
    void Adopt(const QString& fileName, TConfigFileKind kind, std::string text, const std::string& key);
    void SetText(std::string text);

    T_Command scratchCommand_;
    std::unique_ptr<TLexPipe> lexer_;
    std::unique_ptr<TLexema> lexema_;
    T_Command_DEVICE device_;
    T_Command_DEVICE scratchDevice_;

    std::string text_;
    QString fileName_;
    std::optional<TConfigFileKind> fileKind_;
    bool readOnly_ = false;
    QString lastKey_;
};

// The default start-up file of the current folder: ./config.ini when it is a regular file; otherwise
// ./config.cry when that exists; otherwise ./config.ini when something of that name is there (it is then
// reported as unreadable); otherwise ./config.cry (missing: the defaults).
QString DefaultStartUpFile();
