// POSIX: arguments and file names are bytes, shown as UTF-8 by the terminal; nothing to convert.
#include "Platform.h"

std::optional<std::vector<std::string>> ToolArguments(int argc, char** argv, std::string&) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

ToolConsole::ToolConsole() = default;
ToolConsole::~ToolConsole() = default;

std::FILE* OpenFileForWriting(const std::filesystem::path& path) { return std::fopen(path.c_str(), "wb"); }
