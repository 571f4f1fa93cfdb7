/*
 * Holds the fixed code tables behind the type and mode choices: zone, relay and user types, SMS
 * modes, call modes, CSD protocols and call-phone modes. Each table is written here in UTF-8 and
 * converted to Windows-1251 once, on the first call to its accessor, into a function-local static
 * vector that lives for the rest of the program. A row's text holds the name, a "|" and the
 * description, which TypeName and TypeDescription split apart. Each table has text-by-code,
 * code-by-position and position-by-code lookups, with 1-based positions following row order rather
 * than codes; call-phone lookups count only the rows of one call mode.
 */
#include "TypeTables.h"

#include "Cp1251.h"

#include <span>

namespace {

// Rows as written in this file: UTF-8, converted once to Windows-1251 on first use.
struct RawRow {
    // The value the lookups match; row order, not this value, gives the position.
    int code;
    // Name, then "|" and the description with its lines broken by CR; a row with no "|" is a name
    // alone.
    const char* text;
};

struct RawUserRow {
    int code;
    const char* text;
    // A shorter caption for the same user type, kept in a separate list in the same order as the
    // rows.
    const char* shortName;
};

struct RawCallPhoneRow {
    // The call mode the row belongs to; codes repeat across call modes, so a row is found only by
    // both.
    int callMode;
    int code;
    // Name and description as in RawRow; rows of code 0 carry no "|", so TypeName and
    // TypeDescription give the same text.
    const char* text;
};

// clang-format off
constexpr RawRow kZoneTypes[] = {
    {7, "не используется|"
        "- шлейф не контролируется, может принимать любое состояние"},
    {1, "охранный с задержкой|"
        "- контролируется только когда раздел находится на охране\r"
        "- если шлейф восстанавливается в процессе постановки на охрану,\r"
        "   то раздел берется на охрану до истечения задержки на выход\r"
        "- шлейф формирует сигнал \"ТРЕВОГА\" с задержкой, возможно\r"
        "   формирование сигнала \"ВХОД\" непосредственно при нарушении\r"
        "- число тревожных сообщений без перевзятия может быть ограничено"},
    {16, "охранный с фиксированной задержкой|"
         "- контролируется только когда раздел находится на охране\r"
         "- восстановление шлейфа в процессе постановки на охрану не приводит к ускоренному взятию\r"
         "- шлейф формирует сигнал \"ТРЕВОГА\" с задержкой, возможно\r"
         "   формирование сигнала \"ВХОД\" непосредственно при нарушении\r"
         "- число тревожных сообщений без перевзятия может быть ограничено"},
    {2, "охранный без задержки|"
        "- контролируется только когда раздел находится на охране\r"
        "- шлейф формирует сигнал \"ТРЕВОГА\" без задержки\r"
        "- число тревожных сообщений без перевзятия может быть ограничено"},
    {3, "охранный без задержки, с контролем взлома|"
        "- охранная функция (нарушение) контролируется только когда раздел находится на охране\r"
        "- дополнительно контролируется обрыв, короткое замыкание и вскрытие датчика\r"
        "- дополнительные нарушения (НЕИСПРАВНОСТЬ/ВЗЛОМ) контролируются и в снятом состоянии\r"
        "- шлейф формирует сигнал \"ТРЕВОГА\" без задержки\r"
        "- число тревожных сообщений без перевзятия может быть ограничено"},
    {4, "охранный проходной|"
        "- контролируется только когда раздел находится на охране\r"
        "- если шлейф восстанавливается в процессе постановки на охрану,\r"
        "   то процесс постановки на охрану продолжается до истечения задержки на выход\r"
        "- шлейф формирует сигнал \"ТРЕВОГА\" без задержки если он нарушается ДО шлейфа с задержкой\r"
        "- если шлейф нарушается после шлейфа с задержкой, то сигнал \"ТРЕВОГА\" формируется по окончании задержки\r"
        "- число тревожных сообщений без перевзятия может быть ограничено"},
    {5, "охранный проходной, с контролем взлома|"
        "- охранная функция (нарушение) контролируется только когда раздел находится на охране\r"
        "- дополнительно контролируется обрыв, короткое замыкание и вскрытие датчика\r"
        "- дополнительные нарушения (НЕИСПРАВНОСТЬ/ВЗЛОМ) контролируются и в снятом состоянии\r"
        "- если шлейф восстанавливается в процессе постановки на охрану,\r"
        "   то процесс постановки на охрану продолжается до истечения задержки на выход\r"
        "- шлейф формирует сигнал \"ТРЕВОГА\" без задержки если он нарушается ДО шлейфа с задержкой\r"
        "- если шлейф нарушается ПОСЛЕ шлейфа с задержкой, то сигнал \"ТРЕВОГА\" формируется по окончании задержки\r"
        "- число тревожных сообщений без перевзятия может быть ограничено"},
    {6, "охранный КТС|"
        "- контролируется при любом состоянии раздела\r"
        "- при нарушении формируется событие \"ТРЕВОГА (КТС)\"\r"
        "- число тревожных сообщений не ограничено"},
    {8, "пожарный тип 1 (дымовые извещатели)|"
        "- контролируется при любом состоянии раздела\r"
        "- число тревожных сообщений без перевзятия не ограничено\r"
        "- извещатели работают на замыкание"},
    {9, "пожарный тип 2 (дымовые+тепловые)|"
        "- контролируется при любом состоянии раздела\r"
        "- число тревожных сообщений без перевзятия не ограничено\r"
        "- комбинированное включение извещателей"},
    {10, "пожарный тип 3 (тепловые извещатели)|"
         "- контролируется при любом состоянии раздела\r"
         "- число тревожных сообщений без перевзятия не ограничено\r"
         "- извещатели работают на размыкание"},
    {11, "пожарный тип 1 + контрольный сброс|"
         "- контролируется при любом состоянии раздела\r"
         "- число тревожных сообщений без перевзятия не ограничено\r"
         "- извещатели работают на замыкание с контрольным сбросом"},
    {12, "пожарный тип 2 + контрольный сброс|"
         "- контролируется при любом состоянии раздела\r"
         "- число тревожных сообщений без перевзятия не ограничено\r"
         "- комбинированное включение извещателей с контрольным сбросом"},
    {14, "ПАТРУЛЬ|"
         "- при нарушении шлейфа формируется сообщение \"ПАТРУЛЬ\""},
    {15, "УПРАВЛЕНИЕ|"
         "- шлейф позволяет управлять состоянием раздела\r"
         "- если шлейф в нормальном состоянии, то раздел взят на охрану\r"
         "- если шлейф нарушен, то раздел снят с охраны\r"
         "- состояние, задаваемое шлейфом, является приоритетным"},
};

// Relay codes 0 to 10 in ascending order, so each relay code here is one less than its position.
constexpr RawRow kReleTypes[] = {
    {0, "управление SMS|"
        "Реле управляется SMS-сообщениями"},
    {1, "ПЦН(охрана)|"
        "Реле постоянно ВКЛЮЧЕНО.\r"
        "При нарушеннии охранного шлейфа реле\r"
        "ВЫКЛЮЧАЕТСЯ НА ВСЁ ВРЕМЯ ТРЕВОГИ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ"},
    {2, "ТРАНСПАРАНТ(охрана)|"
        "Реле постоянно ВЫКЛЮЧЕНО.\r"
        "При нарушеннии охранного шлейфа реле\r"
        "ВКЛЮЧАЕТСЯ НА ВСЁ ВРЕМЯ ТРЕВОГИ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ"},
    {3, "ЛАМПА(охрана)|"
        "В состоянии \"Снят\" реле ВЫКЛЮЧЕНО.\r"
        "В состоянии \"Взят\" реле ВКЛЮЧЕНО.\r"
        "При нарушеннии охранного шлейфа реле\r"
        "ПЕРЕКЛЮЧАЕТСЯ (с периодом 1 сек.)\r"
        "ВСЁ ВРЕМЯ ТРЕВОГИ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ"},
    {4, "СИРЕНА-1(охрана)|"
        "Реле постоянно ВЫКЛЮЧЕНО.\r"
        "При нарушеннии охранного шлейфа реле\r"
        "ВКЛЮЧАЕТСЯ И ОСТАЕТСЯ ВКЛЮЧЕННЫМ ЗАДАННОЕ ВРЕМЯ.\r"
        "При поднесении ключа (наборе кода) реле выключается"},
    {5, "СИРЕНА-2(охрана)|"
        "Реле постоянно ВЫКЛЮЧЕНО.\r"
        "При нарушеннии охранного шлейфа реле\r"
        "НАЧИНАЕТ ПЕРЕКЛЮЧАТЬСЯ (с периодом 2 сек)\r"
        "И РАБОТАЕТ В ТАКОМ РЕЖИМЕ ЗАДАНОЕ ВРЕМЯ.\r"
        "При поднесении ключа (наборе кода) реле выключается"},
    {6, "ПЦН(пожар)|"
        "Реле постоянно ВКЛЮЧЕНО.\r"
        "При нарушеннии пожарного шлейфа реле\r"
        "ВЫКЛЮЧАЕТСЯ НА ВСЁ ВРЕМЯ СОБЫТИЯ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ"},
    {7, "ТРАНСПАРАНТ(пожар)|"
        "Реле постоянно ВЫКЛЮЧЕНО.\r"
        "При нарушеннии пожарного шлейфа реле\r"
        "ВКЛЮЧАЕТСЯ НА ВСЁ ВРЕМЯ ТРЕВОГИ ПЛЮС УСТАНОВЛЕННОЕ ВРЕМЯ"},
    {8, "СИРЕНА-1(пожар)|"
        "Реле постоянно ВЫКЛЮЧЕНО.\r"
        "При нарушеннии пожарного шлейфа реле\r"
        "ВКЛЮЧАЕТСЯ И ОСТАЕТСЯ ВКЛЮЧЕННЫМ ЗАДАННОЕ ВРЕМЯ.\r"
        "При поднесении ключа (наборе кода) реле выключается"},
    {9, "СИРЕНА-2(пожар)|"
        "Реле постоянно ВЫКЛЮЧЕНО.\r"
        "При нарушеннии пожарного шлейфа реле\r"
        "НАЧИНАЕТ ПЕРЕКЛЮЧАТЬСЯ (с периодом 2 сек)\r"
        "И РАБОТАЕТ В ТАКОМ РЕЖИМЕ ЗАДАНОЕ ВРЕМЯ.\r"
        "При поднесении ключа (наборе кода) реле выключается"},
    {10, "ЗАМОК|"
         "В состоянии \"Снят\" реле ВЫКЛЮЧЕНО.\r"
         "В состоянии \"Взят\" реле ВКЛЮЧЕНО.\r"
         "На нарушение шлейфов или датчиков взлома реле не реагирует"},
};

// Code, text, short name.
constexpr RawUserRow kUserTypes[] = {
    {0, "Постановка/Снятие|"
        "Пользователь имеет права на постановку и снятие с охраны",
        "Управление"},
    {1, "Принуждение|"
        "При наборе кода/поднесении ключа формируется сообщение о взятии/снятии под принуждением",
        "Принуждение"},
    {2, "Патруль|"
        "При наборе кода/поднесении ключа формируется сообщение \"ПАТРУЛЬ\"",
        "Патруль"},
};

// The code 2 description has two spaces before "событий"; the texts are kept byte for byte.
constexpr RawRow kSmsModes[] = {
    {0, "НЕ ИСПОЛЬЗУЕТСЯ|"
        "Номер не используется"},
    {1, "ТРЕВОЖНЫЕ|"
        "Передается сообщение при возникновении всех типов тревожных событий:\r"
        "(ТРЕВОГА, ВЗЛОМ, НЕИСПРАВНОСТЬ, ПОЖАР, ПОДБОР и т.п.)"},
    {2, "ТРЕВОЖНЫЕ+СЛУЖЕБНЫЕ|"
        "Передается сообщение при возникновении тревожных,\r"
        "а также служебных  событий (ЗАПУСК, ОБУЧЕНИЕ, ПАТРУЛЬ и т.п.)"},
    {3, "ТРЕВОЖНЫЕ+ВЗЯТИЯ/СНЯТИЯ|"
        "Передается сообщение при возникновении тревожных событий,\r"
        "а также событий ВЗЯТИЯ и СНЯТИЯ с охраны"},
    {8, "НИЗКИЙ БАЛАНС|"
        "Передается сообщение при выявлении снижения баланса\r"
        "средств на счету ниже заданного порога"},
    {4, "ВСЕ|"
        "Передаются все сообщения при возникновении любых событий"},
};

// Call-mode rows have no "|", so TypeName and TypeDescription both return the whole text.
constexpr RawRow kCallModes[] = {
    {0, "Звонок с соединением при событии"},
    {1, "Звонок без соединения, затем с соединением"},
    {2, "Только звонок без соединения"},
};

// CSD protocols, codes 0 to 4 in order; their full names fill the table, and the short captions
// below fill the list items.
constexpr RawRow kCsdProtocols[] = {
    {0, "Автоопределение"},
    {1, "v.32"},
    {2, "v.34"},
    {3, "v.120"},
    {4, "v.110"},
};

// Short list captions, one per row of kCsdProtocols and in the same order, so list index i matches
// position i + 1.
constexpr const char* kCsdProtocolListItems[] = {"Автоопр.", "v.32", "v.34", "v.120", "v.110"};

// Call mode, code, text. In "дозвон c соединением" (call mode 0, codes 1, 3 and 4) the "c" is the Latin letter
// (0x63); the code 2 row reads "дозвон с соедиением" with the Cyrillic letter. Keep both as they are.
constexpr RawCallPhoneRow kCallPhoneModes[] = {
    {0, 0, "НЕ ИСПОЛЬЗУЕТСЯ"},
    {0, 1, "ТРЕВОЖНЫЕ (дозвон c соединением: CSD)|"
           "передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР)"},
    {0, 2, "ТРЕВОЖНЫЕ+СЛУЖЕБНЫЕ (дозвон с соедиением: CSD)|"
           "передаются тревожные и служебные сообщения (запуск, пропадание/восстановлнение питания и т.п.)"},
    {0, 3, "ТРЕВОЖНЫЕ+ВЗЯТИЯ/СНЯТИЯ (дозвон c соединением: CSD)|"
           "передаются тревожные сообщения и сообщения о постановке и снятии с охраны"},
    {0, 4, "ВСЕ (дозвон c соединением: CSD)|"
           "передаются все сообщения"},
    {0, 5, "ВЗЯТИЯ (дозвон без соединения: ГОЛОС)|"
           "передаются только сообщения о взятии на охрану по голосовому каналу без соединения"},
    {0, 6, "СНЯТИЯ (дозвон без соединения: ГОЛОС)|"
           "передаются только сообщения о снятии с охраны по голосовому каналу без соединения"},
    {0, 7, "ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)|"
           "передаются только сообщения ДЕЖУРНЫЙ РЕЖИМ по голосовому каналу без соединения"},
    {1, 0, "НЕ ИСПОЛЬЗУЕТСЯ"},
    {1, 1, "ТРЕВОЖНЫЕ (сначала - ГОЛОС, затем CSD|"
           "передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР))"},
    {1, 2, "ТРЕВОЖНЫЕ+СЛУЖЕБНЫЕ (для тревог: ГОЛОС, затем CSD)|"
           "передаются тревожные и служебные сообщения (запуск, пропадание/восстановлнение питания и т.п.)"},
    {1, 3, "ТРЕВОЖНЫЕ+ВЗЯТИЯ/СНЯТИЯ (для тревог: ГОЛОС, затем CSD)|"
           "передаются тревожные сообщения и сообщения о постановке и снятии с охраны"},
    {1, 4, "ВСЕ (для тревог: ГОЛОС, затем CSD)|"
           "передаются все сообщения"},
    {1, 5, "ВЗЯТИЯ (дозвон без соединения: ГОЛОС)|"
           "передаются только сообщения о взятии на охрану по голосовому каналу без соединения"},
    {1, 6, "СНЯТИЯ (дозвон без соединения: ГОЛОС)|"
           "передаются только сообщения о снятии с охраны по голосовому каналу без соединения"},
    {1, 7, "ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)|"
           "передаются только сообщения ДЕЖУРНЫЙ РЕЖИМ по голосовому каналу без соединения"},
    {2, 0, "НЕ ИСПОЛЬЗУЕТСЯ"},
    {2, 1, "ТРЕВОЖНЫЕ (дозвон без соединения: ГОЛОС)|"
           "передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР)"},
    {2, 2, "ТРЕВОЖНЫЕ+СЛУЖЕБНЫЕ (для тревог: ГОЛОС)|"
           "передаются тревожные и служебные сообщения (запуск, пропадание/восстановлнение питания и т.п.)"},
    {2, 3, "ТРЕВОЖНЫЕ+ВЗЯТИЯ/СНЯТИЯ (для тревог: ГОЛОС)|"
           "передаются тревожные сообщения и сообщения о постановке и снятии с охраны"},
    {2, 4, "ВСЕ (для тревог: ГОЛОС)|"
           "передаются все сообщения"},
    {2, 5, "ВЗЯТИЯ (дозвон без соединения: ГОЛОС)|"
           "передаются только сообщения о взятии на охрану по голосовому каналу без соединения"},
    {2, 6, "СНЯТИЯ (дозвон без соединения: ГОЛОС)|"
           "передаются только сообщения о снятии с охраны по голосовому каналу без соединения"},
    {2, 7, "ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)|"
           "передаются только сообщения ДЕЖУРНЫЙ РЕЖИМ по голосовому каналу без соединения"},
};
// clang-format on

std::vector<TypeRow> Build(std::span<const RawRow> raw) {
    // Keeps the raw order so that positions match the array; each text is converted separately
    // from UTF-8.
    std::vector<TypeRow> rows;
    rows.reserve(raw.size());
    for (const RawRow& r : raw) rows.push_back({r.code, Cp1251FromUtf8(r.text)});
    return rows;
}

// Returns the first row with the code, or null; the pointer refers into `table` and lasts only as
// long as it, and TextOf copies the text at once.
const TypeRow* FindCode(const std::vector<TypeRow>& table, int code) {
    for (const TypeRow& row : table)
        if (row.code == code) return &row;
    return nullptr;
}

std::string TextOf(const std::vector<TypeRow>& table, int code) {
    const TypeRow* row = FindCode(table, code);
    // An unknown code gives an empty text, not an error.
    return row ? row->text : std::string();
}

int CodeAt(const std::vector<TypeRow>& table, int position, int fallback) {
    // Positions are 1-based; 0, a negative position or one past the end gives `fallback`, which
    // differs per table (0, 255 or -1).
    if (position < 1 || position > static_cast<int>(table.size())) return fallback;
    return table[static_cast<std::size_t>(position - 1)].code;
}

int PositionOf(const std::vector<TypeRow>& table, int code) {
    // The 1-based position of the first row with the code, 0 when none matches, so 0 never names a
    // row.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].code == code) return static_cast<int>(i) + 1;
    return 0;
}

const std::vector<std::string>& UserTypeShortNames() {
    // Built in kUserTypes order like UserTypeTable, which lets a position from one index the
    // other.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const RawUserRow& r : kUserTypes) v.push_back(Cp1251FromUtf8(r.shortName));
        return v;
    }();
    return names;
}

} // namespace

