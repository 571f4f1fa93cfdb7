#include "ReportPrinting.h"

#include "PrintEngine.h"
#include "Unit_Print.h"

#include <QPainter>
#include <QPrinter>

bool PrintReportOnPrinter(QPrinter& printer, const T_Command_DEVICE& device, const QString& printDate) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The canvas starts at the printable area; the engine adds the area's offset on the paper once more.
    const QPointF offset =
        printer.pageRect(QPrinter::DevicePixel).topLeft() - printer.paperRect(QPrinter::DevicePixel).topLeft();
    TPrintEngine engine(painter, offset, [&printer] { printer.newPage(); });
    PrintConfiguration(engine, device, printDate);
    return painter.end();
}
