#pragma once
// The lexer of configuration text: a character source, a lexeme and the lexer proper with push-back.
// The caller's mode decides whether blanks, commas, dashes and digits belong to a word (text mode, 1).
#include <cstdint>
#include <string>
#include <string_view>

class TLitPipe {
public:
    void Load(std::string text);
    // Byte value 0..255, or 0 without advancing at the end; inline, as the lexer calls it for every byte.
    int NextChar() {
        if (position_ == 0 || static_cast<size_t>(position_) > text_.size()) return 0;
        return static_cast<unsigned char>(text_[static_cast<size_t>(position_++) - 1]);
    }
    void UngetChar() {
        if (position_ > 0) --position_;
    }
    int32_t Position() const { return position_; }
    // The characters not yet read, and a step over `count` of them (for reading a run in one go).
    std::string_view Rest() const {
        if (position_ == 0 || static_cast<size_t>(position_) > text_.size()) return {};
        return std::string_view(text_).substr(static_cast<size_t>(position_) - 1);
    }
    void Skip(size_t count) { position_ += static_cast<int32_t>(count); }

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
