/*
 * Splits configuration text into lexemes. TLitPipe hands out bytes by a 1-based position.
 * TLexPipe::Scan classifies the first significant character and hands words and numbers to
 * ReadNumber and ReadWord, which share accumulator_ and leave the result in current_. Next copies
 * current_ to the caller or, after Unget, returns the same lexeme again without scanning. The mode
 * passed to each Next decides whether blanks, commas and dashes end a word, and "$" never becomes
 * part of a lexeme.
 */
#include "Lexems.h"

#include "TextRoutines.h"

namespace {

constexpr int kLineFeed = 10;
constexpr int kCarriageReturn = 13;
constexpr size_t kMaxNumberDigits = 5; // a sixth digit turns the number into a word

bool IsLineBreak(int c) { return c == kLineFeed || c == kCarriageReturn; }

} // namespace

void TLitPipe::Load(std::string text) {
    text_ = std::move(text);
    // Position 0 marks empty text, so NextChar returns 0 at once; otherwise reading starts at the
    // first byte, position 1.
    position_ = text_.empty() ? 0 : 1;
}

void TLexema::Clear() {
    kind_ = LexKind::LineEnd;
    text_.clear();
    number_ = 0;
}

void TLexPipe::Load(std::string text) {
    source_.Load(std::move(text));
    // A lexeme pushed back from the earlier text must not be replayed over the new text.
    pushedBack_ = false;
}

void TLexPipe::Next(LexMode mode, TLexema& out) {
    mode_ = mode;
    accumulator_.clear();
    out.Clear();
    // After Unget the lexeme still held in current_ is handed out again; the new mode is recorded
    // but the lexeme is not rescanned under it.
    if (!pushedBack_) Scan();
    out = current_;
    pushedBack_ = false;
}

void TLexPipe::Scan() {
    current_.Clear();
    bool inComment = false;
    for (;;) {
        const int c = source_.NextChar();
        if (inComment) {
            // A comment that runs to the end of the text leaves the loop, which then reports End.
            if (c == 0) break; // end of text
            // The line break that ends a comment is consumed here, so a commented line yields no
            // LineEnd lexeme.
            if (IsLineBreak(c) || c == '$') inComment = false;
            continue;
        }
        switch (c) {
        case 0:
            current_.SetKind(LexKind::End);
            return;
        case kLineFeed:
        case kCarriageReturn:
            current_.SetKind(LexKind::LineEnd);
            current_.SetText("#10");
            return;
        case '$':
            continue;
        case ';':
            inComment = true;
            continue;
        case '.':
            current_.SetKind(LexKind::Dot);
            return;
        case ' ':
            if (!TextMode()) {
                // Blanks between tokens go in one step: padded lines end in long runs of them.
                const std::string_view rest = source_.Rest();
                const size_t run = rest.find_first_not_of(' ');
                source_.Skip(run == std::string_view::npos ? rest.size() : run);
                continue;
            }
            // In text mode a blank falls through and is kept as the first character of a word.
            break;
        case ',':
            if (!TextMode()) {
                current_.SetKind(LexKind::Comma);
                return;
            }
            break;
        case '-':
            if (!TextMode()) {
                current_.SetKind(LexKind::Dash);
                return;
            }
            break;
        default:
            break;
        }
        // The first character is already in the accumulator. A digit in normal mode starts a
        // number; anything else, including a digit in text mode, starts a word.
        accumulator_ += static_cast<char>(c);
        if (IsDigit(c) && !TextMode())
            ReadNumber();
        else
            ReadWord();
        return;
    }
    current_.SetKind(LexKind::End);
}

void TLexPipe::ReadNumber() {
    for (;;) {
        const int c = source_.NextChar();
        // A blank, line break, "$" or the end of text ends the number without being put back.
        // Other punctuation and non-digits are put back for the next scan, so "12ab" gives Number
        // 12 and then Word "ab".
        if (c == 0 || IsLineBreak(c) || c == ' ' || c == '$') break;
        if (c == ',' || c == '-' || c == '.' || c == ';' || !IsDigit(c)) {
            source_.UngetChar();
            break;
        }
        accumulator_ += static_cast<char>(c);
        // A sixth digit hands the digits read so far to ReadWord, so "123456" becomes a Word and a
        // Number never exceeds 99999.
        if (accumulator_.size() > kMaxNumberDigits) {
            ReadWord();
            return;
        }
    }
    int32_t value = 0;
    for (char d : accumulator_) value = value * 10 + (d - '0');
    current_.SetKind(LexKind::Number);
    current_.SetText(accumulator_);
    current_.SetNumber(value);
}

namespace {

// Bytes that end a word or need a decision while reading one: code 0, line breaks, "$", ".", ";",
// and, in normal mode, blank, "," and "-".
struct WordStops {
    bool normal[256] = {};
    bool text[256] = {};
    WordStops() {
        // The explicit length of 6 keeps the leading NUL byte in the view; the second view uses
        // the literal's three characters without its terminator.
        for (unsigned char c : std::string_view("\0\n\r$.;", 6)) normal[c] = text[c] = true;
        for (unsigned char c : std::string_view(" ,-")) normal[c] = true;
    }
};
const WordStops kWordStops;

} // namespace

void TLexPipe::ReadWord() {
    const bool* stops = TextMode() ? kWordStops.text : kWordStops.normal;
    for (;;) {
        // Take the run of ordinary characters at once; the character that ends it is judged below.
        const std::string_view rest = source_.Rest();
        size_t run = 0;
        while (run < rest.size() && !stops[static_cast<unsigned char>(rest[run])]) ++run;
        accumulator_.append(rest.data(), run);
        source_.Skip(run);

        const int c = source_.NextChar();
        // The end of text, a line break and "$" finish the word and are consumed. In normal mode a
        // blank does too, while "," and "-" are put back to become their own lexemes. "." and ";"
        // are put back in either mode.
        if (c == 0 || IsLineBreak(c) || c == '$') break;
        if (c == ' ') {
            if (!TextMode()) break;
        } else if (c == ',' || c == '-') {
            if (!TextMode()) {
                source_.UngetChar();
                break;
            }
        } else if (c == '.' || c == ';') {
            source_.UngetChar();
            break;
        }
        accumulator_ += static_cast<char>(c);
    }
    current_.SetKind(LexKind::Word);
    current_.SetText(accumulator_);
}
