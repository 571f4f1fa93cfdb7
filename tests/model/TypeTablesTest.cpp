/*
 * Checks the type tables against the codes, texts and look-ups the program relies on. A
 * parameterised suite runs each of the six plain tables through the same position-to-code,
 * code-to-position and code-to-text look-ups, including what each returns outside the table.
 * Separate tests cover the call-phone modes, which hold eight rows per call mode, and the split of
 * a row's text at its first bar into name and description. AllTexts gathers every text the tables
 * hold, so the encoding and byte checks reach each of them, with a label that names the failing
 * row.
 */
#include "TypeTables.h"

#include "Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Writes the expected texts as UTF-8 literals and compares them in the tables' own Windows-1251
// bytes.
std::string Cp(const char* utf8) { return Cp1251FromUtf8(utf8); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every text the tables hold, labelled for failure messages.
struct LabelledText {
    // Table name and code, for example "zone 7", or "phone 1/3" for call mode 1, code 3.
    std::string label;
    std::string text;
};

// Gathers the six tables, all 24 call-phone rows, the three user short names and the CSD list
// items; the byte and encoding tests loop over this list.
std::vector<LabelledText> AllTexts() {
    std::vector<LabelledText> all;
    auto add = [&all](const char* table, const std::vector<TypeRow>& rows) {
        for (const TypeRow& row : rows) all.push_back({std::string(table) + " " + std::to_string(row.code), row.text});
    };
    add("zone", ZoneTypeTable());
    add("relay", ReleTypeTable());
    add("user", UserTypeTable());
    add("sms", SmsModeTable());
    add("call", CallModeTable());
    add("csd", CsdProtocolTable());
    // Labels take the form "phone <call mode>/<code>", which the Latin-letter test matches
    // exactly.
    for (const CallPhoneModeRow& row : CallPhoneModeRows())
        all.push_back({"phone " + std::to_string(row.callMode) + "/" + std::to_string(row.code), row.text});
    for (int code = 0; code <= 2; ++code) all.push_back({"user short " + std::to_string(code), UserTypeShortName(code)});
    for (const std::string& item : CsdProtocolListItems()) all.push_back({"csd item", item});
    return all;
}

// --- the six plain tables: order of codes, look-ups and their fallbacks ---

struct TableCase {
    // Shown in failure messages and used as the test name suffix.
    const char* name;
    const std::vector<TypeRow>& (*table)();
    std::string (*text)(int);
    int (*code)(int);
    int (*position)(int);
    // The code at list position i+1, so list position 1 of the zone table is code 7, not code 1.
    std::vector<int> codes; // in list order
    // What the position-to-code look-up returns for any position outside 1..size; this differs per
    // table (0, 255 or -1).
    int fallback;           // position -> code outside the table
    // Codes that must give an empty text and position 0.
    std::vector<int> absent;
};

// Lets gtest print the case by its name instead of dumping the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class TypeTableLookups : public testing::TestWithParam<TableCase> {};

// For each row the three look-ups must agree in both directions, e.g. zone position 3 gives code
// 16 and code 16 gives position 3.
TEST_P(TypeTableLookups, CodesInListOrderAndLookUpsAgree) {
    const TableCase& c = GetParam();
    const std::vector<TypeRow>& table = c.table();
    ASSERT_EQ(table.size(), c.codes.size());
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
        // Positions are 1-based, so they are one ahead of the vector index.
        const int position = static_cast<int>(i) + 1;
        SCOPED_TRACE(position);
        EXPECT_EQ(table[i].code, c.codes[i]);
        EXPECT_EQ(c.code(position), c.codes[i]);
        EXPECT_EQ(c.position(c.codes[i]), position);
        EXPECT_EQ(c.text(c.codes[i]), table[i].text);
        EXPECT_FALSE(table[i].text.empty());
    }
}

// Position 0, negative positions and positions past the end all give the table's fallback code.
TEST_P(TypeTableLookups, FallbacksOutsideTheTable) {
    const TableCase& c = GetParam();
    const int size = static_cast<int>(c.codes.size());
    // The zone and SMS fallback is 0, yet 0 is no zone code: the zone case lists 0 as absent.
    for (int position : {0, -1, size + 1, 1000}) EXPECT_EQ(c.code(position), c.fallback) << "position " << position;
    for (int code : c.absent) {
        EXPECT_EQ(c.text(code), "") << "code " << code;
        EXPECT_EQ(c.position(code), 0) << "code " << code;
    }
}

