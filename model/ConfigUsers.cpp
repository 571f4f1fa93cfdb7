// Users and keys: text 1 is an optional type mark ("!" type 1, "*" type 2) plus the name, 10 characters at most;
// text 2 is the 12-character key code.
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "TextRoutines.h"

namespace {

constexpr size_t kUserTextLength = 10;
constexpr size_t kUserCodeLength = 12;

std::string MarkOf(int type) {
    if (type == 1) return "!";
    if (type == 2) return "*";
    return {};
}

// Mark and name, cut to the 10 characters a user text holds.
std::string UserText(int type, const std::string& name) {
    std::string text = MarkOf(type);
    text.append(name, 0, kUserTextLength - text.size());
    return text;
}

} // namespace

void T_Command_DEVICE::SetUserName(int n, const std::string& name) {
    SetStrAt(G_ua, n, 1, UserText(GetUserType(n), name));
}

void T_Command_DEVICE::SetUserType(int n, int type) { SetStrAt(G_ua, n, 1, UserText(type, GetUserName(n))); }

int T_Command_DEVICE::GetUserType(int n) const {
    const std::string text = Str(G_ua, n, 1);
    if (text.empty()) return 0;
    if (text[0] == '!') return 1;
    if (text[0] == '*') return 2;
    return 0;
}

std::string T_Command_DEVICE::GetUserName(int n) const {
    const std::string text = Str(G_ua, n, 1);
    if (GetUserType(n) == 0) return text;
    return text.substr(0, kUserTextLength).substr(1);
}

std::string T_Command_DEVICE::GetUserCode(int n) const { return Str(G_ua, n, 2); }

void T_Command_DEVICE::SetUserCode(int n, const std::string& code) {
    std::string stored = code;
    if (!stored.empty() && stored.size() < kUserCodeLength) stored.append(kUserCodeLength - stored.size(), '0');
    SetStrAt(G_ua, n, 2, stored);
}

std::string T_Command_DEVICE::GetKeyLabel(int n) const {
    static const std::string prefix = Cp1251FromUtf8("Ключ №");
    std::string label = prefix + PadNumber(n, 3, '0');
    const std::string name = GetUserName(n);
    if (!name.empty()) label += "(\"" + name + "\")";
    return label;
}
