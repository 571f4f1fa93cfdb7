#include "CliApp.h"
#include "CliCommands.h"
#include "ConfigFileKind.h"
#include "ConfigHeader.h"
#include "Cp1251.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

int RunList(const CliOptions& options, std::ostream& out, std::ostream& err) {
    const fs::path folder = options.positional[0];
    std::vector<fs::path> plain, encrypted;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        err << "k2mx: cannot read " << folder.string() << ": " << ec.message() << "\n";
        return ExitFile;
    }
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        if (entry.is_directory(typeError)) continue;
        const std::string name = entry.path().filename().string();
        if (ConfigFileKindOf(name) == TConfigFileKind::Encrypted)
            encrypted.push_back(entry.path());
        else if (HasExtension(name, ".ini"))
            plain.push_back(entry.path());
    }
    const auto byName = [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); };
    std::sort(plain.begin(), plain.end(), byName);
    std::sort(encrypted.begin(), encrypted.end(), byName);

    T_Command_DEVICE scratch;
    const auto print = [&](const char* kind, const fs::path& path, const ConfigFileHeader& header) {
        if (!header.readable) err << "k2mx: warning: cannot read " << path.string() << "\n";
        out << kind << '\t' << Utf8FromCp1251(header.alias) << '\t' << header.identifier << '\t'
            << path.filename().string() << '\n';
    };
    for (const auto& path : plain) print("ini", path, TestNormalFile(path, scratch));
    for (const auto& path : encrypted) print("cry", path, TestCryptoFile(path));
    return ExitOk;
}
