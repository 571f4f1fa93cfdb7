#pragma once
// Rules of the relays (rm, br, tb) shared by the relays page, its check and the command-line check.
#include "CheckList.h"

#include <optional>

class T_Command_DEVICE;

// Columns of the relays table, also the `field` of a relay failure.
inline constexpr int kReleColType = 1;
inline constexpr int kReleColTime = 2;

// Relay types with an operating time: all but 0 "управление SMS" and 10 "ЗАМОК".
[[nodiscard]] bool ReleHasTime(int type);

// Relay `relay` (1..ReleCount()): a timed type whose time lies outside the descriptor range, with
// "Исправить" and the set-default button.
[[nodiscard]] std::optional<TCheckFailure> CheckRele(const T_Command_DEVICE& device, int relay);
// Every relay in order: the first failure.
[[nodiscard]] std::optional<TCheckFailure> CheckReles(const T_Command_DEVICE& device);
// The relays page's check list: CheckRele for every relay in order.
[[nodiscard]] TCheckList RelePageChecks();

// The set-default answer: the relay's time becomes the descriptor default.
void SetReleTimeDefault(T_Command_DEVICE& device, int relay);

// The time rules a relay's type imposes: a timed type with a time of 0 gets the descriptor default; types
// without a time get 0.
void ApplyReleTypeRules(T_Command_DEVICE& device, int relay);
// What unloading the relays page does to the rules' values: the time rules of every relay.
void RelePageUnload(T_Command_DEVICE& device);
