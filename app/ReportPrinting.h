#pragma once
// The configuration report on a printer: one print job drawn by the report's page engine.
#include <QString>

class QPrinter;
class T_Command_DEVICE;

// Draws the report of `device` on `printer` as one document, starting at the printable area's physical
// offset on the paper. A printer that prints into a PDF file gets the document whole or not at all (an old
// file of that name stays as it was). False when the printer cannot begin the document, when ending it fails
// or leaves the printer in its error state, or when the PDF file cannot be written whole.
[[nodiscard]] bool PrintReportOnPrinter(QPrinter& printer, const T_Command_DEVICE& device, const QString& printDate);
