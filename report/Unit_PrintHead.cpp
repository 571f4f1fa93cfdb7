// The head of the report: header line, file key, device and SIM cards, indication and general modes.
#include "ConfigDevice.h"
#include "ConfigHeader.h"
#include "Cp1251.h"
#include "Unit_PrintBlocks.h"

namespace {

const QChar kQuote = QLatin1Char('"');

QString Quoted(const QString& text) { return kQuote + text + kQuote; }

QString Enabled(bool on) { return on ? QStringLiteral("ВКЛЮЧЕН") : QStringLiteral("выключен"); }
QString EnabledNeuter(bool on) { return on ? QStringLiteral("ВКЛЮЧЕНО") : QStringLiteral("выключено"); }

// A label/value row of the indication and general blocks.
struct TLabelRow {
    QString label;
    QString value;
};

// A framed block of label/value rows under a title, with one column rule.
TBlockSize LabelValueBlock(const TReportBlocks& blocks, double left, double top, bool draw, const QString& title,
                           const std::vector<TLabelRow>& rows, double valueColumn, double columnRule) {
    TFramedTable table;
    table.title = title;
    table.rows = static_cast<int>(rows.size());
    table.columnRules = {columnRule};
    return FramedTable(blocks.engine, table, left, top, draw, [&](int row, double bottom) {
        const TLabelRow& item = rows[static_cast<size_t>(row - 1)];
        blocks.Cell(draw, left, 0.25, bottom, TPrintStyle::Regular, item.label);
        blocks.Cell(draw, left, valueColumn, bottom, TPrintStyle::Bold, item.value);
    });
}

} // namespace

QString ReportText(const std::string& cp1251) { return QString::fromStdU16String(Utf16FromCp1251(cp1251)); }

QString ReportIdentifier(const T_Command_DEVICE& device) {
    return ReportText(IdentifierDisplay(device.GetIdentifier()));
}

void TReportBlocks::Cell(bool draw, double left, double chars, double bottom, TPrintStyle style,
                         const QString& text) const {
    engine.Text(draw, left + Ch(engine, chars), bottom, style, text);
}

TBlockSize TReportBlocks::HeaderLine(double left, double top, bool draw) const {
    const QString text = QStringLiteral("Конфигурация устройства:(") + Quoted(ReportText(device.GetDeviceName())) +
                         QLatin1Char('/') + ReportIdentifier(device) + QLatin1Char(')');
    // The header stands on its top line: its bottom is the running top.
    engine.Text(draw, left, top, TPrintStyle::BoldUnderline, text);
    return {engine.TextWidth(text), engine.LineHeight()};
}

TBlockSize TReportBlocks::FileKeyLine(double left, double top, bool draw) const {
    const double bottom = top + engine.LineHeight();
    const QString label = QStringLiteral("Ключ шифрования файла :");
    Cell(draw, left, 0, bottom, TPrintStyle::Regular, label);
    Cell(draw, left, 23, bottom, TPrintStyle::Bold, Quoted(ReportText(device.GetFileKey1())));
    return {engine.TextWidth(label), engine.LineHeight()};
}

TBlockSize TReportBlocks::DeviceBlock(double left, double top, bool draw) const {
    const double line = engine.LineHeight();
    const QString type = QStringLiteral("Тип устройства:VOZUD СОЛАНИК-K2MX v.2 ");
    Cell(draw, left, 0, top + line, TPrintStyle::BoldUnderline, type);
    Cell(draw, left, 0, top + 2 * line, TPrintStyle::Regular, QStringLiteral("Псевдоним     :"));
    Cell(draw, left, 16, top + 2 * line, TPrintStyle::Bold, Quoted(ReportText(device.GetDeviceName())));
    Cell(draw, left, 0, top + 3 * line, TPrintStyle::Regular, QStringLiteral("Пароль доступа:"));
    Cell(draw, left, 16, top + 3 * line, TPrintStyle::Bold, Quoted(ReportText(device.GetSmsPassword())));
    return {engine.TextWidth(type), 3 * line};
}

