#pragma once
// The tool's contact with the operating system, the same on every platform from the outside: arguments as
// UTF-8 text, standard output and error that pass bytes unchanged, a console that shows UTF-8, and files
// opened by their full Unicode names. Only the files Platform<System>.cpp differ between platforms.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The arguments after the program name, as UTF-8. On Windows they come from the UTF-16 command line: main's
// narrow arguments are in the ANSI code page there and lose every character outside it (a Cyrillic key or
// file name). Nothing, with the reason in `error`, when an argument is not valid Unicode.
std::optional<std::vector<std::string>> ToolArguments(int argc, char** argv, std::string& error);

// While it lives, standard output and error pass bytes unchanged (no LF to CR LF translation, so a
// configuration sent to standard output keeps its exact bytes) and a console shows the tool's UTF-8 text;
// the console's own code page is put back at the end.
class ToolConsole {
public:
    ToolConsole();
    ~ToolConsole();
    ToolConsole(const ToolConsole&) = delete;
    ToolConsole& operator=(const ToolConsole&) = delete;

private:
    unsigned savedOutputCodePage_ = 0; // 0: nothing to put back
};

// Opens `path` for writing bytes; nullptr, with errno set, when it cannot.
std::FILE* OpenFileForWriting(const std::filesystem::path& path);
