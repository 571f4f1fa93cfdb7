/*
 * Entry point of k2mx: arguments come through ToolArguments, a failure there is a usage error, and
 * otherwise RunCli's exit code is returned.
 */
#include "CliApp.h"
#include "Platform.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const ToolConsole console;
    std::string error;
    const std::optional<std::vector<std::string>> args = ToolArguments(argc, argv, error);
    if (!args) {
        std::cerr << "k2mx: " << error << "\n";
        return ExitUsage;
    }
    const int code = RunCli(*args, std::cout, std::cerr);
    // With stdio sync off, cout is flushed before the code is returned.
    std::cout.flush();
    return code;
}
