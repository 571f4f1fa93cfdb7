/*
 * Turns typed key codes into their stored twelve-character form and decides which stored codes
 * count when looking for duplicates. StoredKeyCode normalizes input, and IsSignificantKeyCode
 * keeps empty, all-zero and all-asterisk codes out of the comparison, so Check_Code_Double matches
 * only real codes. CheckKeysUser wraps that test in a failure for one user, and the page and
 * CheckKeys run it for every user.
 */
#include "KeysChecks.h"

#include "ConfigDevice.h"
#include "Cp1251.h"

std::string StoredKeyCode(const std::string& typed) {
    if (typed.empty()) return typed;
    if (typed.find('*') != std::string::npos) return kStarKeyCode;
    std::string code = typed;
    // A text longer than twelve characters is kept whole, not cut; for example "123" becomes
    // "123000000000".
    if (code.size() < size_t(kKeyCodeLength)) code.append(size_t(kKeyCodeLength) - code.size(), '0');
    return code;
}

bool IsSignificantKeyCode(const std::string& code) {
    return !code.empty() && code != kNoKeyCode && code != kStarKeyCode;
}

std::string KeyCodeSignificantPart(const std::string& code) {
    // For example "120300000000" yields "1203"; an all-zero or empty code finds no other character
    // and gives an empty string.
    const size_t last = code.find_last_not_of('0');
    return last == std::string::npos ? std::string() : code.substr(0, last + 1);
}

std::string MaskedKeyCode(const std::string& code) {
    if (code.empty() || code == kNoKeyCode) return {};
    return kStarKeyCode;
}

int Check_Code_Double(const T_Command_DEVICE& device, int exceptUser, const std::string& code) {
    if (!IsSignificantKeyCode(code)) return 0;
    // Users are numbered from 1, and an exceptUser of 0 matches no user, so then every user is
    // compared.
    for (int user = 1; user <= UserCount(); ++user)
        if (user != exceptUser && device.GetUserCode(user) == code) return user;
    return 0;
}

std::optional<TCheckFailure> CheckKeysUser(const T_Command_DEVICE& device, int user) {
    // The failure names the user whose code also appears elsewhere, so two users sharing a code
    // each fail in their own step.
    if (Check_Code_Double(device, user, device.GetUserCode(user)) == 0) return std::nullopt;
    return TCheckFailure{Cp1251FromUtf8("Для двух или более пользователей заданы одинаковые коды управления"),
                         Cp1251FromUtf8("Следует удалить дублирующиеся коды управления"), TCheckButtons::Fix,
                         kKeyColCode, user};
}

std::optional<TCheckFailure> CheckKeys(const T_Command_DEVICE& device) {
    return FirstFailure(KeysPageChecks(), device);
}

TCheckList KeysPageChecks() { return PerInstanceSteps(UserCount(), CheckKeysUser); }
