// The lexer: what each mode makes of a text, push-back, comments and the end of text.
#include "Lexems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Lex {
    uint8_t kind;
    std::string text;
    int32_t number = 0;
    bool operator==(const Lex&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Lex& l) {
    return os << "{" << int(l.kind) << ",'" << l.text << "'," << l.number << "}";
}

std::vector<Lex> LexAll(const std::string& text, uint8_t mode, size_t limit = 50) {
    TLexPipe pipe;
    pipe.Load(text);
    std::vector<Lex> out;
    TLexema lx;
    while (out.size() < limit) {
        pipe.Next(mode, lx);
        out.push_back({lx.GetKind(), lx.GetText(), lx.GetNumber()});
        if (lx.GetKind() == LexEnd) break;
    }
    return out;
}

const Lex kEnd{LexEnd, ""};
const Lex kEol{LexLineEnd, "#10"};
const Lex kDot{LexDot, ""};
const Lex kDash{LexDash, ""};
const Lex kComma{LexComma, ""};
Lex Word(std::string t) { return {LexWord, std::move(t)}; }
Lex Number(std::string t) { return {LexNumber, t, std::stoi(t)}; }

struct LexCase {
    const char* name;
    std::string text;
    uint8_t mode;
    std::vector<Lex> expected;
};

void PrintTo(const LexCase& c, std::ostream* os) { *os << c.name; }

class LexemsTest : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexemsTest, Lexes) { EXPECT_EQ(LexAll(GetParam().text, GetParam().mode), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, LexemsTest,
    ::testing::Values(
        LexCase{"CommandWithComment",
                "cm-1.15   ; comment\r\n",
                0,
                {Word("cm"), kDash, Number("1"), kDot, Number("15"), kEol, kEnd}},
        LexCase{"CrLfAfterNumber",
                "ca-3\r\nxo-90\r\n",
                0,
                {Word("ca"), kDash, Number("3"), kEol, Word("xo"), kDash, Number("90"), kEol, kEnd}},
        LexCase{"BareLfAfterNumberIsConsumed", "ca-3\nxo", 0, {Word("ca"), kDash, Number("3"), Word("xo"), kEnd}},
        LexCase{"SixDigitsAreAWord", "123456 12345", 0, {Word("123456"), Number("12345"), kEnd}},
        LexCase{"ThousandsOfDigits", std::string(5000, '9'), 0, {Word(std::string(5000, '9')), kEnd}},
        LexCase{"NumberThenWord", "12ab", 0, {Number("12"), Word("ab"), kEnd}},
        LexCase{"TextMode",
                "Config K2MX soft v.3.0",
                kTextMode,
                {Word("Config K2MX soft v"), kDot, Word("3"), kDot, Word("0"), kEnd}},
        LexCase{"TextModeKeepsCommasAndDashes", " a,b-c;x\r\n", kTextMode, {Word(" a,b-c"), kEol, kEnd}},
        LexCase{"NormalModeSplits", "a,b-c d", 0, {Word("a"), kComma, Word("b"), kDash, Word("c"), Word("d"), kEnd}},
        LexCase{"DollarSeparatesAndEndsComments", "a$b;c$d", 0, {Word("a"), Word("b"), Word("d"), kEnd}},
        LexCase{"TabIsPartOfAWord", "a\tb c", 0, {Word("a\tb"), Word("c"), kEnd}},
        LexCase{"HighBytesAreWordCharacters", "\xC0\xFF\x98-1", 0, {Word("\xC0\xFF\x98"), kDash, Number("1"), kEnd}},
        LexCase{"CommentEndsTheText", "a;never ends", 0, {Word("a"), kEnd}},
        LexCase{"NulBetweenLexemesEndsTheText", std::string("a \0 b", 5), 0, {Word("a"), kEnd}},
        LexCase{"LoneCr", "a\rb", 0, {Word("a"), Word("b"), kEnd}}, LexCase{"EmptyText", "", 0, {kEnd}}),
    [](const auto& info) { return info.param.name; });

TEST(Lexems, PushBackReturnsTheSameLexemeInAnyMode) {
    TLexPipe pipe;
    pipe.Load("ab cd");
    TLexema lx;
    pipe.Next(0, lx);
    EXPECT_EQ(lx.GetText(), "ab");
    pipe.Unget();
    pipe.Next(kTextMode, lx);
    EXPECT_EQ(lx.GetKind(), LexWord);
    EXPECT_EQ(lx.GetText(), "ab");
    pipe.Next(kTextMode, lx); // the blank that ended "ab" was consumed with it
    EXPECT_EQ(lx.GetText(), "cd");
    for (int i = 0; i < 3; ++i) {
        pipe.Next(0, lx);
        EXPECT_EQ(lx.GetKind(), LexEnd);
    }
}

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
