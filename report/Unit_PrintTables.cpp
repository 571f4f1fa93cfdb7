// The report's recipient and output tables: zones, relays, SMS by keys, SMS, dial-up.
#include "ConfigDevice.h"
#include "TextRoutines.h"
#include "TypeTables.h"
#include "Unit_PrintBlocks.h"

namespace {

// Rows are numbered from 1, and every zone, relay and recipient row is printed, even when it holds
// no phone or has no time.
constexpr int kZones = 4;
constexpr int kRelays = 4;
constexpr int kRecipients = 9;
// Zone types that wait before raising the alarm; their delay follows the type name.
constexpr int kZoneDelayed = 1;
constexpr int kZoneDelayedFixed = 16;
// Relay types without a switching time.
constexpr int kReleNone = 0;
constexpr int kReleNoTime = 10;

// Short on/off words for the two relay flags under the relays table.
QString OnOff(bool on) { return on ? QStringLiteral("Вкл") : QStringLiteral("Выкл"); }

// Type texts are shortened by TypeName before they are decoded from Windows-1251.
QString ShortName(const std::string& typeText) { return ReportText(TypeName(typeText)); }

} // namespace

TBlockSize TReportBlocks::ZonesTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Шлейфы:");
    // "Псевдоним" stands over its column, right of the rule.
    table.header = QStringLiteral("№  Режим                                       Псевдоним                      ");
    // The rules at 2.5 and 46.5 characters split the number, the mode and the alias, and the alias
    // runs to the frame.
    table.columnRules = {2.5, 46.5};
    table.width = FullWidth(engine);
    std::vector<TRowCells> rows;
    for (int zone = 1; zone <= kZones; ++zone) {
        const int type = device.GetZoneType(zone);
        QString mode = ShortName(ZoneTypeText(type));
        // Only the two delayed types get their delay. For example, a delay of 30 appends
        // "(30сек.)" to the type name.
        if (type == kZoneDelayed || type == kZoneDelayedFixed)
            mode += QLatin1Char('(') + QString::number(device.GetZoneDelay(zone)) + QStringLiteral("сек.)");
        rows.push_back({{0.25, 2.5, TPrintStyle::Regular, QString::number(zone)},
                        {3, 46.5, TPrintStyle::Bold, mode},
                        {47, 0, TPrintStyle::Bold, ReportText(device.GetZoneName(zone))}});
    }
    TBlockSize size = FramedTable(engine, table, left, top, draw, rows);
    // One more line below the frame holds the alarm repeat count, and the returned size includes
    // it.
    size.height += engine.LineHeight();
    // That line's baseline lies on the block's new bottom.
    const double bottom = top + size.height;
    const int repeats = device.GetAlarmRepeats();
    Cell(draw, left, 0, bottom, TPrintStyle::Regular, QStringLiteral("Число повторов тревог:"));
    // A repeat count of 0 prints a text instead of a number.
    Cell(draw, left, 22, bottom, TPrintStyle::Bold,
         repeats != 0 ? QString::number(repeats) : QStringLiteral("Все тревоги"));
    return size;
}

TBlockSize TReportBlocks::RelaysTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Реле:");
    table.header = QStringLiteral("№ Режим               Время                                                   ");
    table.columnRules = {1.5, 21.5};
    table.width = FullWidth(engine);
    std::vector<TRowCells> rows;
    for (int rele = 1; rele <= kRelays; ++rele) {
        const int type = device.GetReleType(rele);
        TRowCells cells = {{0.25, 1.5, TPrintStyle::Regular, QString::number(rele)},
                           {2, 21.5, TPrintStyle::Bold, ShortName(ReleTypeText(type))}};
        // Types 0 and 10 carry no time, so their rows end after the mode.
        if (type != kReleNone && type != kReleNoTime)
            cells.push_back(
                {22, 0, TPrintStyle::Bold, QString::number(device.GetReleTime(rele)) + QStringLiteral(" сек.")});
        rows.push_back(cells);
    }
    TBlockSize size = FramedTable(engine, table, left, top, draw, rows);
    // An extra line below the frame holds the two flags and is counted in the block's height.
    size.height += engine.LineHeight();
    const double bottom = top + size.height;
    Cell(draw, left, 0, bottom, TPrintStyle::Regular, QStringLiteral("Реле при нарушении КТС:"));
    // Both label/value pairs share one line, at 0/23 and 35/62 characters.
    Cell(draw, left, 23, bottom, TPrintStyle::Bold, OnOff(device.GetReleKts()));
    Cell(draw, left, 35, bottom, TPrintStyle::Regular, QStringLiteral("Реле при нарушении тампера:"));
    Cell(draw, left, 62, bottom, TPrintStyle::Bold, OnOff(device.GetReleTamper()));
    return size;
}

