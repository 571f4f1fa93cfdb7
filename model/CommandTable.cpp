/*
 * Holds the command table, one row per group, and answers lookups on it: row i describes group i,
 * so rows must stay in the order of the group numbers. Each row gives the command's name, its
 * instance columns, a kind and three numbers for each parameter, and a comment. Any group outside
 * 0..kGroupCount-1 is looked up as the G_End row or reads as 0, so no lookup indexes outside the
 * table.
 */
#include "CommandTable.h"

#include "Cp1251.h"

#include <array>

namespace {

// Single-letter aliases for the parameter kinds keep each table row on one aligned line.
constexpr uint8_t N = KindNone, Num = KindNumber, W = KindWord, T = KindText, L = KindList;

// clang-format off
constexpr std::array<TCommandDescriptor, kGroupCount> kTable = {{
    {"",        0, 0,   N, 0, 0, 0,        N, 0, 0, 0,          "Solanik-GSM ver3.0 rev.3"},
    {"Solanik", 0, 0,   T, 0, 0, 2,        N, 0, 0, 0,          "Версия устройства"},
    {"fe",      0, 0,   N, 0, 0, 0,        N, 0, 0, 0,          "Команда разрешения чтения файла"},
    {"ks",      1, 2,   T, 0, 0, 2,        N, 0, 0, 0,          "ключ шифрования файла"},
    {"!!",      0, 0,   W, 0, 0, 0,        N, 0, 0, 0,          "Команда смены пароля"},
    {"oa",      0, 0,   W, 0, 0, 0,        N, 0, 0, 0,          "Наименование прибора"},
    {"cm",      0, 0,   Num, 1, 1, 2,      Num, 1, 15, 120,     "Режим выбора SIM карт"},
    {"ca",      0, 0,   Num, 1, 3, 20,     N, 0, 0, 0,          "Количество попыток отправки сообщений"},
    {"sk",      0, 0,   Num, 0, 0, 1,      N, 0, 0, 0,          "Выбор кодировки SMS"},
    {"ci",      0, 0,   Num, 0, 1, 1,      N, 0, 0, 0,          "постановка на охрану если нет GPRS-связи"},
    {"lf",      0, 0,   Num, 0, 1, 1,      N, 0, 0, 0,          "разрешение создания LOG-файла"},
    {"rc",      0, 0,   Num, 0, 2, 2,      N, 0, 0, 0,          "Разрешение управления прибором при помощи SMS"},
    {"bv",      0, 0,   Num, 0, 1, 4,      N, 0, 0, 0,          "Уровень громкости сигнала зуммера"},
    {"eb",      0, 0,   Num, 0, 1, 1,      N, 0, 0, 0,          "Включение внешнего зуммера"},
    {"om",      0, 0,   Num, 0, 24, 48,    N, 0, 0, 0,          "Сообщение <дежурный режим>"},
    {"el",      0, 0,   Num, 1, 90, 999,   N, 0, 0, 0,          "Время работы внешнего  индикатора"},
    {"la",      1, 4,   W, 0, 0, 0,        N, 0, 0, 0,          "Имя ШЛ"},
    {"lm",      1, 4,   Num, 1, 7, 16,     Num, 0, 90, 180,     "Режим работы ШЛ"},
    {"xo",      0, 0,   Num, 1, 90, 180,   N, 0, 0, 0,          "Задержка на выход"},
    {"rm",      1, 4,   Num, 1, 0, 10,     Num, 1, 90, 999,     "Режим работы реле"},
    {"br",      0, 0,   Num, 0, 0, 1,      N, 0, 0, 0,          "Срабатывания реле по шлейфам КТС"},
    {"sn",      1, 9,   Num, 0, 0, 8,      W, 0, 0, 0,          "Телефоны для отправки SMS"},
    {"su",      1, 9,   L, 0, 0, 15,       W, 0, 0, 0,          "Телефоны для отправки SMS по ключам"},
    {"dn",      1, 9,   Num, 0, 0, 7,      W, 0, 0, 0,          "Телефоны для дозвона по каналу данных"},
    {"ua",      1, 250, W, 0, 0, 0,        W, 0, 0, 0,          "Ключи и пользователи"},
    {"ph",      1, 2,   W, 0, 0, 0,        N, 0, 0, 0,          "Номера телефонов прибора"},
    {"sm",      0, 0,   Num, 0, 0, 4,      N, 0, 0, 0,          "Режим отправки сообщений"},
    {"ga",      1, 2,   W, 0, 0, 0,        N, 0, 0, 0,          "APN-серверы, логины и пароли для GPRS"},
    {"gl",      1, 2,   W, 0, 0, 0,        N, 0, 0, 0,          "Логины для GPRS"},
    {"gp",      1, 2,   W, 0, 0, 0,        N, 0, 0, 0,          "Пароли для GPRS"},
    {"gs",      1, 9,   W, 0, 0, 0,        Num, 1, 10001, 65535, "IP-адрес и порт пульта для GPRS"},
    {"gd",      0, 0,   Num, 10, 15, 900,  Num, 10, 30, 900,    "Периоды передачи дежурных режимов для GPRS"},
    {"gt",      0, 0,   Num, 2, 5, 60,     Num, 1, 2, 100,      "Время ожидания и число неответов для GPRS"},
    {"gi",      0, 0,   W, 0, 0, 0,        N, 0, 0, 0,          "Идентификатор для GPRS"},
    {"gk",      1, 4,   W, 0, 0, 0,        N, 0, 0, 0,          "Ключ шифрации для GPRS"},
    {"cb",      1, 2,   Num, 0, 0, 48,     W, 0, 0, 0,          "Параметры контроля баланса"},
    {"dp",      0, 0,   Num, 0, 0, 4,      Num, 0, 1, 1,        "Тип протокола для дозвона с соединением"},
    {"lc",      0, 0,   Num, 0, 0, 9,      N, 0, 0, 0,          "Число повторов тревог по шлейфу"},
    {"ds",      0, 0,   Num, 0, 0, 2,      N, 0, 0, 0,          "Режим передачи сообщений с соединением"},
    {"es",      0, 0,   Num, 0, 1, 1,      N, 0, 0, 0,          "Режим снятия поднесением ключа"},
    {"em",      0, 0,   Num, 0, 0, 1,      N, 0, 0, 0,          "Разрешение формирования сообщения \"Вход\""},
    {"sg",      0, 0,   Num, 0, 1, 1,      N, 0, 0, 0,          "Режим дублирования SMS канала GPRS/CSD"},
    {"ms",      0, 0,   Num, 0, 0, 1,      N, 0, 0, 0,          "Задание ведущей SIM-карты"},
    {"tb",      0, 0,   Num, 0, 1, 1,      N, 0, 0, 0,          "Разрешение сработки реле при взломе"},
    {"ct",      1, 2,   Num, 1, 10, 255,   N, 0, 0, 0,          "порог контроля баланса"},
    {"",        0, 0,   N, 0, 0, 0,        N, 0, 0, 0,          ""},
}};
// clang-format on

} // namespace

