// k2mx report: the configuration report as an A4 PDF, drawn without a window on Qt's offscreen platform.
#include "CheckRunner.h"
#include "CliApp.h"
#include "CliCommands.h"
#include "ConfigDevice.h"
#include "PdfReport.h"
#include "Unit_Print.h"

#include <QGuiApplication>

#include <memory>

namespace {

// The application the font machinery needs; offscreen, so that no display is required.
std::unique_ptr<QGuiApplication> OffscreenApplication() {
    if (QCoreApplication::instance()) return nullptr;
    static char name[] = "k2mx";
    static char platformFlag[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformFlag, platform, nullptr};
    static int argc = 3;
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The tool reports its own errors; Qt's notes about the environment (no runtime folder, no display) are
// not the user's business here.
void QuietQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int RunReport(const CliOptions& options, std::ostream& out, std::ostream& err) {
    (void)out;
    if (!options.Has("-o")) {
        err << "k2mx report: give the PDF file to write with -o\n";
        return ExitUsage;
    }
    T_Command_DEVICE config;
    config.LoadDefaults();
    if (const int code = LoadConfigFile("report", options, config, err); code != ExitOk) return code;
    // The window unloads every page before it prints: the report shows the values as the window stores them.
    UnloadAllPages(config);

    const QtMessageHandler previousHandler = qInstallMessageHandler(QuietQtMessages);
    const std::unique_ptr<QGuiApplication> application = OffscreenApplication();
    const std::string& path = options.values.at("-o");
    const TPdfReportResult result = WriteReportPdfFile(config, QString::fromStdString(path), PrintDateText());
    qInstallMessageHandler(previousHandler);
    if (!result.ok) {
        err << "k2mx report: cannot write " << path << ": " << result.error.toStdString() << "\n";
        return ExitFile;
    }
    return ExitOk;
}
