#pragma once
// Rules of the relays (rm, br, tb) shared by the relays page, its check and the command-line check.
#include "CheckFailure.h"

#include <optional>

class T_Command_DEVICE;

// Columns of the relays table, also the `field` of a relay failure.
enum TReleColumn { kReleColType = 1, kReleColTime = 2 };

// Relay types with an operating time: all but 0 "управление SMS" and 10 "ЗАМОК".
bool ReleHasTime(int type);

// Relay `relay` (1..4): a timed type whose time lies outside the descriptor range, with "Исправить" and the
// set-default button.
std::optional<TCheckFailure> CheckRele(const T_Command_DEVICE& device, int relay);
// Every relay in order 1..4: the first failure.
std::optional<TCheckFailure> CheckReles(const T_Command_DEVICE& device);

// The set-default answer: the relay's time becomes the descriptor default.
void SetReleTimeDefault(T_Command_DEVICE& device, int relay);

// The time rules a relay's type imposes: a timed type with a time of 0 gets the descriptor default; types
// without a time get 0.
void ApplyReleTypeRules(T_Command_DEVICE& device, int relay);
