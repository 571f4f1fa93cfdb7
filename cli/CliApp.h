#pragma once
// The k2mx command-line tool: batch work on configuration files with the same model as the program.
#include <ostream>
#include <string>
#include <vector>

enum CliExit {
    ExitOk = 0,
    ExitCheckFailed = 1, // k2mx check: some rule fails
    ExitUsage = 2,
    ExitFile = 3,
    ExitWrongKey = 4,
    ExitSignature = 5, // not a configuration of this device: a foreign signature, or not one line recognised
    ExitSize = 6,
};

// Runs one command line (without the program name); `out` gets the result bytes, `err` the messages.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