TBlockSize TReportBlocks::KeySmsTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Передача SMS-сообщений по ключам:");
    table.header = QStringLiteral("№ Телефон          Ключи         ");
    table.columnRules = {1.5, 18.5};
    std::vector<TRowCells> rows;
    for (int n = 1; n <= kRecipients; ++n) {
        TRowCells cells = {{0.25, 1.5, TPrintStyle::Regular, QString::number(n)}};
        const std::string phone = device.GetKeySmsPhone(n);
        // Without a phone the row shows only its number, and its keys are not read.
        if (!phone.empty()) {
            // A list of three-digit keys goes on in the row's further lines, broken after a ",".
            cells.push_back({2, 18.5, TPrintStyle::Bold, ReportText(phone)});
            cells.push_back({19, 0, TPrintStyle::Bold, ReportText(KeyListText(device.GetKeySmsKeys(n)))});
        }
        rows.push_back(cells);
    }
    return FramedTable(engine, table, left, top, draw, rows);
}

TBlockSize TReportBlocks::SmsTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Передача SMS-сообщений:");
    table.header = QStringLiteral("№ Телефон          Набор сообщений         ");
    table.columnRules = {1.5, 18.5};
    std::vector<TRowCells> rows;
    for (int n = 1; n <= kRecipients; ++n) {
        TRowCells cells = {{0.25, 1.5, TPrintStyle::Regular, QString::number(n)}};
        const std::string phone = device.GetSmsPhone(n);
        const int mode = device.GetSmsType(n);
        // A row shows its phone and message set only when the phone is not empty and the type is
        // non-zero.
        if (!phone.empty() && mode != 0) {
            cells.push_back({2, 18.5, TPrintStyle::Bold, ReportText(phone)});
            cells.push_back({19, 0, TPrintStyle::Bold, ShortName(SmsModeText(mode))});
        }
        rows.push_back(cells);
    }
    return FramedTable(engine, table, left, top, draw, rows);
}

TBlockSize TReportBlocks::CallTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Передача сообщений по дозвону:");
    // "Набор сообщений" stands over its column, right of the rule.
    table.header = QStringLiteral("№ Телефон           Набор сообщений                                           ");
    table.columnRules = {1.5, 19.5};
    table.width = FullWidth(engine);
    // The data mode picks both each row's set text and the method line under the table.
    const int callMode = device.GetDataMode();
    std::vector<TRowCells> rows;
    for (int n = 1; n <= kRecipients; ++n) {
        TRowCells cells = {{0.25, 1.5, TPrintStyle::Regular, QString::number(n)}};
        const std::string phone = device.GetCallPhone(n);
        const int mode = device.GetCallType(n);
        if (!phone.empty() && mode != 0) {
            cells.push_back({2, 19.5, TPrintStyle::Bold, ReportText(phone)});
            cells.push_back({20, 0, TPrintStyle::Bold, ShortName(CallPhoneModeText(callMode, mode))});
        }
        rows.push_back(cells);
    }
    TBlockSize size = FramedTable(engine, table, left, top, draw, rows);
    const double line = engine.LineHeight();
    // Two lines go under the frame, for the alarm method and the CSD protocol, with both values at
    // 34 characters.
    Cell(draw, left, 0, top + size.height + line, TPrintStyle::Regular,
         QStringLiteral("Способ передачи тревожных сообщ.:"));
    Cell(draw, left, 34, top + size.height + line, TPrintStyle::Bold, ReportText(CallModeText(callMode)));
    Cell(draw, left, 0, top + size.height + 2 * line, TPrintStyle::Regular,
         QStringLiteral("Протокол для соединения по CSD  :"));
    Cell(draw, left, 34, top + size.height + 2 * line, TPrintStyle::Bold,
         ReportText(CsdProtocolText(device.GetDataProtocol())));
    // The height grows only now, because the two lines above are placed from the table's own
    // height.
    size.height += 2 * line;
    return size;
}
