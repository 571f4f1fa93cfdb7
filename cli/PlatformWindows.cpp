// Windows: the command line is read as UTF-16 and turned into UTF-8; files are opened by their UTF-16 names.
#include "Platform.h"

#include <fcntl.h>
#include <io.h>
// windows.h first: shellapi.h relies on its definitions.
#include <windows.h>

#include <shellapi.h>

namespace {

// The UTF-8 form of `wide`; nothing when it holds a lone surrogate, which UTF-8 cannot carry.
std::optional<std::string> Utf8FromWide(const wchar_t* wide) {
    const int length = static_cast<int>(wcslen(wide));
    if (length == 0) return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, length, text.data(), size, nullptr, nullptr);
    return text;
}

} // namespace

std::optional<std::vector<std::string>> ToolArguments(int, char**, std::string& error) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) {
        error = "cannot read the command line";
        return std::nullopt;
    }
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
        std::optional<std::string> arg = Utf8FromWide(wide[i]);
        if (!arg) {
            error = "argument " + std::to_string(i) + " is not valid Unicode";
            LocalFree(wide);
            return std::nullopt;
        }
        args.push_back(std::move(*arg));
    }
    LocalFree(wide);
    return args;
}

ToolConsole::ToolConsole() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Without a console (output redirected, or a program without one) there is no code page to set.
    if (const UINT current = GetConsoleOutputCP(); current != 0 && current != CP_UTF8) {
        if (SetConsoleOutputCP(CP_UTF8)) savedOutputCodePage_ = current;
    }
}

ToolConsole::~ToolConsole() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (savedOutputCodePage_ != 0) SetConsoleOutputCP(savedOutputCodePage_);
}

std::FILE* OpenFileForWriting(const std::filesystem::path& path) { return _wfopen(path.c_str(), L"wb"); }
