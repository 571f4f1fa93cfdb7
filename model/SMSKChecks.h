#pragma once
// Rules of the SMS recipients by keys (su), shared by the SMS-by-keys page, its check and the command-line check.
#include "SMSChecks.h"

// Phone `phone` (1..9) has users and no number.
std::optional<TCheckFailure> CheckSmskPhone(const T_Command_DEVICE& device, int phone);
// Every phone in order: the first failure.
std::optional<TCheckFailure> CheckSmsk(const T_Command_DEVICE& device);
// The SMS-by-keys page's check list: CheckSmskPhone for every phone in order.
[[nodiscard]] TCheckList SMSKPageChecks();
