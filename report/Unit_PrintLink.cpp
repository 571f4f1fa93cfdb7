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
    const double valueWidth = Ch(engine, 23.5);
    const double width = labelWidth + valueWidth;
    const double valueLeft = left + labelWidth;
    const double rowsTop = top + line;
    const double bottom = top + 6 * line;

    SilverBand(engine, draw, valueLeft, rowsTop, valueLeft + Ch(engine, 14.5), rowsTop + line);
    for (int part = 1; part <= kKeyParts; part += 2) {
        const double bandTop = rowsTop + part * line;
        SilverBand(engine, draw, valueLeft, bandTop, left + width - 2, bandTop + line);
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
        Cell(draw, left, 14.5, rowBottom, TPrintStyle::Bold, KeyPartText(device.GetPacketKey(part)));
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
    table.rows = static_cast<int>(rows.size());
    // The label column is as wide as the longest label; the values get 11 characters after it.
    const double labelColumn = engine.TextWidth(rows.front().first) / engine.CharWidth();
    table.columnRules = {labelColumn + 0.5};
    table.width = Ch(engine, labelColumn + 11);
    return FramedTable(engine, table, left, top, draw, [&](int row, double bottom) {
        const auto& [text, value] = rows[static_cast<size_t>(row - 1)];
        Cell(draw, left, 0.25, bottom, TPrintStyle::Regular, text);
        Cell(draw, left, 31, bottom, TPrintStyle::Bold, value);
    });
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
    table.header = QStringLiteral("Параметр      SIM-карта №1:                   SIM-карта №2:                   ");
    table.headerX = 0;
    table.rows = static_cast<int>(labels.size());
    table.width = FullWidth(engine);
    const double headerBottom = top + 2 * engine.LineHeight();
    Cell(draw, left, device.GetLeadingSim() == 1 ? 27 : 60, headerBottom, TPrintStyle::Bold,
         QStringLiteral("(ВЕДУЩАЯ)"));
    return FramedTable(engine, table, left, top, draw, [&](int row, double bottom) {
        Cell(draw, left, 0, bottom, TPrintStyle::Regular, labels[row - 1]);
        const double columns[kSims] = {13.5, 46};
        for (int sim = 1; sim <= kSims; ++sim)
            Cell(draw, left, columns[sim - 1], bottom, TPrintStyle::Bold, off + value(sim, row));
    });
}
