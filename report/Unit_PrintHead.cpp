// The head of the report: header line, file key, device and SIM cards, indication and general modes.
#include "ConfigDevice.h"
#include "ConfigHeader.h"
#include "Cp1251.h"
#include "Unit_PrintBlocks.h"

namespace {

// Quote mark that Quoted puts on both sides of names, passwords and keys in the head blocks.
const QChar kQuote = QLatin1Char('"');

QString Quoted(const QString& text) { return kQuote + text + kQuote; }

// On reads in capitals and off in lower case. The indication block uses this form and the general
// block uses the neuter one below.
QString Enabled(bool on) { return on ? QStringLiteral("ВКЛЮЧЕН") : QStringLiteral("выключен"); }
QString EnabledNeuter(bool on) { return on ? QStringLiteral("ВКЛЮЧЕНО") : QStringLiteral("выключено"); }

// A label/value row of the indication and general blocks.
struct TLabelRow {
    // Callers pad labels with spaces so that the labels of one block share a width and the values
    // line up.
    QString label;
    QString value;
};

// A framed block of label/value rows under a title, with one column rule. The block is as wide as its title,
// or wider when a value would reach its frame.
TBlockSize LabelValueBlock(const TReportBlocks& blocks, double left, double top, bool draw, const QString& title,
                           const std::vector<TLabelRow>& rows, double valueColumn, double columnRule) {
    TPrintEngine& engine = blocks.engine;
    TFramedTable table;
    table.title = title;
    table.columnRules = {columnRule};
    // The block starts as wide as the title text, so callers pad titles with trailing spaces to
    // set a minimum width.
    table.width = engine.TextWidth(title);
    std::vector<TRowCells> cells;
    for (const TLabelRow& row : rows) {
        // The label runs from a quarter character to the column rule. The value starts at
        // valueColumn and has no right limit of its own (0), like the last cell of each table
        // here.
        cells.push_back(
            {{0.25, columnRule, TPrintStyle::Regular, row.label}, {valueColumn, 0, TPrintStyle::Bold, row.value}});
        // Widened by half characters until the value keeps clear of the frame.
        while (RoomBefore(Ch(engine, valueColumn), FrameRight(0, table.width)) < engine.TextWidth(row.value))
            table.width += Ch(engine, 0.5);
    }
    // The width is settled before FramedTable runs, so measuring and drawing get the same size.
    return FramedTable(engine, table, left, top, draw, cells);
}

} // namespace

// Model strings are Windows-1251 bytes, so they are turned into UTF-16 before Qt lays them out.
QString ReportText(const std::string& cp1251) { return QString::fromStdU16String(Utf16FromCp1251(cp1251)); }

QString ReportIdentifier(const T_Command_DEVICE& device) {
    // IdentifierDisplay does the grouping, and its result is still Windows-1251 text, so it goes
    // through ReportText too.
    return ReportText(IdentifierDisplay(device.GetIdentifier()));
}

void TReportBlocks::Cell(bool draw, double left, double chars, double bottom, TPrintStyle style,
                         const QString& text) const {
    // `chars` counts character widths through Ch, so blocks place text on a character grid. For
    // example, 16 puts a value sixteen character widths right of `left`.
    engine.Text(draw, left + Ch(engine, chars), bottom, style, text);
}

TBlockSize TReportBlocks::HeaderLine(double left, double top, bool draw) const {
    // The title is followed by the quoted device name, a slash and the grouped identifier, all
    // inside parentheses.
    const QString text = QStringLiteral("Конфигурация устройства:(") + Quoted(ReportText(device.GetDeviceName())) +
                         QLatin1Char('/') + ReportIdentifier(device) + QLatin1Char(')');
    // The header stands on its top line: its bottom is the running top.
    engine.Text(draw, left, top, TPrintStyle::BoldUnderline, text);
    // The height is one line because the header never wraps, even for a long name.
    return {engine.TextWidth(text), engine.LineHeight()};
}

TBlockSize TReportBlocks::FileKeyLine(double left, double top, bool draw) const {
    // The label's baseline is one line below the running top, unlike HeaderLine, which stands on
    // `top` itself.
    const double bottom = top + engine.LineHeight();
    const QString label = QStringLiteral("Ключ шифрования файла :");
    Cell(draw, left, 0, bottom, TPrintStyle::Regular, label);
    // A key longer than the line goes on below it.
    const int lines = WrappedText(engine, draw, left + Ch(engine, 23), left + FullWidth(engine), bottom,
                                  TPrintStyle::Bold, Quoted(ReportText(device.GetFileKey1())));
    // Only the label's width is reported, because the key may run to the full width. The height
    // grows with the lines the wrapped key took.
    return {engine.TextWidth(label), Ln(engine, lines)};
}

