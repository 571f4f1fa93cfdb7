#pragma once
// The commands of the k2mx tool; each returns its exit code.
#include <map>
#include <ostream>
#include <string>
#include <vector>

class T_Command_DEVICE;
struct TCheckFailure;

struct CliOptions {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values; // "-o", "--key"

    bool Has(const std::string& flag) const { return values.count(flag) != 0; }
};

int RunDefaults(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunNormalize(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunList(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err);
// The line k2mx check prints for a failure (UTF-8): page caption, instance, headline, recommendation, by tabs.
std::string CheckLine(const TCheckFailure& failure);
// Draws the configuration report of FILE into the PDF named by -o (only in a build with the report).
int RunReport(const CliOptions& options, std::ostream& out, std::ostream& err);

// Reads the configuration file named by the first positional argument (decrypting it with --key) into
// `config`; on failure prints why, prefixed with "k2mx COMMAND", and gives the exit code.
int LoadConfigFile(const std::string& command, const CliOptions& options, T_Command_DEVICE& config, std::ostream& err);

// Sends `bytes` to the file named by -o, or to `out`.
int EmitOutput(const CliOptions& options, const std::string& bytes, std::ostream& out, std::ostream& err);
