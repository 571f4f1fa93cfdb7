/*
 * Lists the configuration files of one folder. Directory entries are split into encrypted and
 * plain ".ini" lists, each list is sorted by file name, and every file's header is printed as one
 * tab-separated line.
 */
#include "CliApp.h"
#include "CliCommands.h"
#include "ConfigFileKind.h"
#include "ConfigHeader.h"
#include "Cp1251.h"
#include "Utf8Path.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

int RunList(const CliOptions& options, std::ostream& out, std::ostream& err) {
    const fs::path folder = PathFromUtf8(options.positional[0]);
    std::vector<fs::path> plain, encrypted;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        err << "k2mx: cannot read " << options.positional[0] << ": " << ec.message() << "\n";
        return ExitFile;
    }
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        // An entry whose type cannot be read gives false here, so it is still classified by its
        // name.
        if (entry.is_directory(typeError)) continue;
        const std::string name = Utf8FromPath(entry.path().filename());
        // The encrypted kind is tested first; any other file counts only with the ".ini"
        // extension, and the rest are skipped.
        if (ConfigFileKindOf(name) == TConfigFileKind::Encrypted)
            encrypted.push_back(entry.path());
        else if (HasExtension(name, ".ini"))
            plain.push_back(entry.path());
    }
    const auto byName = [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); };
    std::sort(plain.begin(), plain.end(), byName);
    std::sort(encrypted.begin(), encrypted.end(), byName);

    // One configuration object is reused as the reader's workspace for every plain file.
    T_Command_DEVICE scratch;
    const auto print = [&](const char* kind, const fs::path& path, const ConfigFileHeader& header) {
        // An unreadable file still gets its line, with whatever header fields came back, and the
        // exit code stays 0.
        if (!header.readable) err << "k2mx: warning: cannot read " << Utf8FromPath(path) << "\n";
        out << kind << '\t' << Utf8FromCp1251(header.alias) << '\t' << header.identifier << '\t'
            << Utf8FromPath(path.filename()) << '\n';
    };
    for (const auto& path : plain) print("ini", path, TestNormalFile(path, scratch));
    for (const auto& path : encrypted) print("cry", path, TestCryptoFile(path));
    return ExitOk;
}