TBlockSize TReportBlocks::DeviceBlock(double left, double top, bool draw) const {
    const double line = engine.LineHeight();
    // This text's width, trailing space included, sets the right edge that the alias and password
    // wrap against.
    const QString type = QStringLiteral("Тип устройства:VOZUD СОЛАНИК-K2MX v.2 ");
    const double right = left + engine.TextWidth(type);
    Cell(draw, left, 0, top + line, TPrintStyle::BoldUnderline, type);
    // The value rows start one line below the type line.
    double bottom = top + 2 * line;
    const std::pair<QString, std::string> rows[] = {{QStringLiteral("Псевдоним     :"), device.GetDeviceName()},
                                                    {QStringLiteral("Пароль доступа:"), device.GetSmsPassword()}};
    for (const auto& [label, value] : rows) {
        Cell(draw, left, 0, bottom, TPrintStyle::Regular, label);
        // Each value wraps between 16 characters and the type line's right edge, and the next row
        // starts after all of its lines.
        bottom += Ln(engine, WrappedText(engine, draw, left + Ch(engine, 16), right, bottom, TPrintStyle::Bold,
                                         Quoted(ReportText(value))));
    }
    // `bottom` stands one line past the last row's baseline, so taking off one line gives the
    // block's height from `top`.
    return {engine.TextWidth(type), bottom - line - top};
}

TBlockSize TReportBlocks::SimTable(double left, double top, bool draw) const {
    // The delay column takes three digits clear of its rules, the balance column a code of 16 characters; a
    // longer balance text goes on below its code.
    TFramedTable table;
    table.header = QStringLiteral("№ Номер            М  Контроль баланса  ");
    table.columnRules = {1.5, 18.5, 22};
    // Only SIM mode 2 shows the leading mark or the switch delay in the third column. Any other
    // mode shows a dash for both SIMs.
    const bool reserved = device.GetSimMode() == 2;
    std::vector<TRowCells> rows;
    for (int sim = 1; sim <= 2; ++sim) {
        TRowCells cells = {{0.25, 1.5, TPrintStyle::Regular, QString::number(sim)},
                           {2, 18.5, TPrintStyle::Bold, ReportText(device.GetDevicePhone(sim))}};
        if (!reserved)
            cells.push_back({19.75, 22, TPrintStyle::Bold, QStringLiteral("-")});
        else if (device.GetLeadingSim() == sim)
            cells.push_back({19.75, 22, TPrintStyle::Bold, QStringLiteral("M")});
        else
            cells.push_back({18.75, 22, TPrintStyle::Bold, QString::number(device.GetSimDelay())});
        const int period = device.GetBalanceDelay(sim);
        // For example, a period of 24 with a threshold of 50 prints the balance phone, then "(24
        // ч)/50ед". A period of 0 prints "Нет контроля/50ед".
        const QString balance = period != 0 ? ReportText(device.GetBalancePhone(sim)) + QLatin1Char('(') +
                                                  QString::number(period) + QStringLiteral(" ч)")
                                            : QStringLiteral("Нет контроля");
        cells.push_back(
            {22.5, 0, TPrintStyle::Bold,
             balance + QLatin1Char('/') + QString::number(device.GetBalanceThreshold(sim)) + QStringLiteral("ед")});
        rows.push_back(cells);
    }
    return FramedTable(engine, table, left, top, draw, rows);
}

TBlockSize TReportBlocks::IndicationBlock(double left, double top, bool draw) const {
    // A duty period of 0 prints a text instead of a number of hours.
    const int duty = device.GetDutyMessage();
    // The quoted labels are padded to 27 characters to match the literal ones, so all the values
    // start at the same column.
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
    // Values start at character 29, one character past the rule at 28.
    return LabelValueBlock(*this, left, top, draw, QStringLiteral("Сигнализация и индикация:             "), rows, 29,
                           28);
}

TBlockSize TReportBlocks::GeneralBlock(double left, double top, bool draw) const {
    // Labels are 22 characters long, so the rule at 23 and the values at 25 leave a gap on either
    // side of the rule.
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
