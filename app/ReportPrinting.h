#pragma once
// The configuration report on a printer: one print job drawn by the report's page engine.
#include <QString>

class QPrinter;
class T_Command_DEVICE;

// Draws the report of `device` on `printer` as one document, starting at the printable area's physical
// offset on the paper. False when the printer cannot begin the document (no printer, an output file that
// cannot be written); nothing is printed then.
[[nodiscard]] bool PrintReportOnPrinter(QPrinter& printer, const T_Command_DEVICE& device, const QString& printDate);