std::string TypeName(const std::string& text) {
    // Splits at the first "|": a text without one is returned whole, and TypeDescription does the
    // same.
    const std::size_t bar = text.find('|');
    return bar == std::string::npos ? text : text.substr(0, bar);
}

std::string TypeDescription(const std::string& text) {
    const std::size_t bar = text.find('|');
    // Everything after the first "|", which keeps any later "|" and the CR line breaks of the
    // description.
    return bar == std::string::npos ? text : text.substr(bar + 1);
}

// --- zones ---

const std::vector<TypeRow>& ZoneTypeTable() {
    // Zone rows are not in code order: code 7 comes first, so ZoneTypeCode(1) is 7,
    // ZoneTypeCode(2) is 1 and ZoneTypePosition(1) is 2.
    static const std::vector<TypeRow> table = Build(kZoneTypes);
    return table;
}
std::string ZoneTypeText(int code) { return TextOf(ZoneTypeTable(), code); }
// An out-of-range position gives 0, which is not a code in the zone table, so ZoneTypeText(0) is
// empty.
int ZoneTypeCode(int position) { return CodeAt(ZoneTypeTable(), position, 0); }
int ZoneTypePosition(int code) { return PositionOf(ZoneTypeTable(), code); }

// --- relays ---

const std::vector<TypeRow>& ReleTypeTable() {
    static const std::vector<TypeRow> table = Build(kReleTypes);
    return table;
}
std::string ReleTypeText(int code) { return TextOf(ReleTypeTable(), code); }
// 255 is not among the relay codes 0..10, so it never matches a row.
int ReleTypeCode(int position) { return CodeAt(ReleTypeTable(), position, 255); }
int ReleTypePosition(int code) { return PositionOf(ReleTypeTable(), code); }

