#pragma once
// A page's validation rules in the order its check runs them. Each step examines one instance (a zone, a
// user, a phone) or the page as a whole and reports at most one failure, so a report lists one line per
// failing instance. The page's check and `k2mx check` run the same list (CheckRunner.h).
#include "CheckFailure.h"

#include <functional>
#include <optional>
#include <vector>

class T_Command_DEVICE;

using TCheckStep = std::function<std::optional<TCheckFailure>(const T_Command_DEVICE&)>;
using TCheckList = std::vector<TCheckStep>;

// One step per instance 1..count, step n running rule(device, n).
using TInstanceRule = std::optional<TCheckFailure> (*)(const T_Command_DEVICE&, int);
[[nodiscard]] TCheckList PerInstanceSteps(int count, TInstanceRule rule);
// The first failure of the steps in order, as a page's check stops at it; none when all pass.
[[nodiscard]] std::optional<TCheckFailure> FirstFailure(const TCheckList& steps, const T_Command_DEVICE& device);

// The set-default answer: the failure's value (TCheckFailure::value) becomes its descriptor default.
// Returns false when the failure names no value.
bool SetFailureDefault(T_Command_DEVICE& device, const TCheckFailure& failure);

// How a report names the failure's instance (Windows-1251): its own text, else the page's word and the
// index ("шлейф 2"), else the index alone; empty for a failure of the page as a whole.
std::string FailureInstanceText(const TCheckFailure& failure);
