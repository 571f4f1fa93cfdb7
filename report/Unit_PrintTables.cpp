// The report's recipient and output tables: zones, relays, SMS by keys, SMS, dial-up.
#include "ConfigDevice.h"
#include "TextRoutines.h"
#include "TypeTables.h"
#include "Unit_PrintBlocks.h"

namespace {

constexpr int kZones = 4;
constexpr int kRelays = 4;
constexpr int kRecipients = 9;
// Zone types that wait before raising the alarm; their delay follows the type name.
constexpr int kZoneDelayed = 1;
constexpr int kZoneDelayedFixed = 16;
// Relay types without a switching time.
constexpr int kReleNone = 0;
constexpr int kReleNoTime = 10;

QString OnOff(bool on) { return on ? QStringLiteral("Вкл") : QStringLiteral("Выкл"); }

QString ShortName(const std::string& typeText) { return ReportText(TypeName(typeText)); }

} // namespace

TBlockSize TReportBlocks::ZonesTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Шлейфы:");
    table.header = QStringLiteral("№  Режим                                      Псевдоним                       ");
    table.rows = kZones;
    table.columnRules = {2.5, 46.5};
    table.width = FullWidth(engine);
    TBlockSize size = FramedTable(engine, table, left, top, draw, [&](int zone, double bottom) {
        Cell(draw, left, 0.25, bottom, TPrintStyle::Regular, QString::number(zone));
        const int type = device.GetZoneType(zone);
        QString mode = ShortName(ZoneTypeText(type));
        if (type == kZoneDelayed || type == kZoneDelayedFixed)
            mode += QLatin1Char('(') + QString::number(device.GetZoneDelay(zone)) + QStringLiteral("сек.)");
        Cell(draw, left, 3, bottom, TPrintStyle::Bold, mode);
        Cell(draw, left, 47, bottom, TPrintStyle::Bold, ReportText(device.GetZoneName(zone)));
    });
    size.height += engine.LineHeight();
    const double bottom = top + size.height;
    const int repeats = device.GetAlarmRepeats();
    Cell(draw, left, 0, bottom, TPrintStyle::Regular, QStringLiteral("Число повторов тревог:"));
    Cell(draw, left, 22, bottom, TPrintStyle::Bold,
         repeats != 0 ? QString::number(repeats) : QStringLiteral("Все тревоги"));
    return size;
}

TBlockSize TReportBlocks::RelaysTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Реле:");
    table.header = QStringLiteral("№ Режим               Время                                                   ");
    table.rows = kRelays;
    table.columnRules = {1.5, 21.5};
    table.width = FullWidth(engine);
    TBlockSize size = FramedTable(engine, table, left, top, draw, [&](int rele, double bottom) {
        Cell(draw, left, 0.25, bottom, TPrintStyle::Regular, QString::number(rele));
        const int type = device.GetReleType(rele);
        Cell(draw, left, 2, bottom, TPrintStyle::Bold, ShortName(ReleTypeText(type)));
        if (type != kReleNone && type != kReleNoTime)
            Cell(draw, left, 22, bottom, TPrintStyle::Bold,
                 QString::number(device.GetReleTime(rele)) + QStringLiteral(" сек."));
    });
    size.height += engine.LineHeight();
    const double bottom = top + size.height;
    Cell(draw, left, 0, bottom, TPrintStyle::Regular, QStringLiteral("Реле при нарушении КТС:"));
    Cell(draw, left, 23, bottom, TPrintStyle::Bold, OnOff(device.GetReleKts()));
    Cell(draw, left, 35, bottom, TPrintStyle::Regular, QStringLiteral("Реле при нарушении тампера:"));
    Cell(draw, left, 62, bottom, TPrintStyle::Bold, OnOff(device.GetReleTamper()));
    return size;
}

TBlockSize TReportBlocks::KeySmsTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Передача SMS-сообщений по ключам:");
    table.header = QStringLiteral("№ Телефон          Ключи         ");
    table.rows = kRecipients;
    table.columnRules = {1.5, 18.5};
    return FramedTable(engine, table, left, top, draw, [&](int n, double bottom) {
        Cell(draw, left, 0.25, bottom, TPrintStyle::Regular, QString::number(n));
        const std::string phone = device.GetKeySmsPhone(n);
        if (phone.empty()) return;
        Cell(draw, left, 2, bottom, TPrintStyle::Bold, ReportText(phone));
        Cell(draw, left, 19, bottom, TPrintStyle::Bold, ReportText(KeyListText(device.GetKeySmsKeys(n))));
    });
}

TBlockSize TReportBlocks::SmsTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Передача SMS-сообщений:");
    table.header = QStringLiteral("№ Телефон          Набор сообщений         ");
    table.rows = kRecipients;
    table.columnRules = {1.5, 18.5};
    return FramedTable(engine, table, left, top, draw, [&](int n, double bottom) {
        Cell(draw, left, 0.25, bottom, TPrintStyle::Regular, QString::number(n));
        const std::string phone = device.GetSmsPhone(n);
        const int mode = device.GetSmsType(n);
        if (phone.empty() || mode == 0) return;
        Cell(draw, left, 2, bottom, TPrintStyle::Bold, ReportText(phone));
        Cell(draw, left, 19, bottom, TPrintStyle::Bold, ShortName(SmsModeText(mode)));
    });
}

TBlockSize TReportBlocks::CallTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.title = QStringLiteral("Передача сообщений по дозвону:");
    table.header = QStringLiteral("№ Телефон          Набор сообщений                                            ");
    table.rows = kRecipients;
    table.columnRules = {1.5, 19.5};
    table.width = FullWidth(engine);
    const int callMode = device.GetDataMode();
    TBlockSize size = FramedTable(engine, table, left, top, draw, [&](int n, double bottom) {
        Cell(draw, left, 0.25, bottom, TPrintStyle::Regular, QString::number(n));
        const std::string phone = device.GetCallPhone(n);
        const int mode = device.GetCallType(n);
        if (phone.empty() || mode == 0) return;
        Cell(draw, left, 2, bottom, TPrintStyle::Bold, ReportText(phone));
        Cell(draw, left, 20, bottom, TPrintStyle::Bold, ShortName(CallPhoneModeText(callMode, mode)));
    });
    const double line = engine.LineHeight();
    Cell(draw, left, 0, top + size.height + line, TPrintStyle::Regular,
         QStringLiteral("Способ передачи тревожных сообщ.:"));
    Cell(draw, left, 34, top + size.height + line, TPrintStyle::Bold, ReportText(CallModeText(callMode)));
    Cell(draw, left, 0, top + size.height + 2 * line, TPrintStyle::Regular,
         QStringLiteral("Протокол для соединения по CSD  :"));
    Cell(draw, left, 34, top + size.height + 2 * line, TPrintStyle::Bold,
         ReportText(CsdProtocolText(device.GetDataProtocol())));
    size.height += 2 * line;
    return size;
}
