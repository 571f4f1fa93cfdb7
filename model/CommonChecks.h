#pragma once
// Rules of the Common page (ks, !!, cb, ct) shared by the page and the command-line check.
#include "CheckRule.h"

#include <optional>
#include <span>

class T_Command_DEVICE;

// The fields a Common failure points at (`field`); `index` is the SIM card (1, 2) where the field has one.
enum TCommonField {
    kCommonBalanceDelay = 1,
    kCommonBalancePhone = 2,
    kCommonBalanceVal = 3,
    kCommonPassword = 4,
    kCommonKey = 5,
};

// The balance polling period of SIM `sim` ("cb" number) outside the descriptor range; the message quotes
// (minimum + 1)..maximum, 0 meaning "not polled".
std::optional<TCheckFailure> Check_Common_BalanceDelay(const T_Command_DEVICE& device, int sim);
// A non-zero polling period without a balance request code.
std::optional<TCheckFailure> Check_Common_BalancePhones(const T_Command_DEVICE& device, int sim);
// The low-balance threshold ("ct") outside the descriptor range.
std::optional<TCheckFailure> Check_Common_BalanceValue(const T_Command_DEVICE& device, int sim);
// A password that is set but has 4 characters or fewer.
std::optional<TCheckFailure> Check_Common_SMS_Password(const T_Command_DEVICE& device);
// An empty file key ("ks" 1); the previous key is not looked at.
std::optional<TCheckFailure> Check_Common_KeyCrypto(const T_Command_DEVICE& device);

// Check_Common's rules in their order: periods 1 and 2, request codes 1 and 2, thresholds 1 and 2, password,
// file key. The set-default answers store the descriptor default of the failing value.
std::span<const TCheckRule> CommonRules();
