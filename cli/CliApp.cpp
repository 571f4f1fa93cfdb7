/*
 * Parses one k2mx command line and hands it to the command's handler. RunCli looks the first
 * argument up in a static table whose rows give each command's help text, handler, value-taking
 * flags and exact positional count. It then walks the remaining arguments, sorting them into flag
 * values and positionals, checks the count and converts text flags to Windows-1251 before calling
 * the handler, whose return value becomes the exit code. A help flag anywhere ends the run with
 * exit code 0. For example, "normalize in.ini -o out.ini" yields positional {"in.ini"}, values
 * {"-o": "out.ini"} and a call to RunNormalize.
 */
#include "CliApp.h"

#include "CliCommands.h"
#include "Cp1251.h"

#include <map>

namespace {

// The report line depends on K2MX_REPORT_COMMAND, the same condition that adds "report" to the
// command table, so the usage text and the table agree.
const char* const kUsage =
    "Usage: k2mx COMMAND [ARGS]\n"
    "Batch work on configuration files of the panel.\n"
    "\n"
    "Commands:\n"
    "  defaults [-o OUT]                 the default configuration file\n"
    "  normalize FILE [-o OUT] [--key KEY]\n"
    "                                    FILE read and written again as the program saves it\n"
    "  list DIR                          the configuration files of DIR with alias and identifier\n"
    "  check FILE [--key KEY]            every rule the program checks before saving, on FILE\n"
#ifdef K2MX_REPORT_COMMAND
    "  report FILE [--key KEY] -o OUT.pdf\n"
    "                                    the configuration report of FILE as an A4 PDF\n"
#else
    "  report                            not available: this k2mx was built without the GUI libraries\n"
#endif
    "\n"
    "Output goes to OUT or to standard output, byte for byte as the device gets it.\n"
    "Run 'k2mx COMMAND --help' for the details of a command.\n"
    "Exit codes: 0 success, 1 check found faults, 2 usage error, 3 file cannot be read or written,\n"
    "4 wrong key, 5 not a configuration of this device (not one line of FILE is a command of the\n"
    "panel, or an encrypted file of another device), 6 damaged encrypted file.\n";

// One row of the command table; its help text is printed for --help and after every usage error of
// that command.
struct CommandEntry {
    const char* help;
    // Gets the parsed options and both streams; whatever it returns is returned by RunCli as the
    // exit code.
    int (*run)(const CliOptions&, std::ostream&, std::ostream&);
    std::vector<std::string> valueFlags; // flags that take a value
    int positionals;                     // exact number of positional arguments
};

// A function-local static, so the map is built once, on the first call. Without
// K2MX_REPORT_COMMAND there is no "report" row, and "k2mx report" fails as an unknown command with
// exit code 2.
const std::map<std::string, CommandEntry>& Commands() {
    static const std::map<std::string, CommandEntry> commands = {
        {"defaults",
         {"Usage: k2mx defaults [-o OUT]\n"
          "Writes the configuration file of a panel at its default settings (344 lines,\n"
          "Windows-1251, CR LF after every line) to OUT or to standard output.\n",
          RunDefaults,
          {"-o"},
          0}},
        {"normalize",
         {"Usage: k2mx normalize FILE [-o OUT] [--key KEY]\n"
          "Reads FILE as the program opens it (bad lines dropped, values out of range set to\n"
          "their defaults) and writes it as the program saves it, to OUT or standard output.\n"
          "An encrypted file (*.cry) needs --key with its file key. A file of which not one line\n"
          "is a command of the panel is refused with exit code 5 and nothing is written.\n",
          RunNormalize,
          {"-o", "--key"},
          1}},
        {"list",
         {"Usage: k2mx list DIR\n"
          "Lists the configuration files of DIR (no subfolders), one per line, tab-separated:\n"
          "kind (ini or cry), alias, identifier, file name. Plain files first, then encrypted\n"
          "ones, each sorted by file name. Text is printed as UTF-8.\n",
          RunList,
          {},
          1}},
        {"check",
         {"Usage: k2mx check FILE [--key KEY]\n"
          "Reads FILE as the program opens it, applies what leaving the pages does to it, and\n"
          "runs every rule the program checks before saving or writing to the device, page by\n"
          "page in the program's order. Prints one line per failing instance (UTF-8, tab-\n"
          "separated): page, instance (empty for the page as a whole), the error and the\n"
          "recommendation, as the program's error dialog shows them. Unlike the program it\n"
          "does not stop at the first fault. An encrypted file (*.cry) needs --key.\n"
          "Exit code 0 when every rule passes, 1 when any fails, 2..6 as the other commands\n"
          "(5: not one line of FILE is a command of the panel).\n",
          RunCheck,
          {"--key"},
          1}},
#ifdef K2MX_REPORT_COMMAND
        {"report",
         {"Usage: k2mx report FILE [--key KEY] -o OUT.pdf\n"
          "Draws the configuration report of FILE, as the program prints it, into an A4 PDF\n"
          "document (no window or display needed). An encrypted file (*.cry) needs --key.\n"
          "OUT is replaced only when the whole document was written; a file of which not one\n"
          "line is a command of the panel is refused with exit code 5 and no PDF is begun.\n",
          RunReport,
          {"-o", "--key"},
          1}},
#endif
    };
    return commands;
}

// Checked both as the whole first argument (general usage) and for every later argument (the
// command's help).
bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// Flags whose value is text for the model: it arrives in the terminal's encoding (UTF-8) and is turned into
// Windows-1251 here. File names stay as the file system has them.
const char* const kTextFlags[] = {"--key"};

// Converts the text flags of `options`; false (with the message on `err`) when one cannot be converted.
bool ConvertTextFlags(const std::string& command, CliOptions& options, std::ostream& err) {
    for (const char* flag : kTextFlags) {
        const auto found = options.values.find(flag);
        if (found == options.values.end()) continue;
        // The value is replaced in place, so the handler receives the Windows-1251 bytes. A flag
        // that was not given is skipped.
        std::optional<std::string> converted = Cp1251FromUtf8Exact(found->second);
        if (!converted) {
            err << "k2mx " << command << ": " << flag << " '" << found->second
                << "' has a character outside Windows-1251, which a file key cannot hold\n";
            return false;
        }
        found->second = std::move(*converted);
    }
    return true;
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // With no arguments, the usage goes to `err` and the exit code is 2. An explicit help request
    // sends it to `out` with exit code 0.
    if (args.empty()) {
        err << kUsage;
        return ExitUsage;
    }
    if (IsHelp(args[0])) {
        out << kUsage;
        return ExitOk;
    }
    const auto& commands = Commands();
    const auto found = commands.find(args[0]);
    if (found == commands.end()) {
        err << "k2mx: unknown command '" << args[0] << "'\n" << kUsage;
        return ExitUsage;
    }
    const CommandEntry& entry = found->second;

    CliOptions options;
    // Arguments are handled strictly left to right. A help flag returns at once, before any count
    // check, so "check --help" without FILE still prints the help and succeeds.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (IsHelp(arg)) {
            out << entry.help;
            return ExitOk;
        }
        bool isFlag = false;
        // A matching flag always takes the next argument, even one starting with '-', so "--key
        // -x" gives the key "-x". If a flag is repeated, the last value wins.
        for (const auto& flag : entry.valueFlags) {
            if (arg != flag) continue;
            isFlag = true;
            if (i + 1 >= args.size()) {
                err << "k2mx " << args[0] << ": " << flag << " needs a value\n" << entry.help;
                return ExitUsage;
            }
            options.values[flag] = args[++i];
        }
        if (isFlag) continue;
        // A lone "-" is not treated as an option; it is taken as a positional argument.
        if (arg.size() > 1 && arg[0] == '-') {
            err << "k2mx " << args[0] << ": unknown option '" << arg << "'\n" << entry.help;
            return ExitUsage;
        }
        options.positional.push_back(arg);
    }
    // The count is checked only after every argument has been read, so both a missing FILE and an
    // extra one give exit code 2.
    if (static_cast<int>(options.positional.size()) != entry.positionals) {
        err << "k2mx " << args[0] << ": wrong number of arguments\n" << entry.help;
        return ExitUsage;
    }
    if (!ConvertTextFlags(args[0], options, err)) return ExitUsage;
    return entry.run(options, out, err);
}
