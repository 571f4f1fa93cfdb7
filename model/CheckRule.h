#pragma once
// A page's validation rules as data: each rule looks at the configuration and reports a failure or nothing;
// a rule whose failure offers the set-default button names what that answer stores.
#include "CheckFailure.h"
#include "CheckList.h"

#include <optional>
#include <span>
#include <string>

class T_Command_DEVICE;

struct TCheckRule {
    std::optional<TCheckFailure> (*check)(const T_Command_DEVICE&);
    void (*setDefault)(T_Command_DEVICE&); // nullptr when the failure offers "Исправить" only
};

// The first failure of `rules`, tried in order.
inline std::optional<TCheckFailure> FirstFailure(std::span<const TCheckRule> rules, const T_Command_DEVICE& device) {
    for (const TCheckRule& rule : rules)
        if (auto failure = rule.check(device)) return failure;
    return std::nullopt;
}

// "min..max" as the range messages quote it.
inline std::string RangeText(int minimum, int maximum) {
    return std::to_string(minimum) + ".." + std::to_string(maximum);
}

inline bool OutsideRange(int value, int minimum, int maximum) { return value < minimum || value > maximum; }

// The steps of `rules` as the check runner takes them.
inline TCheckList CheckSteps(std::span<const TCheckRule> rules) {
    TCheckList steps;
    for (const TCheckRule& rule : rules)
        steps.push_back(rule.check);
    return steps;
}