// --- users ---

const std::vector<TypeRow>& UserTypeTable() {
    // Built from kUserTypes directly because its rows carry a short name that RawRow has no place
    // for; only code and text go into this table.
    static const std::vector<TypeRow> table = [] {
        std::vector<TypeRow> v;
        for (const RawUserRow& r : kUserTypes) v.push_back({r.code, Cp1251FromUtf8(r.text)});
        return v;
    }();
    return table;
}
// Text by code as for the other tables; codes outside 0..2 give an empty text.
std::string UserTypeText(int code) { return TextOf(UserTypeTable(), code); }
// User codes 0, 1 and 2 sit at positions 1, 2 and 3; any other position gives 255.
int UserTypeCode(int position) { return CodeAt(UserTypeTable(), position, 255); }
int UserTypePosition(int code) { return PositionOf(UserTypeTable(), code); }
std::string UserTypeShortName(int code) {
    // Position 0 means an unknown code and gives an empty name; any other position indexes the
    // short-name list built in the same row order.
    const int position = UserTypePosition(code);
    return position == 0 ? std::string() : UserTypeShortNames()[static_cast<std::size_t>(position - 1)];
}

// --- SMS modes ---

const std::vector<TypeRow>& SmsModeTable() {
    // SMS rows are not all in code order: code 8 sits at position 5 and code 4 at position 6, so
    // SmsModePosition(4) is 6.
    static const std::vector<TypeRow> table = Build(kSmsModes);
    return table;
}
std::string SmsModeText(int code) { return TextOf(SmsModeTable(), code); }
// The fallback 0 is also the code of the first SMS row, so an out-of-range position yields the
// same code as position 1.
int SmsModeCode(int position) { return CodeAt(SmsModeTable(), position, 0); }
int SmsModePosition(int code) { return PositionOf(SmsModeTable(), code); }

