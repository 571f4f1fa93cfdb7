#pragma once
// Rules of the Mode page (ca, cm, xo) shared by the page and the command-line check.
#include "CheckRule.h"

#include <optional>
#include <span>

class T_Command_DEVICE;

// The fields a Mode failure points at (`field`).
enum TModeField { kModeCountConect = 1, kModeSIMDelay = 2, kModeExitDelay = 3 };

// The number of attempts before switching SIM cards ("ca") outside the descriptor range.
std::optional<TCheckFailure> Check_Mode_CountConect(const T_Command_DEVICE& device);
// In the reserved SIM mode only: the return delay ("cm" number 2) outside the descriptor range.
std::optional<TCheckFailure> Check_Mode_SIMDelay(const T_Command_DEVICE& device);
// The exit delay ("xo") outside the descriptor range.
std::optional<TCheckFailure> Check_Mode_ExitDelay(const T_Command_DEVICE& device);

// Check_Mode's rules in their order; each offers the set-default button (the descriptor default).
std::span<const TCheckRule> ModeRules();
