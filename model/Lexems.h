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

enum class LexKind : uint8_t {
    LineEnd = 0,
    Word = 1,
    Number = 2,
    Dot = 3,
    Comma = 4,
    Dash = 5,
    End = 6,
};

// Normal mode splits at "," and "-"; text mode reads a whole text value up to ";" or the line end.
enum class LexMode : uint8_t { Normal, Text };

class TLexema {
public:
    void Clear();
    LexKind GetKind() const { return kind_; }
    void SetKind(LexKind kind) { kind_ = kind; }
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int32_t GetNumber() const { return number_; }
    void SetNumber(int32_t number) { number_ = number; }

private:
    LexKind kind_ = LexKind::LineEnd;
    std::string text_;
    int32_t number_ = 0;
};

class TLexPipe {
public:
    void Load(std::string text);
    void Next(LexMode mode, TLexema& out);
    void Unget() { pushedBack_ = true; }

private:
    void Scan();
    void ReadNumber();
    void ReadWord();
    bool TextMode() const { return mode_ == LexMode::Text; }

    TLitPipe source_;
    TLexema current_;
    bool pushedBack_ = false;
    std::string accumulator_;
    LexMode mode_ = LexMode::Normal;
};
