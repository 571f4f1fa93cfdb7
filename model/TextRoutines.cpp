/*
 * Helpers for Windows-1251 byte texts: character sets for filtering, the group formatter used for
 * IP addresses, key lists, padded numbers, dates, character replacement and trimming. Bytes are
 * taken as unsigned char, so bytes 128..255 index a CharSet correctly and compare above the
 * control range.
 */
#include "TextRoutines.h"

#include "CommandTable.h"

#include <algorithm>
#include <limits>

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

CharSet MakeSet(std::string_view chars) {
    CharSet set;
    for (char c : chars) set.set(static_cast<unsigned char>(c));
    return set;
}

} // namespace

CharSet HexDigitSet() {
    static const CharSet set = MakeSet("0123456789ABCDEFabcdef");
    return set;
}

CharSet DecimalDigitSet() {
    static const CharSet set = MakeSet("0123456789");
    return set;
}

bool FormatGroups(std::string& text, const CharSet& allowed, char separator, char fill, int group, int width,
                  bool regroup) {
    const size_t groupLength = group > 0 ? static_cast<size_t>(group) : 0;
    auto closeRun = [&](std::string& out, const std::string& run) {
        // A run longer than a group is kept whole; an empty run, as between two separators,
        // becomes a full group of `fill`.
        const size_t pad = run.size() >= groupLength ? 0 : groupLength - run.size();
        if (width > 0) {
            out += run;
            out.append(pad, fill);
        } else if (width < 0) {
            out.append(pad, fill);
            out += run;
        } else {
            out.append(pad, fill); // the run itself is dropped
        }
    };

    // 1-3: split into runs of allowed characters, padding each run to a group.
    std::string intermediate;
    intermediate.reserve(text.size() + groupLength);
    std::string run;
    for (char c : text) {
        if (allowed.test(static_cast<unsigned char>(c))) {
            run += c;
        } else {
            // Every disallowed character closes the run before it, so "1..2" with groups of 3
            // gives "001.000.002".
            closeRun(intermediate, run);
            intermediate += c;
            run.clear();
        }
    }
    // A trailing disallowed character leaves an empty run that is not closed, so it adds no fill
    // group.
    if (!run.empty()) closeRun(intermediate, run);

    // 4-5: keep the allowed characters and pad the whole.
    std::string padded;
    padded.reserve(intermediate.size());
    for (char c : intermediate)
        if (allowed.test(static_cast<unsigned char>(c))) padded += c;
    // The whole is padded to |width|: on the right for a positive width, on the left for a
    // negative one; longer text is not cut here.
    const size_t total = static_cast<size_t>(width < 0 ? -static_cast<long long>(width) : width);
    if (padded.size() < total) {
        if (width > 0)
            padded.append(total - padded.size(), fill);
        else
            padded.insert(0, total - padded.size(), fill);
    }

    if (!regroup) {
        text = padded;
        return false;
    }

    // 7: the first |width| characters with a separator after every group but the last.
    std::string result;
    const size_t take = std::min(total, padded.size());
    for (size_t i = 0; i < take; ++i) {
        result += padded[i];
        if (groupLength > 0 && (i + 1) % groupLength == 0 && i + 1 < take) result += separator;
    }
    const bool differs = result != intermediate;
    text = result;
    return differs;
}

namespace {

std::string JoinedKeys(const std::set<int>& keys, int last) {
    std::string out;
    for (int key : keys) {
        // Keys outside 1..last are skipped; the set is already ordered and free of duplicates, so
        // the text ascends.
        if (key < 1 || key > last) continue;
        if (!out.empty()) out += ',';
        out += std::to_string(key);
    }
    return out;
}

} // namespace

std::string KeyListText(const std::set<int>& keys) { return JoinedKeys(keys, UserCount()); }

std::string StoredKeyListText(const std::set<int>& keys) { return JoinedKeys(keys, std::numeric_limits<int>::max()); }

std::string PadNumber(long long value, int width, char fill) {
    std::string digits = std::to_string(value);
    // Only a positive width pads; a value already that long is left as it is.
    if (width > 0 && digits.size() < static_cast<size_t>(width)) digits.insert(0, width - digits.size(), fill);
    return digits;
}

std::string DateText(int year, int month, int day) {
    return PadNumber(day, 2, '0') + '.' + PadNumber(month, 2, '0') + '.' + PadNumber(year, 4, '0');
}

std::string ReplaceChar(std::string text, char from, char to) {
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

bool IsDigitsAndCommas(std::string_view text) {
    for (char c : text)
        if (c != ',' && (c < '0' || c > '9')) return false;
    return true;
}

std::string Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlankOrControl(text[begin])) ++begin;
    while (end > begin && IsBlankOrControl(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}
