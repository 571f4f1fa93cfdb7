#pragma once
// Any bytes through the reader and back out through the writer: nothing may crash, hang or misbehave.
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "TextBox.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Long-lived state, as the program keeps it: building a configuration of several hundred instances and
// writing and reading back the whole file on every input cost far more than reading the input itself.
struct ReaderFuzzState {
    T_Command_DEVICE config;
    T_Command_DEVICE again;
    T_Command_DEVICE defaults;
    TLexPipe lexer;
    T_Command scratch;
    ReaderFuzzState() { defaults.LoadDefaults(); }
};

inline ReaderFuzzState& ReaderState() {
    static ReaderFuzzState state;
    return state;
}

// The whole file written for `config` reads back to the same bytes.
inline bool WholeFileReadsBack(ReaderFuzzState& s) {
    const std::string written = ConfigFileBytes(s.config);
    ReadConfigText(s.again, TextBoxForm(written), "", s.lexer, s.scratch);
    return ConfigFileBytes(s.again) == written;
}

// Whether `a` and `b` are written as the same lines, instance by instance.
inline bool SameLines(const T_Command_DEVICE& a, const T_Command_DEVICE& b) {
    for (int g = 0; g < kGroupCount; ++g)
        for (int j = 0; j < a.Count(g); ++j)
            if (!(a.Instance(g, j) == b.Instance(g, j)) && InstanceLine(a, g, j) != InstanceLine(b, g, j)) return false;
    return true;
}

// Same verdict at a fraction of the cost: each written line is read on its own (a line never reaches into the
// next), and the lines of defaults read back to defaults (checked once on the whole default file), so only the
// lines of the instances the input changed are written and read back, the version line first as in the file.
inline bool ChangedLinesReadBack(ReaderFuzzState& s) {
    std::vector<std::string> lines{InstanceLine(s.config, G_Solanik, 0)};
    for (int g = 0; g < kGroupCount; ++g)
        for (int j = 0; j < s.config.Count(g); ++j)
            if (g != G_Solanik && !(s.config.Instance(g, j) == s.defaults.Instance(g, j)))
                if (std::string line = InstanceLine(s.config, g, j); !line.empty()) lines.push_back(std::move(line));
    ReadConfigText(s.again, JoinFileLines(lines), "", s.lexer, s.scratch);
    return SameLines(s.again, s.config);
}

// `wholeFile` writes and reads back the whole file instead (the corpus replay in the unit tests uses it).
inline int FuzzReader(const uint8_t* data, size_t size, bool wholeFile = false) {
    static const bool defaultsReadBack = [] {
        ReaderFuzzState& s = ReaderState();
        s.config.LoadDefaults();
        return WholeFileReadsBack(s) && SameLines(s.again, s.defaults);
    }();
    if (!defaultsReadBack) __builtin_trap();

    ReaderFuzzState& s = ReaderState();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadConfigText(s.config, bytes, "", s.lexer, s.scratch);
    ReadConfigText(s.config, TextBoxForm(bytes), "k", s.lexer, s.scratch);
    if (!(wholeFile ? WholeFileReadsBack(s) : ChangedLinesReadBack(s))) __builtin_trap();
    return 0;
}
