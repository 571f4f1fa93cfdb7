#pragma once
// The lexer of configuration text: a character source, a lexeme and the lexer proper with push-back.
// The caller's mode decides whether blanks, commas, dashes and digits belong to a word (text mode, 1).
#include <cstdint>
#include <string>

class TLitPipe {
public:
    void Load(std::string text);
    int NextChar(); // byte value 0..255, or 0 without advancing at the end
    void UngetChar();
    int32_t Position() const { return position_; }

private:
    std::string text_;
    int32_t position_ = 0; // 1-based position of the next character; 0 when there is no text
};

enum LexKind : uint8_t {
    LexLineEnd = 0,
    LexWord = 1,
    LexNumber = 2,
    LexDot = 3,
    LexComma = 4,
    LexDash = 5,
    LexEnd = 6,
};

constexpr uint8_t kTextMode = 1;

class TLexema {
public:
    void Clear();
    uint8_t GetKind() const { return kind_; }
    void SetKind(uint8_t kind) { kind_ = kind; }
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int32_t GetNumber() const { return number_; }
    void SetNumber(int32_t number) { number_ = number; }

private:
    uint8_t kind_ = LexLineEnd;
    std::string text_;
    int32_t number_ = 0;
};

class TLexPipe {
public:
    void Load(std::string text);
    void Next(uint8_t mode, TLexema& out);
    void Unget() { pushedBack_ = true; }

private:
    void Scan();
    void ReadNumber();
    void ReadWord();
    bool TextMode() const { return mode_ == kTextMode; }

    TLitPipe source_;
    TLexema current_;
    bool pushedBack_ = false;
    std::string accumulator_;
    uint8_t mode_ = 0;
};
