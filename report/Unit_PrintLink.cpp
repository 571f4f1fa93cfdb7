// The report's monitoring link: IP/UDP identifier and packet key, session timing, GPRS access.
#include "ConfigDevice.h"
#include "TextRoutines.h"
#include "Unit_PrintBlocks.h"

namespace {

constexpr int kKeyParts = 4;
constexpr int kSims = 2;
constexpr int kServersPerSim = 3;

// A packet key part as the report shows it: eight pairs of hexadecimal digits joined by "-".
QString KeyPartText(std::string part) {
    FormatGroups(part, HexDigitSet(), '-', '0', 2, 16, true);
    return ReportText(part);
}

// Addresses are stored with "," where the reader of the report expects ".".
QString AddressText(const std::string& stored) { return ReportText(ReplaceChar(stored, ',', '.')); }

} // namespace

TBlockSize TReportBlocks::IpBlock(double left, double top, bool draw) const {
    const double line = engine.LineHeight();
    const double labelWidth = Ch(engine, 14);
    QStringList keyParts;
    for (int part = 1; part <= kKeyParts; ++part) keyParts.append(KeyPartText(device.GetPacketKey(part)));
    // The value column is 23.5 characters wide, or wider by half characters until every key part keeps clear
    // of the frame.
    double valueWidth = Ch(engine, 23.5);
    for (const QString& text : keyParts)
        while (RoomBefore(Ch(engine, 0.5), FrameRight(0, valueWidth)) < engine.TextWidth(text))
            valueWidth += Ch(engine, 0.5);
    const double width = labelWidth + valueWidth;
    const double valueLeft = left + labelWidth;
    const double rowsTop = top + line;
    const double bottom = top + 6 * line;

    SilverBand(engine, draw, valueLeft, rowsTop, valueLeft + Ch(engine, 14.5), rowsTop + line);
    for (int part = 1; part <= kKeyParts; part += 2) {
        const double bandTop = rowsTop + part * line;
        SilverBand(engine, draw, valueLeft, bandTop, FrameRight(left, width), bandTop + line);
    }
    TitleRow(engine, draw, left, top, width, QStringLiteral("Параметры IP/UDP-связи:              "),
             TPrintStyle::Bold);
    Cell(draw, left, 0.25, rowsTop + line, TPrintStyle::Regular, QStringLiteral("Идентификатор "));
    Cell(draw, left, 14.5, rowsTop + line, TPrintStyle::Bold, ReportIdentifier(device));
    RowRule(engine, draw, left, rowsTop + line, width);
    Cell(draw, left, 0.25, rowsTop + 2 * line, TPrintStyle::Regular, QStringLiteral("Ключ шифрации "));
    for (int part = 1; part <= kKeyParts; ++part) {
        const double rowBottom = rowsTop + (part + 1) * line;
        // The key's label spans its four rows: the rules between them cross the value column only.
        if (part > 1) RowRule(engine, draw, valueLeft, rowBottom - line, valueWidth);
        Cell(draw, left, 14.5, rowBottom, TPrintStyle::Bold, keyParts[part - 1]);
    }
    ColumnRule(engine, draw, valueLeft, rowsTop, bottom);
    Frame(engine, draw, left, rowsTop, width, bottom);
    return {width, bottom - top};
}

TBlockSize TReportBlocks::SessionBlock(double left, double top, bool draw) const {
    const QString label = QStringLiteral("Период сообщ. ") + QStringLiteral("\"деж.реж.\"");
    const QString seconds = QStringLiteral(" сек.");
    const std::vector<std::pair<QString, QString>> rows = {
        {label + QStringLiteral("тип 1"), QString::number(device.GetDutyPeriod1()) + seconds},
        {label + QStringLiteral("тип 2"), QString::number(device.GetDutyPeriod2()) + seconds},
        {QStringLiteral("Время ожидания ответа        "), QString::number(device.GetAnswerWait()) + seconds},
        {QStringLiteral("Макс.число неотв. на сообщ.  "), QString::number(device.GetNoAnswerCount())},
    };
    TFramedTable table;
    table.title = QStringLiteral("Параметры сеансов связи:               ");
    // The label column is as wide as the longest label; the values get 11 characters after it.
    const double labelColumn = engine.TextWidth(rows.front().first) / engine.CharWidth();
    table.columnRules = {labelColumn + 0.5};
    table.width = Ch(engine, labelColumn + 11);
    std::vector<TRowCells> cells;
    for (const auto& [text, value] : rows)
        cells.push_back({{0.25, labelColumn + 0.5, TPrintStyle::Regular, text}, {31, 0, TPrintStyle::Bold, value}});
    return FramedTable(engine, table, left, top, draw, cells);
}

TBlockSize TReportBlocks::GprsTable(double left, double top, bool draw) const {
    const bool gprs = device.GetSendMode();
    const QString off = gprs ? QString() : QStringLiteral("[ВЫКЛЮЧЕНО]");
    const QStringList labels = {QStringLiteral("APN-сервер    "), QStringLiteral("Логин         "),
                                QStringLiteral("Пароль        "), QStringLiteral("Сервер:порт 1 "),
                                QStringLiteral("Сервер:порт 2 "), QStringLiteral("Сервер:порт 3 ")};
    auto value = [&](int sim, int row) {
        switch (row) {
        case 1:
            return AddressText(device.GetApn(sim));
        case 2:
            return ReportText(device.GetGprsLogin(sim));
        case 3:
            return ReportText(device.GetGprsPassword(sim));
        default: {
            const int entry = row - kServersPerSim;
            return AddressText(device.GetServerAddress(sim, entry)) + QLatin1Char(':') +
                   QString::number(device.GetServerPort(sim, entry));
        }
        }
    };
    TFramedTable table;
    table.title = QStringLiteral("Параметры GPRS-подключения:").leftJustified(78);
    // The header and the labels stand a quarter character inside the frame, as in every table.
    table.header = QStringLiteral("Параметр      SIM-карта №1:                   SIM-карта №2:                   ");
    table.width = FullWidth(engine);
    const double headerBottom = top + 2 * engine.LineHeight();
    Cell(draw, left, device.GetLeadingSim() == 1 ? 27.25 : 60.25, headerBottom, TPrintStyle::Bold,
         QStringLiteral("(ВЕДУЩАЯ)"));
    // A long value (a DNS name of up to 255 characters) goes on in its row's further lines; SIM 1's
    // column ends half a character before SIM 2's.
    std::vector<TRowCells> rows;
    for (int row = 1; row <= int(labels.size()); ++row)
        rows.push_back({{0.25, 13.5, TPrintStyle::Regular, labels[row - 1]},
                        {13.5, 45.5, TPrintStyle::Bold, off + value(1, row)},
                        {46, 0, TPrintStyle::Bold, off + value(2, row)}});
    return FramedTable(engine, table, left, top, draw, rows);
}
