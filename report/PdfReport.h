#pragma once
// The configuration report as a PDF document: the command-line tool's A4 file for archives and e-mail, and
// a printer that prints into a PDF file.
#include <QPageLayout>
#include <QString>

class QIODevice;
class T_Command_DEVICE;

struct TPdfReportResult {
    bool ok = false;
    int pages = 0;
    QString error; // why the document could not be written
};

// The margin of the command-line tool's PDF page, in millimetres. The page engine takes the margin as the
// physical offset a printer reports for its printable area, so that what a printer prints inside its margin
// lies on the PDF page too.
constexpr double kPdfMarginMm = 5;

// How the document is laid out and named.
struct TPdfSetup {
    QPageLayout layout; // paper, orientation and margins
    int resolution = 0; // dots per inch; 0 keeps the PDF writer's own
    QString title;      // the document's title (the print job title)
    QString creator;
};

// A4 portrait with the margin above, titled with the print job title, made by "k2mx".
TPdfSetup CommandLinePdfSetup(const T_Command_DEVICE& device);

// Writes the report of `device` to `output` (opened by the writer if it is not open yet).
TPdfReportResult WriteReportPdf(const T_Command_DEVICE& device, QIODevice& output, const QString& printDate);
TPdfReportResult WriteReportPdf(const T_Command_DEVICE& device, QIODevice& output, const QString& printDate,
                                const TPdfSetup& setup);
// Writes the report of `device` to the file `path`. The whole document is made first and replaces an existing
// file only once it is on the medium whole and read back; on any failure no part of it is left behind.
TPdfReportResult WriteReportPdfFile(const T_Command_DEVICE& device, const QString& path, const QString& printDate);
TPdfReportResult WriteReportPdfFile(const T_Command_DEVICE& device, const QString& path, const QString& printDate,
                                    const TPdfSetup& setup);