// The last argument names each instance after TableCase::name.
INSTANTIATE_TEST_SUITE_P(
    TypeTables, TypeTableLookups,
    testing::Values(
        TableCase{"Zone", ZoneTypeTable, ZoneTypeText, ZoneTypeCode, ZoneTypePosition,
                  {7, 1, 16, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15}, 0, {0, 13, 17, -1, 255}},
        TableCase{"Rele", ReleTypeTable, ReleTypeText, ReleTypeCode, ReleTypePosition,
                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 255, {11, 255, -1}},
        TableCase{"User", UserTypeTable, UserTypeText, UserTypeCode, UserTypePosition, {0, 1, 2}, 255, {3, 255, -1}},
        TableCase{"Sms", SmsModeTable, SmsModeText, SmsModeCode, SmsModePosition, {0, 1, 2, 3, 8, 4}, 0,
                  {5, 6, 7, 9, -1}},
        TableCase{"CallMode", CallModeTable, CallModeText, CallModeCode, CallModePosition, {0, 1, 2}, -1, {3, 7, -1}},
        TableCase{"CsdProtocol", CsdProtocolTable, CsdProtocolText, CsdProtocolCode, CsdProtocolPosition,
                  {0, 1, 2, 3, 4}, -1, {5, 9, -1}}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// --- call-phone modes: eight rows per call mode ---

TEST(TypeTables, CallPhoneModesHaveCodesZeroToSevenPerCallMode) {
    // Three call modes times eight codes each.
    EXPECT_EQ(CallPhoneModeRows().size(), 24u);
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        // Held by value, unlike the plain tables, which are returned by reference.
        const std::vector<TypeRow> table = CallPhoneModeTable(mode);
        ASSERT_EQ(table.size(), 8u);
        for (int position = 1; position <= 8; ++position) {
            EXPECT_EQ(table[static_cast<std::size_t>(position - 1)].code, position - 1);
            // As in the plain tables, positions run 1..8 and map to codes 0..7.
            EXPECT_EQ(CallPhoneModeCode(mode, position), position - 1);
            EXPECT_EQ(CallPhoneModePosition(mode, position - 1), position);
            EXPECT_EQ(CallPhoneModeText(mode, position - 1), table[static_cast<std::size_t>(position - 1)].text);
        }
        EXPECT_EQ(CallPhoneModeCode(mode, 0), -1);
        EXPECT_EQ(CallPhoneModeCode(mode, 9), -1);
        // 24 is the size of the combined row list, but the per-mode look-up still treats it as out
        // of range.
        EXPECT_EQ(CallPhoneModeCode(mode, 24), -1);
        EXPECT_EQ(CallPhoneModeText(mode, 8), "");
        EXPECT_EQ(CallPhoneModePosition(mode, 8), 0);
    }
}

TEST(TypeTables, CallPhoneModesOfAnUnknownCallModeAreEmpty) {
    // Only call modes 0..2 have rows; every other mode gives an empty table, an empty text, code
    // -1 and position 0.
    for (int mode : {-1, 3, 7}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(CallPhoneModeTable(mode).empty());
        EXPECT_EQ(CallPhoneModeText(mode, 1), "");
        EXPECT_EQ(CallPhoneModeCode(mode, 1), -1);
        EXPECT_EQ(CallPhoneModePosition(mode, 1), 0);
    }
}

TEST(TypeTables, TheMeaningOfAPhoneModeDependsOnTheCallMode) {
    // The same code 1 has a different text under call modes 0 and 2.
    EXPECT_NE(CallPhoneModeText(0, 1), CallPhoneModeText(2, 1));
    EXPECT_EQ(TypeName(CallPhoneModeText(2, 1)), Cp("ТРЕВОЖНЫЕ (дозвон без соединения: ГОЛОС)"));
    // The voice-only modes read the same in every call mode.
    for (int code = 5; code <= 7; ++code) {
        EXPECT_EQ(CallPhoneModeText(0, code), CallPhoneModeText(1, code));
        EXPECT_EQ(CallPhoneModeText(0, code), CallPhoneModeText(2, code));
    }
}

// --- name and description ---

TEST(TypeTables, NameAndDescriptionSplitAtTheFirstBar) {
    struct Case {
        const char* text;
        const char* name;
        const char* description;
    };
    // The split happens at the first bar only. A text without a bar gives the whole text as both
    // name and description, and a bar at either end leaves that side empty.
    for (const Case& c : {Case{"name|description", "name", "description"}, Case{"plain", "plain", "plain"},
                          Case{"", "", ""}, Case{"a|b|c", "a", "b|c"}, Case{"|b", "", "b"}, Case{"a|", "a", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypeName(c.text), c.name);
        EXPECT_EQ(TypeDescription(c.text), c.description);
    }
}

// Counts the bars in each row: the four described tables have exactly one, the call and CSD tables
// have none, and phone rows have one except code 0.
TEST(TypeTables, EveryRowHasTheExpectedBars) {
    auto bars = [](const std::string& t) { return std::count(t.begin(), t.end(), '|'); };
    for (auto* table : {&ZoneTypeTable, &ReleTypeTable, &UserTypeTable, &SmsModeTable})
        for (const TypeRow& row : (*table)()) {
            SCOPED_TRACE(Utf8FromCp1251(row.text));
            EXPECT_EQ(bars(row.text), 1);
            EXPECT_FALSE(TypeName(row.text).empty());
            EXPECT_FALSE(TypeDescription(row.text).empty());
            // Carriage returns may only appear in the description, so a name stays on one line.
            EXPECT_EQ(TypeName(row.text).find('\r'), std::string::npos);
        }
    for (auto* table : {&CallModeTable, &CsdProtocolTable})
        for (const TypeRow& row : (*table)()) EXPECT_EQ(bars(row.text), 0);
    for (const CallPhoneModeRow& row : CallPhoneModeRows()) {
        SCOPED_TRACE(Utf8FromCp1251(row.text));
        EXPECT_EQ(bars(row.text), row.code == 0 ? 0 : 1);
    }
}

// Code 0 has no bar, so its name and its description are both the whole text.
TEST(TypeTables, UnusedPhoneModeIsABareName) {
    for (int mode = 0; mode <= 2; ++mode) {
        const std::string text = CallPhoneModeText(mode, 0);
        EXPECT_EQ(text, Cp("НЕ ИСПОЛЬЗУЕТСЯ"));
        EXPECT_EQ(TypeName(text), text);
        EXPECT_EQ(TypeDescription(text), text);
    }
}

// --- byte-exact spot checks ---

TEST(TypeTables, LatinCOnlyInTheThreeConnectedCallNames) {
    // The Latin c stands between spaces in these three names.
    const std::string latin = Cp("дозвон") + " c " + Cp("соединением"); // c = 0x63
    for (int code : {1, 3, 4}) EXPECT_TRUE(Contains(TypeName(CallPhoneModeText(0, code)), latin)) << code;
    // Code 2 has the Cyrillic letter (0xF1) and the word as it stands.
    EXPECT_TRUE(Contains(TypeName(CallPhoneModeText(0, 2)), Cp("дозвон") + " \xF1 " + Cp("соедиением")));

    // Apart from "SMS", "CSD", "v." and those three letters, every letter is Cyrillic.
    for (const LabelledText& t : AllTexts()) {
        // A copy, so the words can be stripped before the remaining letters are counted.
        std::string rest = t.text;
        // These Latin words are allowed anywhere and are removed before the count.
        for (const std::string word : {"SMS", "CSD", "v."}) {
            std::size_t at = 0;
            while ((at = rest.find(word)) != std::string::npos) rest.erase(at, word.size());
        }
        // The cast keeps bytes at or above 0x80 non-negative for isalpha. In the default "C"
        // locale those bytes are not letters, so only ASCII letters are counted.
        const auto latinLetters = std::count_if(rest.begin(), rest.end(), [](char ch) {
            return std::isalpha(static_cast<unsigned char>(ch)) != 0;
        });
        // Only these three rows may keep one Latin letter after the stripping.
        const bool connected = t.label == "phone 0/1" || t.label == "phone 0/3" || t.label == "phone 0/4";
        EXPECT_EQ(latinLetters, connected ? 1 : 0) << t.label;
    }
}

TEST(TypeTables, LineBreaksAreCarriageReturnBytes) {
    auto crs = [](const std::string& t) { return std::count(t.begin(), t.end(), '\r'); };
    // A zone description's line breaks are counted exactly, so adding or losing a break fails.
    EXPECT_EQ(crs(ZoneTypeText(1)), 5);
    EXPECT_EQ(crs(ZoneTypeText(5)), 7);
    EXPECT_EQ(crs(ZoneTypeText(7)), 0);
    EXPECT_EQ(crs(ReleTypeText(3)), 4);
    EXPECT_EQ(crs(SmsModeText(1)), 1);
    // A continuation line keeps its three leading spaces after the break.
    EXPECT_TRUE(Contains(ZoneTypeText(1), Cp(",\r   то раздел берется на охрану")));
    for (const LabelledText& t : AllTexts()) {
        // A backslash would mean an escape sequence was kept literally instead of turned into its
        // byte.
        EXPECT_FALSE(Contains(t.text, "\\")) << t.label; // no escape left unresolved
        for (char ch : t.text)
            EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 || ch == '\r') << t.label;
    }
}

TEST(TypeTables, TextsKeepTheirExactSpelling) {
    // The whole SMS text is pinned byte for byte, including the double space before the bracket.
    EXPECT_EQ(SmsModeText(2), Cp("ТРЕВОЖНЫЕ+СЛУЖЕБНЫЕ|Передается сообщение при возникновении тревожных,\r"
                                 "а также служебных  событий (ЗАПУСК, ОБУЧЕНИЕ, ПАТРУЛЬ и т.п.)"));
    EXPECT_TRUE(Contains(ReleTypeText(1), Cp("При нарушеннии охранного шлейфа")));
    EXPECT_TRUE(Contains(ReleTypeText(1), "\xC2\xD1\xA8")); // ВСЁ with Ё = 0xA8
    EXPECT_TRUE(Contains(ReleTypeText(4), Cp("ЗАДАННОЕ ВРЕМЯ")));
    // Codes 4 and 5 differ in spelling, and each is pinned as it stands.
    EXPECT_TRUE(Contains(ReleTypeText(5), Cp("ЗАДАНОЕ ВРЕМЯ")));
    // The same spelling is pinned for code 2 in all three call modes.
    for (int mode = 0; mode <= 2; ++mode) EXPECT_TRUE(Contains(CallPhoneModeText(mode, 2), Cp("восстановлнение")));
    // The bracket of call mode 1, code 1 closes in the description, not in the name.
    EXPECT_EQ(TypeName(CallPhoneModeText(1, 1)), Cp("ТРЕВОЖНЫЕ (сначала - ГОЛОС, затем CSD"));
    EXPECT_EQ(TypeDescription(CallPhoneModeText(1, 1)),
              Cp("передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР))"));
    // The description keeps its leading dash and embedded quotes.
    EXPECT_EQ(TypeDescription(ZoneTypeText(14)), Cp("- при нарушении шлейфа формируется сообщение \"ПАТРУЛЬ\""));
}

TEST(TypeTables, NamesShownInGridsAndReport) {
    EXPECT_EQ(TypeName(ZoneTypeText(16)), Cp("охранный с фиксированной задержкой"));
    EXPECT_EQ(TypeName(ReleTypeText(0)), Cp("управление SMS"));
    EXPECT_EQ(TypeName(SmsModeText(8)), Cp("НИЗКИЙ БАЛАНС"));
    EXPECT_EQ(CallModeText(0), Cp("Звонок с соединением при событии"));
    EXPECT_EQ(CsdProtocolText(0), Cp("Автоопределение"));
    EXPECT_EQ(TypeName(UserTypeText(0)), Cp("Постановка/Снятие"));
}

TEST(TypeTables, UserTypeShortNames) {
    EXPECT_EQ(UserTypeShortName(0), Cp("Управление"));
    EXPECT_EQ(UserTypeShortName(1), Cp("Принуждение"));
    EXPECT_EQ(UserTypeShortName(2), Cp("Патруль"));
    // Codes outside 0..2 give an empty short name.
    for (int code : {3, 255, -1}) EXPECT_EQ(UserTypeShortName(code), "") << code;
}

TEST(TypeTables, ProtocolListItemsAreShortOnlyForAutoDetection) {
    const std::vector<std::string>& items = CsdProtocolListItems();
    // Five items, one per CSD protocol code.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], Cp("Автоопр."));
    // Items 1..4 are the full protocol texts; only item 0 is an abbreviation.
    for (int code = 1; code <= 4; ++code) EXPECT_EQ(items[static_cast<std::size_t>(code)], CsdProtocolText(code));
}

// --- encoding ---

TEST(TypeTables, EveryTextIsCleanWindows1251) {
    for (const LabelledText& t : AllTexts()) {
        // No table holds an empty text.
        EXPECT_FALSE(t.text.empty()) << t.label;
        EXPECT_EQ(t.text.find('?'), std::string::npos) << t.label; // a character the code page lacks
        // Converting to UTF-8 and back must give the same bytes, so each byte maps to one
        // character of the code page.
        EXPECT_EQ(Cp1251FromUtf8(Utf8FromCp1251(t.text)), t.text) << t.label;
    }
}

} // namespace
