#include "CheckRunner.h"
#include "CliApp.h"
#include "CliCommands.h"
#include "ConfigFileKind.h"
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "Cp1251.h"
#include "CryptoFile.h"
#include "CryptoMessages.h"
#include "FileBytes.h"
#include "TextBox.h"
#include "Utf8Path.h"

namespace {

// Decrypts a .cry file into its text; on failure prints the program's own headline and gives the exit code.
int DecryptFile(const std::string& path, const std::string& bytes, const std::string& key, std::string& text,
                std::string& usedKey, std::ostream& err) {
    const TCryptoFileResult result = DecodeCryptoFile(bytes, key);
    switch (result.code) {
    case TCryptoResult::Ok:
        text = result.text;
        usedKey = result.key;
        return ExitOk;
    case TCryptoResult::BadChecksum:
        err << "k2mx: " << path << ": " << Utf8FromCp1251(CryptoWrongKeyNote()) << "\n";
        return ExitWrongKey;
    case TCryptoResult::BadSize:
        err << "k2mx: " << path << ": " << Utf8FromCp1251(CryptoSizeHeadline()) << "\n";
        return ExitSize;
    case TCryptoResult::ShortKey:
        err << "k2mx: --key is empty\n";
        return ExitUsage;
    default:
        err << "k2mx: " << path << ": " << Utf8FromCp1251(CryptoSignatureHeadline()) << "\n";
        return ExitSignature;
    }
}

} // namespace

int LoadConfigFile(const std::string& command, const CliOptions& options, T_Command_DEVICE& config, std::ostream& err) {
    const std::string& path = options.positional[0];
    const bool encrypted = ConfigFileKindOf(path) == TConfigFileKind::Encrypted;
    if (encrypted && !options.Has("--key")) {
        err << "k2mx " << command << ": " << path << " is encrypted: give its key with --key\n";
        return ExitUsage;
    }
    if (!encrypted && options.Has("--key"))
        err << "k2mx " << command << ": warning: " << path << " is a plain file (not *.cry); --key is not used\n";
    // Only the head of an encrypted file counts, as in the program.
    const std::filesystem::path filePath = PathFromUtf8(path);
    const TFileBytes file =
        encrypted ? ReadFileHead(filePath, kCryptoReadLimit) : ReadWholeFile(filePath, kPlainConfigSizeLimit);
    if (!file.ok()) {
        if (encrypted) { // an unreadable encrypted file is reported as the program reports it
            err << "k2mx: " << path << ": " << Utf8FromCp1251(CryptoSignatureHeadline()) << " ("
                << ReadErrorText(file.error) << ")\n";
            return ExitSignature;
        }
        err << "k2mx: cannot read " << path << ": " << ReadErrorText(file.error) << "\n";
        return ExitFile;
    }
    std::string text = file.bytes;
    std::string key;
    if (encrypted) {
        if (const int code = DecryptFile(path, file.bytes, options.values.at("--key"), text, key, err); code != ExitOk)
            return code;
    }
    // The reader makes the defaults of anything; a file of which not one line is a command of this device is
    // refused, so that a picture or a document never passes for a configuration.
    if (ReadConfigText(config, TextBoxForm(text), key) == 0) {
        err << "k2mx " << command << ": " << path
            << ": not a configuration of this device (not one line is a command of the panel)\n";
        return ExitSignature;
    }
    return ExitOk;
}

int RunNormalize(const CliOptions& options, std::ostream& out, std::ostream& err) {
    T_Command_DEVICE config;
    if (const int code = LoadConfigFile("normalize", options, config, err); code != ExitOk) return code;
    // Written as the window saves it: every page unloaded.
    UnloadAllPages(config);
    return EmitOutput(options, ConfigFileBytes(config), out, err);
}
