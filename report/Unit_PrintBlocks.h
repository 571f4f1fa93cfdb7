#pragma once
// The block renderers of the report. Each takes the block's left edge and top (units) and a draw flag and
// returns the block's extent; with the flag off it only measures.
#include "ReportTable.h"

#include <string>

class T_Command_DEVICE;

struct TReportBlocks {
    TPrintEngine& engine;
    const T_Command_DEVICE& device;

    // Header line, file key line, device block and SIM cards, indication and general modes.
    TBlockSize HeaderLine(double left, double top, bool draw) const;
    TBlockSize FileKeyLine(double left, double top, bool draw) const;
    TBlockSize DeviceBlock(double left, double top, bool draw) const;
    TBlockSize SimTable(double left, double top, bool draw) const;
    TBlockSize IndicationBlock(double left, double top, bool draw) const;
    TBlockSize GeneralBlock(double left, double top, bool draw) const;

    // Zones, relays, SMS recipients by keys and by events, dial-up recipients.
    TBlockSize ZonesTable(double left, double top, bool draw) const;
    TBlockSize RelaysTable(double left, double top, bool draw) const;
    TBlockSize KeySmsTable(double left, double top, bool draw) const;
    TBlockSize SmsTable(double left, double top, bool draw) const;
    TBlockSize CallTable(double left, double top, bool draw) const;

    // IP/UDP link, session timing, GPRS.
    TBlockSize IpBlock(double left, double top, bool draw) const;
    TBlockSize SessionBlock(double left, double top, bool draw) const;
    TBlockSize GprsTable(double left, double top, bool draw) const;

    // One part of the keys table from key `firstKey` on, as many rows as the page takes (at least one);
    // `lastKey` receives the last key of the part.
    TBlockSize KeysPart(double left, double top, bool draw, int firstKey, int& lastKey) const;
    TBlockSize Footer(double left, double top, bool draw, const QString& printDate) const;

    // A text placed `chars` character widths right of `left`, standing on `bottom`.
    void Cell(bool draw, double left, double chars, double bottom, TPrintStyle style, const QString& text) const;
};

// A Windows-1251 text of the model as a QString.
QString ReportText(const std::string& cp1251);
// The identifier as the report shows it: three groups of four hexadecimal digits, "0000-0000-0000" when empty.
QString ReportIdentifier(const T_Command_DEVICE& device);
