// The lexer: what each mode makes of a text, push-back, comments and the end of text.
#include "Lexems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A comparable copy of one lexeme. The defaulted == compares kind, text and number, and number
// stays 0 for anything that is not a Number.
struct Lex {
    LexKind kind;
    std::string text;
    int32_t number = 0;
    bool operator==(const Lex&) const = default;
};

// Lets gtest print lexemes when two lists differ.
std::ostream& operator<<(std::ostream& os, const Lex& l) {
    return os << "{" << int(l.kind) << ",'" << l.text << "'," << l.number << "}";
}

// Collects lexemes up to and including End. The limit ends the loop if End never comes, so a lexer
// that keeps returning lexemes cannot hang the test.
std::vector<Lex> LexAll(const std::string& text, LexMode mode, size_t limit = 50) {
    TLexPipe pipe;
    pipe.Load(text);
    std::vector<Lex> out;
    TLexema lx;
    while (out.size() < limit) {
        pipe.Next(mode, lx);
        out.push_back({lx.GetKind(), lx.GetText(), lx.GetNumber()});
        if (lx.GetKind() == LexKind::End) break;
    }
    return out;
}

// A line end carries the text "#10".
const Lex kEnd{LexKind::End, ""};
const Lex kEol{LexKind::LineEnd, "#10"};
const Lex kDot{LexKind::Dot, ""};
const Lex kDash{LexKind::Dash, ""};
const Lex kComma{LexKind::Comma, ""};
Lex Word(std::string t) { return {LexKind::Word, std::move(t)}; }
// A Number's value must equal its text read as a decimal integer.
Lex Number(std::string t) { return {LexKind::Number, t, std::stoi(t)}; }

struct LexCase {
    const char* name;
    std::string text;
    LexMode mode;
    std::vector<Lex> expected;
};

void PrintTo(const LexCase& c, std::ostream* os) { *os << c.name; }

class LexemsTest : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexemsTest, Lexes) { EXPECT_EQ(LexAll(GetParam().text, GetParam().mode), GetParam().expected); }

// In Normal mode, six or more digits form a Word (so do 5000 nines), and "12ab" splits into a
// Number and a Word. A bare LF after a number gives no LineEnd, but CR LF does. ';' starts a
// comment up to a line end, '$' or the end of text. NUL ends the text. Text mode splits only at
// dots, ';' and line ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, LexemsTest,
    ::testing::Values(
        LexCase{"CommandWithComment",
                "cm-1.15   ; comment\r\n",
                LexMode::Normal,
                {Word("cm"), kDash, Number("1"), kDot, Number("15"), kEol, kEnd}},
        LexCase{"CrLfAfterNumber",
                "ca-3\r\nxo-90\r\n",
                LexMode::Normal,
                {Word("ca"), kDash, Number("3"), kEol, Word("xo"), kDash, Number("90"), kEol, kEnd}},
        LexCase{"BareLfAfterNumberIsConsumed",
                "ca-3\nxo",
                LexMode::Normal,
                {Word("ca"), kDash, Number("3"), Word("xo"), kEnd}},
        LexCase{"SixDigitsAreAWord", "123456 12345", LexMode::Normal, {Word("123456"), Number("12345"), kEnd}},
        LexCase{"ThousandsOfDigits", std::string(5000, '9'), LexMode::Normal, {Word(std::string(5000, '9')), kEnd}},
        LexCase{"NumberThenWord", "12ab", LexMode::Normal, {Number("12"), Word("ab"), kEnd}},
        LexCase{"TextMode",
                "Config K2MX soft v.3.0",
                LexMode::Text,
                {Word("Config K2MX soft v"), kDot, Word("3"), kDot, Word("0"), kEnd}},
        LexCase{"TextModeKeepsCommasAndDashes", " a,b-c;x\r\n", LexMode::Text, {Word(" a,b-c"), kEol, kEnd}},
        LexCase{"NormalModeSplits",
                "a,b-c d",
                LexMode::Normal,
                {Word("a"), kComma, Word("b"), kDash, Word("c"), Word("d"), kEnd}},
        LexCase{"DollarSeparatesAndEndsComments", "a$b;c$d", LexMode::Normal, {Word("a"), Word("b"), Word("d"), kEnd}},
        LexCase{"TabIsPartOfAWord", "a\tb c", LexMode::Normal, {Word("a\tb"), Word("c"), kEnd}},
        LexCase{"HighBytesAreWordCharacters",
                "\xC0\xFF\x98-1",
                LexMode::Normal,
                {Word("\xC0\xFF\x98"), kDash, Number("1"), kEnd}},
        LexCase{"CommentEndsTheText", "a;never ends", LexMode::Normal, {Word("a"), kEnd}},
        LexCase{"NulBetweenLexemesEndsTheText", std::string("a \0 b", 5), LexMode::Normal, {Word("a"), kEnd}},
        LexCase{"LoneCr", "a\rb", LexMode::Normal, {Word("a"), Word("b"), kEnd}},
        LexCase{"EmptyText", "", LexMode::Normal, {kEnd}}),
    [](const auto& info) { return info.param.name; });

// After Unget, the next call returns the same "ab" Word even in Text mode. The next call gives
// "cd" without a leading blank. After the text is used up, every further call keeps returning End.
TEST(Lexems, PushBackReturnsTheSameLexemeInAnyMode) {
    TLexPipe pipe;
    pipe.Load("ab cd");
    TLexema lx;
    pipe.Next(LexMode::Normal, lx);
    EXPECT_EQ(lx.GetText(), "ab");
    pipe.Unget();
    pipe.Next(LexMode::Text, lx);
    EXPECT_EQ(lx.GetKind(), LexKind::Word);
    EXPECT_EQ(lx.GetText(), "ab");
    pipe.Next(LexMode::Text, lx); // the blank that ended "ab" was consumed with it
    EXPECT_EQ(lx.GetText(), "cd");
    for (int i = 0; i < 3; ++i) {
        pipe.Next(LexMode::Normal, lx);
        EXPECT_EQ(lx.GetKind(), LexKind::End);
    }
}

// NextChar gives 0 before Load and at the end of text, and a high byte comes back as a value from
// 0 to 255 (0xE9), not a negative one. UngetChar at position 0 leaves the position at 0. After the
// end-of-text read the position is 3, and one UngetChar then gives 'z' again.
TEST(Lexems, CharacterSource) {
    TLitPipe source;
    EXPECT_EQ(source.NextChar(), 0);
    source.UngetChar();
    EXPECT_EQ(source.Position(), 0);
    source.Load("\xE9z");
    EXPECT_EQ(source.NextChar(), 0xE9);
    EXPECT_EQ(source.NextChar(), 'z');
    EXPECT_EQ(source.NextChar(), 0);
    EXPECT_EQ(source.Position(), 3);
    source.UngetChar();
    EXPECT_EQ(source.NextChar(), 'z');
}

} // namespace
