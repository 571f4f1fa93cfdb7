#include "CheckRunner.h"
#include "CliApp.h"
#include "CliCommands.h"
#include "ConfigDevice.h"
#include "Cp1251.h"

std::string CheckLine(const TCheckFailure& failure) {
    return Utf8FromCp1251(PageCaption(failure.page)) + '\t' + Utf8FromCp1251(FailureInstanceText(failure)) + '\t' +
           Utf8FromCp1251(failure.headline) + '\t' + Utf8FromCp1251(failure.recommendation) + '\n';
}

int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err) {
    T_Command_DEVICE config;
    if (const int code = LoadConfigFile("check", options, config, err); code != ExitOk) return code;
    // The program unloads every page before it checks; the rules rely on what that does to the values.
    UnloadAllPages(config);
    const std::vector<TCheckFailure> failures = CheckAllPages(config);
    for (const TCheckFailure& failure : failures)
        out << CheckLine(failure);
    if (!out.good()) return ExitFile;
    return failures.empty() ? ExitOk : ExitCheckFailed;
}
