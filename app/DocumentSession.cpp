/*
 * Loads configuration files into the session. OpenFile picks the plain or encrypted path by the
 * file's kind, and each path either reads the bytes or decrypts them with a key from IKeySource.
 * Only Adopt commits a success: it stores the text, reads it into device_ with the lexer and
 * scratch command, and records the name and kind. Every failure returns a TLoadResult built by
 * Result before Adopt runs.
 */
#include "DocumentSession.h"

#include "ConfigReader.h"
#include "Cp1251.h"
#include "QtText.h"
#include "TextBox.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace {

std::filesystem::path FsPath(const QString& fileName) {
    return std::filesystem::path(fileName.toStdU16String());
}

// readError stays None unless the caller passes why a plain read failed.
TLoadResult Result(TLoadOutcome outcome, const QString& fileName, TReadError error = TReadError::None) {
    TLoadResult result;
    result.outcome = outcome;
    result.readError = error;
    result.fileName = fileName;
    return result;
}

} // namespace

TDocumentSession::TDocumentSession(QObject* parent)
    : QObject(parent), lexer_(std::make_unique<TLexPipe>()), lexema_(std::make_unique<TLexema>()) {}

TDocumentSession::~TDocumentSession() = default;

bool TDocumentSession::LockFileBeside(const QString& fileName) {
    if (fileName.isEmpty()) return false;
    const QDir folder = QFileInfo(fileName).absoluteDir();
    // Without QDir::CaseSensitive the name filter matches any letter case, and QDir::Hidden lets a
    // hidden lock file count too.
    return !folder.entryList({QStringLiteral("lock.txt")}, QDir::Files | QDir::Hidden).isEmpty();
}

void TDocumentSession::SetText(std::string text) {
    text_ = std::move(text);
    emit TextChanged();
}

void TDocumentSession::Adopt(const QString& fileName, TConfigFileKind kind, std::string text,
                             const std::string& key) {
    // The text is stored and TextChanged emitted before the reader parses it, so the text page
    // shows it whatever the reader makes of it.
    SetText(std::move(text));
    ReadConfigText(device_, text_, key, *lexer_, scratchCommand_);
    fileName_ = fileName;
    fileKind_ = kind;
}

void TDocumentSession::LoadDefaultConfiguration() {
    SetText(std::string());
    device_.LoadDefaults();
    fileName_.clear();
    fileKind_.reset();
}

void TDocumentSession::ResetToDefaults() {
    // Unlike LoadDefaultConfiguration, this leaves text_ as it is and emits no TextChanged.
    device_.LoadDefaults();
    fileName_.clear();
    fileKind_.reset();
}

TLoadResult TDocumentSession::LoadStartUpFile(QString fileName, IKeySource& keys) {
    device_.LoadDefaults();
    if (fileName.isEmpty()) fileName = DefaultStartUpFile();
    // The empty key makes an encrypted start-up file ask through `keys` at once, with a Fresh
    // request.
    const TLoadResult result = OpenFile(fileName, QString(), keys);
    // Any failure, NoFile and Cancelled included, also clears the shown text and leaves no file
    // name or kind.
    if (!result.Loaded()) LoadDefaultConfiguration();
    return result;
}

TLoadResult TDocumentSession::OpenFile(const QString& fileName, const QString& key, IKeySource& keys) {
    // Anything ConfigFileKindOf does not call Encrypted is opened as plain.
    if (ConfigFileKindOf(fileName.toStdString()) == TConfigFileKind::Encrypted)
        return OpenEncryptedFile(fileName, key, keys);
    return OpenPlainFile(fileName);
}

TLoadResult TDocumentSession::OpenPlainFile(const QString& fileName) {
    TFileBytes file = ReadWholeFile(FsPath(fileName), kPlainConfigSizeLimit);
    // A missing file is NoFile with no read error; other read errors travel in readError.
    if (file.error == TReadError::NotFound) return Result(TLoadOutcome::NoFile, fileName);
    if (!file.ok()) return Result(TLoadOutcome::Unreadable, fileName, file.error);
    Adopt(fileName, TConfigFileKind::Plain, TextBoxForm(file.bytes), std::string());
    return Result(TLoadOutcome::Loaded, fileName);
}

TLoadResult TDocumentSession::OpenEncryptedFile(const QString& fileName, QString key, IKeySource& keys) {
    std::error_code error;
    // The error_code overload makes a failing existence check count as no file instead of
    // throwing.
    if (!std::filesystem::exists(FsPath(fileName), error)) return Result(TLoadOutcome::NoFile, fileName);
    TKeyRequest request = TKeyRequest::Fresh;
    for (;;) {
        // A blank key is never tried: the dialog asks until a key is confirmed or it is cancelled.
        while (key.trimmed().isEmpty()) {
            const std::optional<QString> answer = keys.AskKey(request);
            if (!answer) return Result(TLoadOutcome::Cancelled, fileName);
            key = *answer;
            // lastKey_ takes every confirmed answer, a blank one too.
            lastKey_ = key;
            // A further blank answer asks again without changing the dialog's note.
            request = TKeyRequest::AfterBlankKey;
        }
        TCryptoFileResult decoded = LoadCryptoFile(FsPath(fileName), ToCp1251(key));
        switch (decoded.code) {
        case TCryptoResult::Ok:
            // The reader completes the file keys with the key as trimmed.
            Adopt(fileName, TConfigFileKind::Encrypted, TextBoxForm(decoded.text), decoded.key);
            return Result(TLoadOutcome::Loaded, fileName);
        case TCryptoResult::BadSignature:
            return Result(TLoadOutcome::BadSignature, fileName);
        case TCryptoResult::BadSize:
            return Result(TLoadOutcome::BadSize, fileName);
        case TCryptoResult::BadChecksum:
            // A checksum mismatch counts as a wrong key: for example, a key that decodes with a
            // bad checksum is cleared, so the loop asks again with AfterWrongKey. Only Ok, a
            // signature or size error, or a cancel leaves the loop.
            request = TKeyRequest::AfterWrongKey;
            key.clear();
            break;
        // A key the decoder finds too short is asked for again as after a blank answer.
        case TCryptoResult::ShortKey:
            request = TKeyRequest::AfterBlankKey;
            key.clear();
            break;
        }
    }
}

QString DefaultStartUpFile() {
    const QString dot = QStringLiteral(".") + QDir::separator();
    const QString ini = dot + QStringLiteral("config.ini");
    const QString cry = dot + QStringLiteral("config.cry");
    std::error_code error;
    const std::filesystem::file_status iniStatus = std::filesystem::status(FsPath(ini), error);
    if (std::filesystem::is_regular_file(iniStatus)) return ini;
    if (std::filesystem::exists(FsPath(cry), error)) return cry;
    // Example: when ./config.ini is a folder and ./config.cry is missing, the folder's name is
    // returned; when status fails, exists gives false and config.cry is returned.
    return std::filesystem::exists(iniStatus) ? ini : cry;
}