// --- call modes ---

const std::vector<TypeRow>& CallModeTable() {
    // Call modes 0, 1 and 2 in order, so a mode's position is its code plus one.
    static const std::vector<TypeRow> table = Build(kCallModes);
    return table;
}
std::string CallModeText(int code) { return TextOf(CallModeTable(), code); }
// -1 matches no call-mode row; it is also the value CallPhoneModeCode returns when no row is
// found.
int CallModeCode(int position) { return CodeAt(CallModeTable(), position, -1); }
int CallModePosition(int code) { return PositionOf(CallModeTable(), code); }

// --- CSD protocols ---

const std::vector<TypeRow>& CsdProtocolTable() {
    // Codes 0..4 run in order here, so a protocol's position is its code plus one.
    static const std::vector<TypeRow> table = Build(kCsdProtocols);
    return table;
}
std::string CsdProtocolText(int code) { return TextOf(CsdProtocolTable(), code); }
// -1 for a position outside 1..5.
int CsdProtocolCode(int position) { return CodeAt(CsdProtocolTable(), position, -1); }
int CsdProtocolPosition(int code) { return PositionOf(CsdProtocolTable(), code); }

const std::vector<std::string>& CsdProtocolListItems() {
    // Converted once, like the tables; the returned reference stays valid for the rest of the
    // program.
    static const std::vector<std::string> items = [] {
        std::vector<std::string> v;
        for (const char* item : kCsdProtocolListItems) v.push_back(Cp1251FromUtf8(item));
        return v;
    }();
    return items;
}

