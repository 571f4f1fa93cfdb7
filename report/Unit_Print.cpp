#include "Unit_Print.h"

#include "ConfigDevice.h"
#include "TextRoutines.h"
#include "Unit_PrintBlocks.h"

#include <QDate>

#include <algorithm>

namespace {

constexpr int kLastKey = 250;

using TRenderer = TBlockSize (TReportBlocks::*)(double, double, bool) const;

// One step of the page flow: a block, and optionally a partner beside it `gap` characters to its right (or
// at `partnerX` characters). The page break takes the taller of the two, so that neither runs off the page;
// the step ends below both.
double Step(const TReportBlocks& blocks, double y, double gapLines, TRenderer first, TRenderer partner = nullptr,
            double partnerGap = 0, double partnerX = -1) {
    TPrintEngine& engine = blocks.engine;
    y += Ln(engine, gapLines);
    const TBlockSize measured = (blocks.*first)(0, y, false);
    const auto partnerLeft = [&](double firstWidth) {
        return partnerX >= 0 ? Ch(engine, partnerX) : firstWidth + Ch(engine, partnerGap);
    };
    double height = measured.height;
    if (partner) height = std::max(height, (blocks.*partner)(partnerLeft(measured.width), y, false).height);
    y = engine.PageBreak(y, height);
    const TBlockSize drawn = (blocks.*first)(0, y, true);
    if (partner) (blocks.*partner)(partnerLeft(drawn.width), y, true);
    return y + height;
}

} // namespace

void PrintConfiguration(TPrintEngine& engine, const T_Command_DEVICE& device, const QString& printDate) {
    const TReportBlocks blocks{engine, device};
    // The header line stands on the first line of the page; the file key follows one line lower.
    blocks.HeaderLine(0, 0, true);
    double y = blocks.FileKeyLine(0, engine.LineHeight(), true).height + engine.LineHeight();
    y = Step(blocks, y, 0.5, &TReportBlocks::DeviceBlock, &TReportBlocks::SimTable, 0, 39.5);
    y = Step(blocks, y, 1, &TReportBlocks::IndicationBlock, &TReportBlocks::GeneralBlock, 1);
    y = Step(blocks, y, 0.5, &TReportBlocks::ZonesTable);
    y = Step(blocks, y, 0.5, &TReportBlocks::RelaysTable);
    y = Step(blocks, y, 0.5, &TReportBlocks::KeySmsTable, &TReportBlocks::SmsTable, 2);
    y = Step(blocks, y, 0.5, &TReportBlocks::CallTable);
    y = Step(blocks, y, 0.5, &TReportBlocks::IpBlock, &TReportBlocks::SessionBlock, 1);
    y = Step(blocks, y, 0.5, &TReportBlocks::GprsTable);

    // The keys table: its first part below the blocks above, every further part on a page of its own.
    y += Ln(engine, 0.5);
    int lastKey = 0;
    const double firstHeight = blocks.KeysPart(0, y, false, 1, lastKey).height;
    y = engine.PageBreak(y, firstHeight);
    for (int key = 1; key <= kLastKey; key = lastKey + 1) {
        if (key > 1) y = engine.PageBreak(y, engine.UsableHeight());
        y += blocks.KeysPart(0, y, true, key, lastKey).height;
    }
    blocks.Footer(0, y + Ln(engine, 4), true, printDate);
}

QString PrintDateText() {
    const QDate today = QDate::currentDate();
    return QString::fromStdString(DateText(today.year(), today.month(), today.day()));
}

QString PrintJobTitle(const T_Command_DEVICE& device) {
    return QStringLiteral("VOZUD СОЛАНИК-K2MX v.2 (") + ReportText(device.GetDeviceName()) + QLatin1Char(' ') +
           ReportIdentifier(device) + QLatin1Char(')');
}
