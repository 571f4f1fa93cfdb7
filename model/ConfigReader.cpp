/*
 * Reads configuration text into a configuration, one lexer token at a time. ParseCommands collects
 * the tokens before the first command into a header. For each word FindCodeRow matches to a table
 * row, it takes the index digits after the code and clears the shared scratch command. A
 * LineParser then reads that row's parameters, and the result is normalised and copied into the
 * configuration's instance. A line whose index or parameters do not fit is dropped, and its other
 * tokens are skipped unless one is a code word. ReadConfigText resets the defaults before parsing
 * and completes the file keys afterwards.
 */
#include "ConfigReader.h"

#include "TextRoutines.h"

#include <array>
#include <vector>

namespace {

// Length a stored key code is zero-padded to, or filled with stars to.
constexpr size_t kUserCodeLength = 12;

// Only ASCII letters change case; Windows-1251 Cyrillic bytes pass unchanged, so code matching
// ignores case for Latin letters only.
char LowerLatin(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
char UpperLatin(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Rows with a code, grouped by the lower-cased first letter of their code, in table order.
struct CodeIndex {
    // One bucket per byte value. Rows are appended in ascending order, so FindCodeRow tries lower
    // rows first and returns the lowest match.
    std::array<std::vector<int>, 256> rows;
    CodeIndex() {
        for (int g = 0; g < kGroupCount; ++g)
            if (const auto code = CommandDescriptor(g).code; !code.empty())
                rows[static_cast<unsigned char>(LowerLatin(code[0]))].push_back(g);
    }
};

// The first row whose code, compared without Latin case, starts the word and is followed by nothing or a digit.
int FindCodeRow(const std::string& word) {
    // Built once, on the first call, as a function-local static.
    static const CodeIndex index;
    if (word.empty()) return -1;
    // Only rows whose code starts with the word's lower-cased first letter are tried, so the first
    // character already matches and the loop below starts at 1.
    for (int g : index.rows[static_cast<unsigned char>(LowerLatin(word[0]))]) {
        const std::string_view code = CommandDescriptor(g).code;
        // A word shorter than the code cannot hold it.
        if (word.size() < code.size()) continue;
        bool prefix = true;
        for (size_t i = 1; i < code.size() && prefix; ++i) prefix = LowerLatin(word[i]) == LowerLatin(code[i]);
        if (!prefix) continue;
        // With code "ua", "UA05" and "ua" match, but "uab" does not, because the character after
        // the code must be a digit or nothing. A shorter code is therefore not taken for a longer
        // word that merely begins with it.
        if (word.size() == code.size() || IsDigit(word[code.size()])) return g;
    }
    return -1;
}

std::string LowerLatinText(const std::string& text) {
    std::string out(text);
    for (char& c : out) c = LowerLatin(c);
    return out;
}

// Index digits after the code, compared as a number of any length; -1 when absent, not digits or too large.
long long ParseIndex(std::string_view digits) {
    // The digits follow the code in the word, so an empty view means the word is the code alone,
    // with no index.
    if (digits.empty()) return -1;
    long long value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return -1;
        // "007" gives 7 and "12a" gives -1.
        value = value * 10 + (c - '0');
        // The cap also ends the loop before a long digit string could overflow long long.
        if (value > 1'000'000) return 1'000'000; // beyond every row's range
    }
    return value;
}

// The scratch command is shared by every line, so a line that sets fewer parameters must not
// inherit the previous line's values.
void ClearScratch(T_Command& scratch) {
    scratch.SetNum(1, 0);
    scratch.SetNum(2, 0);
    scratch.SetStr(1, {});
    scratch.SetStr(2, {});
    for (int i = 1; i <= 5; ++i) scratch.SetItem(i, 0);
    scratch.SetListCount(0);
}

// One command line after its code; the lexer sits right after the code word.
class LineParser {
public:
    // Holds references only: the lexer, scratch and row must outlive the parser.
    LineParser(TLexPipe& lexer, T_Command& scratch, const TCommandDescriptor& row)
        : lexer_(lexer), scratch_(scratch), row_(row) {}

    // The second parameter is read only when the first succeeded, from where the first left the
    // lexer.
    bool Parse() {
        if (!ParameterOne()) return false;
        return ParameterTwo();
    }

private:
    // Returns the single member token, so each call overwrites the token a previous call returned.
    // A caller must finish with one token before asking for the next.
    TLexema& Next(LexMode mode) {
        lexer_.Next(mode, lx_);
        return lx_;
    }

    // Consumes a dash; any other token is pushed back for the caller.
    bool Dash() {
        if (Next(LexMode::Normal).GetKind() == LexKind::Dash) return true;
        lexer_.Unget();
        return false;
    }

    bool ParameterOne() {
        switch (row_.kind1) {
        case ParamKind::Number:
            return NumberOne();
        case ParamKind::Text:
            return TextOne();
        case ParamKind::List:
            return ListOne();
        default:
            return WordOne(); // word, and rows without a first parameter
        }
    }

    // A "-" is required. A number is stored; a line end stores 0. A dot or comma also stores 0 and
    // is pushed back so that the second parameter can still be read. For example, "-.5" leaves 0
    // in slot 1 and ".5" for NumberTwo.
    bool NumberOne() {
        if (!Dash()) return false;
        const auto& lx = Next(LexMode::Normal);
        switch (lx.GetKind()) {
        case LexKind::Number:
            scratch_.SetNum(1, lx.GetNumber());
            return true;
        case LexKind::LineEnd:
            scratch_.SetNum(1, 0);
            return true;
        case LexKind::Dot:
        case LexKind::Comma:
            scratch_.SetNum(1, 0);
            lexer_.Unget();
            return true;
        default:
            lexer_.Unget();
            return false;
        }
    }

    // The word is read in text mode and trimmed. A dot gives an empty value and is pushed back for
    // the second parameter.
    bool WordOne() {
        if (!Dash()) return false;
        const auto& lx = Next(LexMode::Text);
        switch (lx.GetKind()) {
        case LexKind::LineEnd:
            scratch_.SetStr(1, {});
            return true;
        case LexKind::Word:
            scratch_.SetStr(1, Trim(lx.GetText()));
            return true;
        case LexKind::Dot:
            scratch_.SetStr(1, {});
            lexer_.Unget();
            return true;
        // End is pushed back so that the main loop reads it and stops.
        case LexKind::End:
            lexer_.Unget();
            return false;
        default:
            return false;
        }
    }

    // A text value is the line's words joined by its dots as they stand: in text mode a word keeps its own
    // blanks, commas and dashes, so a value written by the program reads back to the same text.
    bool TextOne() {
        std::string value;
        const auto& first = Next(LexMode::Normal);
        if (first.GetKind() == LexKind::LineEnd) {
            // A code alone on its line has an empty value; the line end must not pull the next line in.
            scratch_.SetStr(1, {});
            return true;
        }
        // Without "-" the first word or number starts the value; the blank that ended it was consumed with it
        // and comes back between it and a word that follows at once.
        bool blankAfterStart = first.GetKind() == LexKind::Word || first.GetKind() == LexKind::Number;
        // A leading "-" is only a separator and does not enter the value. For example, first token
        // "ab" followed directly by word "cd" gives "ab cd".
        if (first.GetKind() != LexKind::Dash) value = first.GetText();
        for (;;) {
            const auto& lx = Next(LexMode::Text);
            // The restored blank applies only to the token right after the first one.
            const bool blank = blankAfterStart;
            blankAfterStart = false;
            switch (lx.GetKind()) {
            case LexKind::Word:
                if (blank) value += ' ';
                value += lx.GetText();
                break;
            case LexKind::Dot:
                value += '.';
                break;
            case LexKind::LineEnd:
                scratch_.SetStr(1, Trim(value));
                return true;
            case LexKind::End:
                lexer_.Unget();
                return true; // accepted, value not stored
            // Dashes, commas and numbers are kept as their own text.
            default:
                value += lx.GetText();
                break;
            }
        }
    }

    // Reads up to five numbers separated by commas. An empty position, as in "-3,,7", keeps item 0
    // and still counts. There, 3 goes to item 1, the second comma skips item 2, and 7 goes to item
    // 3, giving a count of 3.
    bool ListOne() {
        if (!Dash()) return false;
        int position = 1;
        for (; position <= 5; ++position) {
            const auto& lx = Next(LexMode::Normal);
            if (lx.GetKind() == LexKind::Number) {
                scratch_.SetItem(position, lx.GetNumber());
                const auto& after = Next(LexMode::Normal);
                if (after.GetKind() == LexKind::Comma) continue;
                if (after.GetKind() == LexKind::Dot) {
                    lexer_.Unget();
                    break;
                }
                if (after.GetKind() == LexKind::LineEnd) {
                    lexer_.Unget();
                    scratch_.SetListCount(static_cast<uint8_t>(position));
                    // A list that ends its line succeeds only for rows without a second parameter.
                    return row_.kind2 == ParamKind::None;
                }
                return false;
            }
            if (lx.GetKind() == LexKind::Comma) continue;
            if (lx.GetKind() == LexKind::Dot) {
                lexer_.Unget();
                break;
            }
            // A line end after a comma ends the list and is consumed. For "-3,", the count is 2.
            if (lx.GetKind() == LexKind::LineEnd) break;
            return false;
        }
        // After five items the loop leaves position at 6, which is clamped to 5. The token after
        // the fifth comma is not read here.
        scratch_.SetListCount(static_cast<uint8_t>(position > 5 ? 5 : position));
        return true;
    }

    // Only number and word second parameters read anything; other kinds succeed at once.
    bool ParameterTwo() {
        if (row_.kind2 == ParamKind::Number) return NumberTwo();
        if (row_.kind2 == ParamKind::Word) return WordTwo();
        return true;
    }

    // Accepts a line end (value 0), "." followed by a number, or "." followed by a line end (value
    // 0). Anything else fails.
    bool NumberTwo() {
        const auto& lx = Next(LexMode::Normal);
        if (lx.GetKind() == LexKind::LineEnd) {
            scratch_.SetNum(2, 0);
            return true;
        }
        if (lx.GetKind() == LexKind::Dot) {
            const auto& value = Next(LexMode::Normal);
            if (value.GetKind() == LexKind::Number) {
                scratch_.SetNum(2, value.GetNumber());
                return true;
            }
            if (value.GetKind() == LexKind::LineEnd) {
                scratch_.SetNum(2, 0);
                return true;
            }
        }
        lexer_.Unget();
        return false;
    }

    bool WordTwo() {
        const auto& lx = Next(LexMode::Normal);
        if (lx.GetKind() == LexKind::LineEnd) {
            scratch_.SetStr(2, {});
            return true;
        }
        if (lx.GetKind() == LexKind::Dot) {
            const auto& value = Next(LexMode::Text);
            if (value.GetKind() == LexKind::Word) {
                scratch_.SetStr(2, Trim(value.GetText()));
                return true;
            }
            if (value.GetKind() == LexKind::LineEnd) {
                scratch_.SetStr(2, {});
                return true;
            }
        }
        lexer_.Unget();
        return false;
    }

    TLexPipe& lexer_;
    T_Command& scratch_;
    const TCommandDescriptor& row_;
    // The one token buffer that Next fills and returns.
    TLexema lx_;
};

// A negative minimum turns the range check off, so the value stays as read. With minimum 1,
// maximum 10 and default 5, a value of 12 or 0 becomes 5.
void NormaliseNumber(T_Command& command, int slot, const TCommandDescriptor& row) {
    const int32_t min = slot == 1 ? row.min1 : row.min2;
    const int32_t def = slot == 1 ? row.def1 : row.def2;
    const int32_t max = slot == 1 ? row.max1 : row.max2;
    const int32_t value = command.GetNum(slot);
    if (min >= 0 && (value < min || value > max)) command.SetNum(slot, def);
}

// The file holds a key code in reverse order of the configuration.
std::string StoredUserCode(const std::string& fileCode) {
    // Any star in the code replaces the whole code with 12 stars.
    if (fileCode.find('*') != std::string::npos) return std::string(kUserCodeLength, '*');
    std::string code = fileCode;
    if (code.size() < kUserCodeLength) code.append(kUserCodeLength - code.size(), '0');
    for (char& c : code) c = UpperLatin(c);
    // "ab12" is padded to "ab1200000000", upper-cased to "AB1200000000" and stored reversed as
    // "0000000021BA". A code longer than 12 characters keeps its length. UsersLine reverses it
    // back when writing.
    return std::string(code.rbegin(), code.rend());
}

void Normalise(T_Command& command, const TCommandDescriptor& row) {
    if (row.kind1 == ParamKind::Number) NormaliseNumber(command, 1, row);
    if (row.kind2 == ParamKind::Number) NormaliseNumber(command, 2, row);
    // A dn row whose first number is 0 keeps no second text.
    if (command.GetGroup() == G_dn && command.GetNum(1) == 0) command.SetStr(2, {});
    if (command.GetGroup() == G_ua && !command.GetStr(2).empty()) command.SetStr(2, StoredUserCode(command.GetStr(2)));
}

} // namespace

int ParseCommands(T_Command_DEVICE& config, TLexPipe& lexer, T_Command& scratch) {
    // The version is cleared first; if nothing read sets it, the header is used below.
    config.SetVersion({});
    int stored = 0;
    std::string header;
    bool headerDone = false;
    LexKind previousHeaderKind = LexKind::End;
    TLexema lx;

    for (;;) {
        lexer.Next(LexMode::Normal, lx);
        const LexKind kind = lx.GetKind();
        const int row = kind == LexKind::Word ? FindCodeRow(lx.GetText()) : -1;

        if (!headerDone) {
            switch (kind) {
            case LexKind::LineEnd:
                // A line end closes the header only once it holds something, so leading empty
                // lines are skipped.
                headerDone = !header.empty();
                break;
            case LexKind::Dot:
                header += '.';
                break;
            case LexKind::Comma:
                header += ',';
                break;
            case LexKind::Dash:
                header += '-';
                break;
            case LexKind::End:
                headerDone = true;
                break;
            default:
                // Consecutive words and numbers are joined by one blank. The line "My Device 2"
                // gives "my device 2", with Latin letters lower-cased.
                if (previousHeaderKind == LexKind::Word || previousHeaderKind == LexKind::Number) header += ' ';
                if (kind == LexKind::Number)
                    header += std::to_string(lx.GetNumber());
                else if (row >= 0)
                    headerDone = true;
                else
                    header += LowerLatinText(lx.GetText());
                break;
            }
            previousHeaderKind = kind;
        }

        if (kind == LexKind::End) break;
        if (row < 0) continue; // line ends, punctuation, numbers and unknown words
        headerDone = true;

        const TCommandDescriptor& d = CommandDescriptor(row);
        long long index = d.first;
        // A single-instance row always uses its first index.
        if (!IsSingleInstance(d)) {
            index = ParseIndex(std::string_view(lx.GetText()).substr(d.code.size()));
            // A missing, malformed or out-of-range index drops the line. With first 1 and last 50,
            // "ua05" gives index 5, which is stored at position 4 on the line after next.
            if (index < d.first || index > d.last) continue;
        }
        ClearScratch(scratch);
        scratch.SetGroup(static_cast<uint8_t>(row));
        scratch.SetIndex(static_cast<int32_t>(index));

        LineParser line(lexer, scratch, d);
        if (!line.Parse()) continue;

        Normalise(scratch, d);
        // Instance positions count from 0 at the row's first index.
        config.Instance(row, static_cast<int>(index - d.first)).Assign(scratch);
        scratch.Reset();
        ++stored;
    }

    // The header stands in for a missing version line trimmed, as the version line it is written as reads.
    header = Trim(header);
    if (header.empty()) header = "??????";
    if (config.GetVersion().empty()) config.SetVersion(header);
    return stored;
}

int ReadConfigText(T_Command_DEVICE& config, const std::string& text, const std::string& fileKey, TLexPipe& lexer,
                   T_Command& scratch) {
    // Defaults first, so anything the text does not mention keeps its default.
    config.LoadDefaults();
    lexer.Load(text);
    const int stored = ParseCommands(config, lexer, scratch);
    // If the text gave no first key, it takes the second key, or else `fileKey`. If the text gives
    // neither and `fileKey` is "K", both keys become "K". If it gives only a second key "B", the
    // first becomes "B".
    if (config.GetFileKey1().empty())
        config.SetFileKey1(!config.GetFileKey2().empty() ? config.GetFileKey2() : fileKey);
    if (config.GetFileKey2().empty() && !fileKey.empty()) config.SetFileKey2(fileKey);
    return stored;
}

int ReadConfigText(T_Command_DEVICE& config, const std::string& text, const std::string& fileKey) {
    // A fresh lexer and scratch command for each call.
    TLexPipe lexer;
    T_Command scratch;
    return ReadConfigText(config, text, fileKey, lexer, scratch);
}
