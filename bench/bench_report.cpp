// The configuration report drawn into an A4 PDF with all 250 users filled, against a PDF of one empty page
// written through the same writer in the same run.
#include "ConfigDevice.h"
#include "PdfReport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

// Fills slots 1 to 9 of the SMS, key-SMS and call lists and users 1 to 250 on top of the defaults.
// For example, user 5 gets type 2 (5 % 3) and code 100185 (100000 + 5 * 37).
T_Command_DEVICE FilledConfiguration() {
    T_Command_DEVICE config;
    config.LoadDefaults();
    config.SetDeviceName("Bench");
    config.SetIdentifier("0123ABCD4567");
    config.SetSendMode(true);
    for (int n = 1; n <= 9; ++n) {
        config.SetSmsPhone(n, "+7900000000" + std::to_string(n));
        config.SetSmsType(n, 1);
        config.SetKeySmsPhone(n, "+7911000000" + std::to_string(n));
        config.SetKeySmsKeys(n, {n, n + 10, n + 100});
        config.SetCallPhone(n, "+7922000000" + std::to_string(n));
        config.SetCallType(n, 2);
    }
    for (int n = 1; n <= 250; ++n) {
        config.SetUserName(n, "User" + std::to_string(n));
        config.SetUserType(n, n % 3);
        config.SetUserCode(n, std::to_string(100000 + n * 37));
    }
    return config;
}

void FullReport(benchmark::State& state) {
    const T_Command_DEVICE config = FilledConfiguration();
    // A new buffer for each iteration makes every report start from an empty device.
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // A fixed date text keeps the output independent of the clock.
        const TPdfReportResult result = WriteReportPdf(config, buffer, QStringLiteral("12.12.2026"));
        // A failed write marks the benchmark as failed instead of timing an incomplete report.
        if (!result.ok) state.SkipWithError("the report was not written");
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(FullReport)->Unit(benchmark::kMillisecond);

void EmptyPage(benchmark::State& state) {
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The layout is A4 portrait with kPdfMarginMm on every side, so this baseline pays only
        // for opening and closing a PDF with one empty page.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        painter.end();
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(EmptyPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt receives its own argument list with -platform offscreen, so the run needs no display,
    // while argv keeps the benchmark flags for benchmark::Initialize. The arrays are static and
    // modifiable because Qt takes char* arguments that must outlive the application.
    static char platformFlag[] = "-platform";
    static char platform[] = "offscreen";
    char* qtArgv[] = {argv[0], platformFlag, platform, nullptr};
    // The count is 3, which leaves out the terminating null pointer.
    int qtArgc = 3;
    QGuiApplication application(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