const TCommandDescriptor& CommandDescriptor(int group) {
    // The G_End row, with an empty name and comment and both parameters of kind none, is returned
    // for any out-of-range group, so callers always get a valid reference.
    if (group < 0 || group >= kGroupCount) return kTable[G_End];
    return kTable[static_cast<size_t>(group)];
}

int32_t TableValue(int group, int param, int which) {
    // A bad group or which returns 0 before the row is read; param is checked only after the array
    // is built, which reads nothing beyond the row.
    if (group < 0 || group >= kGroupCount || which < 0 || which > 2) return 0;
    const auto& d = kTable[static_cast<size_t>(group)];
    // which 0, 1 and 2 pick minimum, default and maximum, the order TableLimit takes them in;
    // param 1 picks the first row of this array.
    const int32_t values[2][3] = {{d.min1, d.def1, d.max1}, {d.min2, d.def2, d.max2}};
    if (param != 1 && param != 2) return 0;
    return values[param - 1][which];
}

std::string CommandComment(int group) {
    const auto& d = CommandDescriptor(group);
    // Comments are UTF-8 here and become Windows-1251, one byte per Cyrillic letter, so the
    // padding below counts characters.
    std::string text = Cp1251FromUtf8(d.comment);
    // Every group but the header gets the "; " prefix.
    if (group != G_Header) text = "; " + text;
    // Example: "Задержка на выход" has 17 characters, 19 with the prefix, and gets 26 blanks to
    // reach 45; the la and lm rows pad to 33, and text already at or past the width is left as it
    // is, never cut.
    const size_t width = (group == G_la || group == G_lm) ? 33 : 45;
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

TLimit TableLimit(int group, int param) {
    // Each part goes through TableValue, so an unknown group or param gives all three as 0, and a
    // T_Command made for it starts with both numbers at 0.
    return {TableValue(group, param, 0), TableValue(group, param, 1), TableValue(group, param, 2)};
}
