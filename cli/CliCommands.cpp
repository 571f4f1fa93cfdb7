/*
 * Helpers shared by the command handlers. EmitOutput sends a command's result bytes to standard
 * output, or to the file named by -o, and gives the exit code. RunDefaults writes the default
 * configuration through it.
 */
#include "CliCommands.h"

#include "CheckRunner.h"
#include "CliApp.h"
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "FileIo.h"
#include "TextBox.h"
#include "Utf8Path.h"

// Standard output is checked only through the stream state. A file is written as a whole, its name
// converted from UTF-8, and any failure is reported on `err` with exit code 3.
int EmitOutput(const CliOptions& options, const std::string& bytes, std::ostream& out, std::ostream& err) {
    if (!options.Has("-o")) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return out.good() ? ExitOk : ExitFile;
    }
    const std::string& path = options.values.at("-o");
    const FileResult written = WriteWholeFile(PathFromUtf8(path), bytes);
    if (!written.ok) {
        err << "k2mx: cannot write " << path << ": " << written.reason << "\n";
        return ExitFile;
    }
    return ExitOk;
}

int RunDefaults(const CliOptions& options, std::ostream& out, std::ostream& err) {
    T_Command_DEVICE config;
    config.LoadDefaults();
    // The window's fresh configuration as it saves it: every page unloaded.
    UnloadAllPages(config);
    return EmitOutput(options, ConfigFileBytes(config), out, err);
}
