#include "PdfReport.h"

#include "PrintEngine.h"
#include "Unit_Print.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
constexpr double kMmPerInch = 25.4;
}

TPdfReportResult WriteReportPdf(const T_Command_DEVICE& device, QIODevice& output, const QString& printDate) {
    TPdfReportResult result;
    QPdfWriter writer(&output);
    writer.setTitle(PrintJobTitle(device));
    writer.setCreator(QStringLiteral("k2mx"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        result.error = output.errorString().isEmpty() ? QStringLiteral("the PDF document cannot be started")
                                                      : output.errorString();
        return result;
    }
    const double offset = kPdfMarginMm / kMmPerInch * writer.resolution();
    TPrintEngine engine(painter, QPointF(offset, offset), [&writer] { writer.newPage(); });
    PrintConfiguration(engine, device, printDate);
    result.pages = engine.Pages();
    result.ok = painter.end();
    if (!result.ok) result.error = QStringLiteral("the PDF document cannot be finished");
    return result;
}

TPdfReportResult WriteReportPdfFile(const T_Command_DEVICE& device, const QString& path, const QString& printDate) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, 0, file.errorString()};
    TPdfReportResult result = WriteReportPdf(device, file, printDate);
    if (!result.ok) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) return {false, 0, file.errorString()};
    return result;
}
