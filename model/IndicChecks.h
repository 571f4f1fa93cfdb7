#pragma once
// Rules of the Indication page (om, el) shared by the page and the command-line check.
#include "CheckRule.h"

#include <optional>
#include <span>

class T_Command_DEVICE;

// The fields an Indication failure points at (`field`).
enum TIndicField { kIndicDutyDelay = 1, kIndicExtIndic = 2 };

// A duty-message period ("om") of 1 or more outside (descriptor minimum + 1)..maximum; 0 (no duty message)
// always passes.
std::optional<TCheckFailure> Check_Indic_DutyDelay(const T_Command_DEVICE& device);
// The external indicator time ("el") outside the descriptor range.
std::optional<TCheckFailure> Check_Indic_ExtIndic(const T_Command_DEVICE& device);

// Check_Indic's rules in their order; each offers the set-default button (the descriptor default).
std::span<const TCheckRule> IndicRules();
