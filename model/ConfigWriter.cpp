/*
 * Turns a configuration into the lines of its file, the inverse of the reader. WriteConfigText
 * walks every group in table order and every instance of it. InstanceLine uses special formats for
 * users and balance lines and CommandLine's generic form for the rest, then pads each line to 45
 * characters. ConfigFileBytes joins the lines as JoinTextBoxLines does.
 */
#include "ConfigWriter.h"

#include "TextBox.h"
#include "TextRoutines.h"

namespace {

constexpr size_t kUserNameColumn = 15; // users lines put the key code after this column

std::string ListText(const T_Command& command) {
    std::string out;
    for (int i = 1; i <= 5; ++i) {
        const int32_t item = command.GetItem(i);
        // Zero items are skipped, so a list read as "3,,7" is written back as "3,7".
        if (item == 0) continue;
        if (!out.empty()) out += ',';
        out += std::to_string(item);
    }
    return out;
}

std::string UsersLine(const T_Command& command) {
    // For index 5 and name "Ivan", this gives "ua05-Ivan", which is padded to 15 characters before
    // the ".".
    std::string line = "ua" + PadNumber(command.GetIndex(), 2, '0') + "-" + command.GetStr(1);
    if (line.size() < kUserNameColumn) line.append(kUserNameColumn - line.size(), ' ');
    const std::string& code = command.GetStr(2);
    line += '.';
    // The stored code is reversed, which restores the order the reader reversed.
    line.append(code.rbegin(), code.rend());
    return line;
}

std::string BalanceLine(const T_Command& command) {
    const std::string& phone = command.GetStr(2);
    // Without a phone the number is written as "0".
    return "cb" + std::to_string(command.GetIndex()) + "-" + (phone.empty() ? "0" : std::to_string(command.GetNum(1))) +
           "." + phone;
}

} // namespace

std::string CommandLine(const T_Command_DEVICE& config, int group, int position) {
    const TCommandDescriptor& d = CommandDescriptor(group);
    if (d.code.empty()) return {};
    const T_Command& command = config.Instance(group, position);
    std::string line(d.code);
    // A row without parameters is written as its code alone.
    if (d.kind1 == ParamKind::None && d.kind2 == ParamKind::None) return line;
    if (!IsSingleInstance(d)) line += std::to_string(command.GetIndex());
    line += '-';
    switch (d.kind1) {
    case ParamKind::Number:
        // The number is left out when the row's second parameter is a word that is empty.
        if (!(d.kind2 == ParamKind::Word && command.GetStr(2).empty())) line += std::to_string(command.GetNum(1));
        break;
    case ParamKind::Word:
    case ParamKind::Text:
        line += command.GetStr(1);
        break;
    case ParamKind::List:
        line += ListText(command);
        break;
    default:
        break;
    }
    if (d.kind2 == ParamKind::None) return line;
    if (d.kind2 == ParamKind::Number) {
        const int32_t value = command.GetNum(2);
        // A second number outside the row's range is left out together with its dot.
        if (value < d.min2 || value > d.max2) return line;
        line += '.' + std::to_string(value);
    } else {
        line += '.' + command.GetStr(2);
    }
    return line;
}

std::string FillLine(std::string line) {
    if (line.size() < kLineWidth) line.append(kLineWidth - line.size(), ' ');
    return line;
}

std::string InstanceLine(const T_Command_DEVICE& config, int group, int position) {
    if (group == G_ua) return FillLine(UsersLine(config.Instance(group, position)));
    if (group == G_cb) return FillLine(BalanceLine(config.Instance(group, position)));
    std::string line = CommandLine(config, group, position);
    return line.empty() ? line : FillLine(std::move(line));
}

void WriteConfigText(const T_Command_DEVICE& config, std::vector<std::string>& lines) {
    for (int group = 0; group < kGroupCount; ++group) {
        const int count = config.Count(group);
        // The file keys are written second key first.
        const bool reversed = group == G_ks;
        for (int k = 0; k < count; ++k) {
            std::string line = InstanceLine(config, group, reversed ? count - 1 - k : k);
            if (!line.empty()) lines.push_back(std::move(line));
        }
    }
}

std::string JoinFileLines(const std::vector<std::string>& lines) { return JoinTextBoxLines(lines); }

std::string ConfigFileBytes(const T_Command_DEVICE& config) {
    std::vector<std::string> lines;
    WriteConfigText(config, lines);
    return JoinFileLines(lines);
}
