#pragma once
// Rules of the monitoring-protocol session timing ("gd", "gt") shared by the IP/UDP page and the command-line
// check. The identifier and the key are not validated: any value passes.
#include "CheckFailure.h"

#include <optional>

class T_Command_DEVICE;

// The `field` of a failure: the edit to focus on "Исправить".
enum TPK4Field { kPK4Duty1 = 1, kPK4Duty2 = 2, kPK4Answer = 3, kPK4NoAnswer = 4 };

// Each rule fails when its value lies outside the descriptor range; "Исправить" and the set-default button.
std::optional<TCheckFailure> Check_PK4_Duty1(const T_Command_DEVICE& device);
std::optional<TCheckFailure> Check_PK4_Duty2(const T_Command_DEVICE& device);
std::optional<TCheckFailure> Check_PK4_WaitAns(const T_Command_DEVICE& device);
std::optional<TCheckFailure> Check_PK4_NoAnswer(const T_Command_DEVICE& device);

// The rules in the page's order; a field's rule by its number.
std::optional<TCheckFailure> CheckPK4Field(const T_Command_DEVICE& device, int field);
// The first failure of the four, in order.
std::optional<TCheckFailure> CheckPK4(const T_Command_DEVICE& device);

// The set-default answer: the field's value becomes its descriptor default.
void SetPK4Default(T_Command_DEVICE& device, int field);
