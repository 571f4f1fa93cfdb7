#include "CliApp.h"
#include "CliCommands.h"
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "FileIo.h"
#include "TextBox.h"

int RunNormalize(const CliOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& path = options.positional[0];
    const FileResult file = ReadWholeFile(path);
    if (!file.ok) {
        err << "k2mx: cannot read " << path << ": " << file.reason << "\n";
        return ExitFile;
    }
    T_Command_DEVICE config;
    ReadConfigText(config, TextBoxForm(file.data), "");
    return EmitOutput(options, ConfigFileBytes(config), out, err);
}
