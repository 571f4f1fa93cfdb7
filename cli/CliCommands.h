#pragma once
// The commands of the k2mx tool; each returns its exit code.
#include <map>
#include <ostream>
#include <string>
#include <vector>

struct CliOptions {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values; // "-o", "--key"

    bool Has(const std::string& flag) const { return values.count(flag) != 0; }
};

int RunDefaults(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunNormalize(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunList(const CliOptions& options, std::ostream& out, std::ostream& err);

// Sends `bytes` to the file named by -o, or to `out`.
int EmitOutput(const CliOptions& options, const std::string& bytes, std::ostream& out, std::ostream& err);
