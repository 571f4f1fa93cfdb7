#include "ReportPrinting.h"

#include "PdfReport.h"
#include "PrintEngine.h"
#include "Unit_Print.h"

#include <QPainter>
#include <QPrinter>

namespace {

// The printer's own PDF output writes straight into the file and never says when that failed (a full disk
// leaves a document without its end): the document is made by the report's PDF writer instead, with the
// paper, margins and resolution chosen for the printer.
bool PrintsToPdfFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

TPdfSetup PdfSetupOf(const QPrinter& printer) {
    TPdfSetup setup;
    setup.layout = printer.pageLayout();
    setup.resolution = printer.resolution();
    setup.title = printer.docName();
    setup.creator = printer.creator();
    return setup;
}

} // namespace

bool PrintReportOnPrinter(QPrinter& printer, const T_Command_DEVICE& device, const QString& printDate) {
    if (PrintsToPdfFile(printer))
        return WriteReportPdfFile(device, printer.outputFileName(), printDate, PdfSetupOf(printer)).ok;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The canvas starts at the printable area; the engine adds the area's offset on the paper once more.
    const QPointF offset =
        printer.pageRect(QPrinter::DevicePixel).topLeft() - printer.paperRect(QPrinter::DevicePixel).topLeft();
    TPrintEngine engine(painter, offset, [&printer] { printer.newPage(); });
    PrintConfiguration(engine, device, printDate);
    const bool ended = painter.end();
    // A spooler that refuses the job at its end may say so only through the printer's state.
    const QPrinter::PrinterState state = printer.printerState();
    return ended && state != QPrinter::Error && state != QPrinter::Aborted;
}
