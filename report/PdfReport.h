#pragma once
// The configuration report as an A4 PDF document, for archives and e-mail.
#include <QString>

class QIODevice;
class T_Command_DEVICE;

struct TPdfReportResult {
    bool ok = false;
    int pages = 0;
    QString error; // why the document could not be written
};

// The margin of the PDF page, in millimetres. The page engine takes it as the physical offset a printer
// reports for its printable area, so that what a printer prints inside its margin lies on the PDF page too.
constexpr double kPdfMarginMm = 5;

// Writes the report of `device` to `output` (opened by the writer if it is not open yet).
TPdfReportResult WriteReportPdf(const T_Command_DEVICE& device, QIODevice& output, const QString& printDate);
// Writes the report of `device` to the file `path`, replacing it only when the whole document was written.
TPdfReportResult WriteReportPdfFile(const T_Command_DEVICE& device, const QString& path, const QString& printDate);