// --- call-phone modes ---

const std::vector<CallPhoneModeRow>& CallPhoneModeRows() {
    // All call-phone rows of every call mode in one list, grouped by call mode; each group lists
    // codes 0 to 7 in order.
    static const std::vector<CallPhoneModeRow> rows = [] {
        std::vector<CallPhoneModeRow> v;
        // Each row keeps its call mode so the lookups below can filter on it.
        for (const RawCallPhoneRow& r : kCallPhoneModes)
            v.push_back({r.callMode, r.code, Cp1251FromUtf8(r.text)});
        return v;
    }();
    return rows;
}

std::vector<TypeRow> CallPhoneModeTable(int callMode) {
    // A new vector on every call, copying the rows of one call mode in list order, so its
    // positions agree with CallPhoneModePosition and CallPhoneModeCode; an unknown call mode gives
    // an empty table.
    std::vector<TypeRow> table;
    for (const CallPhoneModeRow& row : CallPhoneModeRows())
        if (row.callMode == callMode) table.push_back({row.code, row.text});
    return table;
}

std::string CallPhoneModeText(int callMode, int code) {
    // Both the call mode and the code must match, since codes alone repeat in every group; no
    // match gives an empty text.
    for (const CallPhoneModeRow& row : CallPhoneModeRows())
        if (row.callMode == callMode && row.code == code) return row.text;
    return {};
}

int CallPhoneModeCode(int callMode, int position) {
    // `n` counts only rows of the requested call mode, so CallPhoneModeCode(1, 2) is the second
    // row of call mode 1, code 1. A position below 1 never equals n after its increment and gives
    // -1, as does one past the group.
    int n = 0;
    for (const CallPhoneModeRow& row : CallPhoneModeRows())
        if (row.callMode == callMode && ++n == position) return row.code;
    return -1;
}

int CallPhoneModePosition(int callMode, int code) {
    // The position is counted within the call mode's group from 1, so CallPhoneModePosition(2, 7)
    // is 8; it is 0 when the call mode or code is missing.
    int n = 0;
    for (const CallPhoneModeRow& row : CallPhoneModeRows()) {
        if (row.callMode != callMode) continue;
        ++n;
        if (row.code == code) return n;
    }
    return 0;
}
