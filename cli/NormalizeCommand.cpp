#include "CliApp.h"
#include "CliCommands.h"
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "Cp1251.h"
#include "CryptoFile.h"
#include "CryptoMessages.h"
#include "FileIo.h"
#include "TextBox.h"

#include <filesystem>

namespace {

bool IsCryptoFile(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".cry";
}

// Decrypts a .cry file into its text; on failure prints the program's own headline and gives the exit code.
int DecryptFile(const std::string& path, const std::string& bytes, const std::string& key, std::string& text,
                std::string& usedKey, std::ostream& err) {
    const TCryptoFileResult result = DecodeCryptoFile(bytes, key);
    switch (result.code) {
    case CryptoOk:
        text = result.text;
        usedKey = result.key;
        return ExitOk;
    case CryptoBadChecksum:
        err << "k2mx: " << path << ": " << Utf8FromCp1251(CryptoWrongKeyNote()) << "\n";
        return ExitWrongKey;
    case CryptoBadSize:
        err << "k2mx: " << path << ": " << Utf8FromCp1251(CryptoSizeHeadline()) << "\n";
        return ExitSize;
    case CryptoShortKey:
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
    const bool encrypted = IsCryptoFile(path);
    if (encrypted && !options.Has("--key")) {
        err << "k2mx " << command << ": " << path << " is encrypted: give its key with --key\n";
        return ExitUsage;
    }
    const FileResult file = ReadWholeFile(path);
    if (!file.ok) {
        if (encrypted) { // an unreadable encrypted file is reported as the program reports it
            err << "k2mx: " << path << ": " << Utf8FromCp1251(CryptoSignatureHeadline()) << " (" << file.reason
                << ")\n";
            return ExitSignature;
        }
        err << "k2mx: cannot read " << path << ": " << file.reason << "\n";
        return ExitFile;
    }
    std::string text = file.data;
    std::string key;
    if (encrypted) {
        if (const int code = DecryptFile(path, file.data, options.values.at("--key"), text, key, err); code != ExitOk)
            return code;
    }
    ReadConfigText(config, TextBoxForm(text), key);
    return ExitOk;
}

int RunNormalize(const CliOptions& options, std::ostream& out, std::ostream& err) {
    T_Command_DEVICE config;
    if (const int code = LoadConfigFile("normalize", options, config, err); code != ExitOk) return code;
    return EmitOutput(options, ConfigFileBytes(config), out, err);
}