TBlockSize TReportBlocks::SimTable(double left, double top, bool draw) const {
    TFramedTable table;
    table.header = QStringLiteral("№ Номер            М  Контроль баланса ");
    table.rows = 2;
    table.columnRules = {1.5, 18.5, 21.5};
    const bool reserved = device.GetSimMode() == 2;
    return FramedTable(engine, table, left, top, draw, [&](int sim, double bottom) {
        Cell(draw, left, 0.25, bottom, TPrintStyle::Regular, QString::number(sim));
        Cell(draw, left, 2, bottom, TPrintStyle::Bold, ReportText(device.GetDevicePhone(sim)));
        if (!reserved)
            Cell(draw, left, 19.5, bottom, TPrintStyle::Bold, QStringLiteral("-"));
        else if (device.GetLeadingSim() == sim)
            Cell(draw, left, 19.5, bottom, TPrintStyle::Bold, QStringLiteral("M"));
        else
            Cell(draw, left, 18.5, bottom, TPrintStyle::Bold, QString::number(device.GetSimDelay()));
        const int period = device.GetBalanceDelay(sim);
        const QString balance = period != 0 ? ReportText(device.GetBalancePhone(sim)) + QLatin1Char('(') +
                                                  QString::number(period) + QStringLiteral(" ч)")
                                            : QStringLiteral("Нет контроля");
        Cell(draw, left, 22, bottom, TPrintStyle::Bold,
             balance + QLatin1Char('/') + QString::number(device.GetBalanceThreshold(sim)) + QStringLiteral("ед"));
    });
}

TBlockSize TReportBlocks::IndicationBlock(double left, double top, bool draw) const {
    const int duty = device.GetDutyMessage();
    const std::vector<TLabelRow> rows = {
        {QStringLiteral("Время работы выносн инд.   "),
         QString::number(device.GetExtIndicTime()) + QStringLiteral(" сек.")},
        {QStringLiteral("Уровень встроенного зуммера"), QString::number(device.GetBuzzerVolume())},
        {QStringLiteral("Внешний зуммер             "), Enabled(device.GetExtBuzzer())},
        {(QStringLiteral("Сообщение ") + Quoted(QStringLiteral("ВХОД"))).leftJustified(27),
         Enabled(device.GetEntryMessage())},
        {Quoted(QStringLiteral("Дежурный режим")).leftJustified(27),
         duty != 0 ? QString::number(duty) + QStringLiteral(" ч.") : QStringLiteral("Нет контр.")},
    };
    return LabelValueBlock(*this, left, top, draw, QStringLiteral("Сигнализация и индикация:             "), rows, 29,
                           28);
}

TBlockSize TReportBlocks::GeneralBlock(double left, double top, bool draw) const {
    const std::vector<TLabelRow> rows = {
        {QStringLiteral("Кодировка SMS         "),
         device.GetSmsEncoding() ? QStringLiteral("Кириллица") : QStringLiteral("Транслит")},
        {QStringLiteral("Режим передачи SMS    "),
         device.GetSmsDuplicate() ? QStringLiteral("Дублирование") : QStringLiteral("Резервирование")},
        {QStringLiteral("Задержка на выход     "), QString::number(device.GetExitDelay()) + QStringLiteral(" сек.")},
        // The lock only matters while the messages go over GPRS.
        {QStringLiteral("Запрет взятия без IP  "), EnabledNeuter(device.GetArmWithoutGprs() && device.GetSendMode())},
        {QStringLiteral("Ведение LOG-файла     "), EnabledNeuter(device.GetLogFile())},
        {QStringLiteral("Двойное снятие        "), EnabledNeuter(device.GetKeyDisarm())},
    };
    return LabelValueBlock(*this, left, top, draw, QStringLiteral("Общие параметры:                       "), rows, 25,
                           23);
}
