#pragma once
// The configuration report: the whole configuration drawn block after block on the page engine, the keys
// table split over pages, the print date and a signature line at the end.
#include "PrintEngine.h"

#include <QString>

class T_Command_DEVICE;

// Draws the report of `device` from the top of the engine's current page; `printDate` is the date text of
// the footer. New pages are started through the engine's page break.
void PrintConfiguration(TPrintEngine& engine, const T_Command_DEVICE& device, const QString& printDate);

// The print date as the footer shows it: today as 13.12.2026, whatever the system's language.
QString PrintDateText();

// The title of the print job: the device type, the alias and the grouped identifier.
QString PrintJobTitle(const T_Command_DEVICE& device);
