/*
 * Builds a ConfigFileHeader for a file of either form. An encrypted file gives an alias and
 * identifier from its leading bytes, and a plain file is parsed whole into a scratch device. A
 * file that cannot be read gives a header carrying only the error.
 */
#include "ConfigHeader.h"

#include "ConfigFileKind.h"
#include "ConfigReader.h"
#include "CryptoLayout.h"
#include "FileBytes.h"
#include "TextBox.h"
#include "TextRoutines.h"

namespace {

ConfigFileHeader Unreadable(TReadError error) {
    ConfigFileHeader header;
    header.error = error;
    return header;
}

} // namespace

std::string IdentifierDisplay(std::string identifier) {
    FormatGroups(identifier, HexDigitSet(), '-', '0', 4, 12, true);
    return identifier;
}

ConfigFileHeader CryptoFileHeader(std::string_view head) {
    ConfigFileHeader header;
    header.readable = true;
    header.error = TReadError::None;
    std::string identifier;
    const std::optional<size_t> start = CryptoHeaderStart(head);
    // The header counts only when some ciphertext follows it within the bytes looked at.
    if (start && *start + kCryptoHeaderLength < head.size()) {
        header.alias = std::string(head.substr(*start, kCryptoAliasLength));
        identifier = std::string(head.substr(*start + kCryptoAliasLength, kCryptoIdentifierLength));
    }
    header.identifier = IdentifierDisplay(identifier);
    return header;
}

ConfigFileHeader TestCryptoFile(const std::filesystem::path& path) {
    const TFileBytes head = ReadFileHead(path, kCryptoHeadReadLimit);
    if (!head.ok()) return Unreadable(head.error);
    return CryptoFileHeader(head.bytes);
}

ConfigFileHeader NormalFileHeader(std::string_view bytes, T_Command_DEVICE& scratch) {
    ConfigFileHeader header;
    header.readable = true;
    header.error = TReadError::None;
    header.text = TextBoxForm(bytes);
    // The parsed values stay in `scratch` for the caller after the header is built.
    ReadConfigText(scratch, header.text, {});
    header.alias = scratch.GetDeviceName();
    header.identifier = IdentifierDisplay(scratch.GetIdentifier());
    return header;
}

ConfigFileHeader TestNormalFile(const std::filesystem::path& path, T_Command_DEVICE& scratch) {
    // Resetting first makes each tested file start from defaults rather than from the last file
    // read into the same scratch device; a caller of NormalFileHeader must do this itself.
    scratch.LoadDefaults();
    const TFileBytes file = ReadWholeFile(path, kPlainConfigSizeLimit);
    if (!file.ok()) return Unreadable(file.error);
    return NormalFileHeader(file.bytes, scratch);
}
