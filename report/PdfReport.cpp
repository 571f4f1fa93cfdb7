/*
 * Renders the configuration report as a PDF through QPdfWriter and the page engine, either into
 * any QIODevice or into a file. The file variant first draws the whole document into an in-memory
 * buffer and hands only a finished document to ReplaceFileWith, so a failure while drawing never
 * reaches the file system. The overloads without a setup use the command-line A4 setup.
 */
#include "PdfReport.h"

#include "FileReplace.h"
#include "PrintEngine.h"
#include "Unit_Print.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstring>
#include <filesystem>

namespace {
constexpr double kMmPerInch = 25.4;
}

TPdfSetup CommandLinePdfSetup(const T_Command_DEVICE& device) {
    TPdfSetup setup;
    setup.layout =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter);
    setup.title = PrintJobTitle(device);
    setup.creator = QStringLiteral("k2mx");
    return setup;
}

TPdfReportResult WriteReportPdf(const T_Command_DEVICE& device, QIODevice& output, const QString& printDate) {
    return WriteReportPdf(device, output, printDate, CommandLinePdfSetup(device));
}

TPdfReportResult WriteReportPdf(const T_Command_DEVICE& device, QIODevice& output, const QString& printDate,
                                const TPdfSetup& setup) {
    TPdfReportResult result;
    QPdfWriter writer(&output);
    writer.setTitle(setup.title);
    writer.setCreator(setup.creator);
    // A resolution of 0 keeps the writer's default; either way the engine below converts through
    // writer.resolution().
    if (setup.resolution > 0) writer.setResolution(setup.resolution);
    writer.setPageLayout(setup.layout);
    QPainter painter;
    // Beginning fails when the writer cannot start its document on `output`; the device's own
    // error text is preferred when it has one.
    if (!painter.begin(&writer)) {
        result.error = output.errorString().isEmpty() ? QStringLiteral("the PDF document cannot be started")
                                                      : output.errorString();
        return result;
    }
    // The painter starts at the margin's corner; the engine takes the margin as the printable area's offset.
    const QPointF marginMm = setup.layout.paintRect(QPageLayout::Millimeter).topLeft() -
                             setup.layout.fullRect(QPageLayout::Millimeter).topLeft();
    // At 300 dpi a 5 mm margin becomes 5 / 25.4 × 300 ≈ 59.06 pixels of offset; each page break
    // the engine takes starts a new writer page.
    TPrintEngine engine(painter, marginMm / kMmPerInch * writer.resolution(), [&writer] { writer.newPage(); });
    PrintConfiguration(engine, device, printDate);
    result.pages = engine.Pages();
    // Only ending the painter completes the PDF, so success is judged here, after all the pages
    // are drawn.
    result.ok = painter.end();
    if (!result.ok) result.error = QStringLiteral("the PDF document cannot be finished");
    return result;
}

TPdfReportResult WriteReportPdfFile(const T_Command_DEVICE& device, const QString& path, const QString& printDate) {
    return WriteReportPdfFile(device, path, printDate, CommandLinePdfSetup(device));
}

TPdfReportResult WriteReportPdfFile(const T_Command_DEVICE& device, const QString& path, const QString& printDate,
                                    const TPdfSetup& setup) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    TPdfReportResult result = WriteReportPdf(device, document, printDate, setup);
    if (!result.ok) return result;
    const QByteArray& bytes = document.data();
    // The path goes through UTF-16 so that its non-ASCII characters reach std::filesystem intact.
    const TReplaceResult written = ReplaceFileWith(std::filesystem::path(path.toStdU16String()),
                                                   std::string_view(bytes.constData(), size_t(bytes.size())));
    if (written.ok()) return result;
    QString reason = QString::fromLatin1(ReplaceErrorText(written.error));
    if (written.systemError != 0)
        reason += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(written.systemError));
    return {false, 0, reason};
}
