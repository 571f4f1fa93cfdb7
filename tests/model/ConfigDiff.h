#pragma once
// Test helper: the differences between two configurations, as the written lines that differ.
#include "ConfigWriter.h"
#include "Cp1251.h"

#include <algorithm>
#include <string>
#include <vector>

// Compared through the written lines, which show every stored value; only differing lines are reported.
inline std::string LineDifferences(const T_Command_DEVICE& actual, const T_Command_DEVICE& expected) {
    std::vector<std::string> a, e;
    WriteConfigText(actual, a);
    WriteConfigText(expected, e);
    std::string out;
    for (size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
        const std::string got = i < a.size() ? a[i] : "(none)";
        const std::string want = i < e.size() ? e[i] : "(none)";
        if (got != want) out += "line " + std::to_string(i + 1) + ": got '" + got + "', want '" + want + "'\n";
    }
    for (int g = 0; g < kGroupCount; ++g) // the list items, which the lines show only in part
        for (int j = 0; j < actual.Count(g); ++j)
            for (int i = 1; i <= 5; ++i)
                if (actual.Instance(g, j).GetItem(i) != expected.Instance(g, j).GetItem(i))
                    out += "group " + std::to_string(g) + " item " + std::to_string(i) + " differs\n";
    return Utf8FromCp1251(out);
}
