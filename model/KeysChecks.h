#pragma once
// Rules of the users and their key codes (ua) shared by the users page, its check and the command-line check:
// how a typed code is stored, which codes count as duplicates, and how a code is shown.
#include "CheckList.h"

#include <optional>
#include <string>

class T_Command_DEVICE;

// Columns of the users table, also the `field` of a users failure.
enum TKeyColumn { kKeyColName = 1, kKeyColType = 2, kKeyColCode = 3 };

inline constexpr int kKeyCodeLength = 12;
// The stored form of "no code" and of every code typed with an asterisk.
inline const std::string kNoKeyCode(kKeyCodeLength, '0');
inline const std::string kStarKeyCode(kKeyCodeLength, '*');

// The code stored for a typed text: empty stays empty; any "*" makes twelve asterisks; a shorter text is
// filled with "0" on the right to 12 characters.
std::string StoredKeyCode(const std::string& typed);
// A code that can be a duplicate: not empty, not all zeros, not all asterisks.
bool IsSignificantKeyCode(const std::string& code);
// The code without its trailing "0" characters (what the code editor opens with; "" for an all-zero code).
std::string KeyCodeSignificantPart(const std::string& code);
// The code as shown while codes are hidden: twelve asterisks for a code other than all zeros, else nothing.
std::string MaskedKeyCode(const std::string& code);

// The first user (1..UserCount()), other than `exceptUser` (0: none excluded), whose stored code equals `code`
// exactly; 0 when there is none or `code` is not significant.
int Check_Code_Double(const T_Command_DEVICE& device, int exceptUser, const std::string& code);

// User `user` has a significant code that another user has too ("Исправить" only, field: the code).
std::optional<TCheckFailure> CheckKeysUser(const T_Command_DEVICE& device, int user);
// Every user in order: the first failure.
std::optional<TCheckFailure> CheckKeys(const T_Command_DEVICE& device);
// The users page's check list: CheckKeysUser for every user in order.
[[nodiscard]] TCheckList KeysPageChecks();
