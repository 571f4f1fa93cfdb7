/*
 * Builds and runs the step lists of page checks and acts on their failures: per-instance steps
 * come from one rule, a run ends at the first failing step, and a failure's value and instance
 * text are resolved through the command table and the page info.
 */
#include "CheckList.h"

#include "CommandTable.h"
#include "ConfigDevice.h"
#include "Cp1251.h"

TCheckList PerInstanceSteps(int count, TInstanceRule rule) {
    TCheckList steps;
    for (int instance = 1; instance <= count; ++instance)
        steps.push_back([rule, instance](const T_Command_DEVICE& device) { return rule(device, instance); });
    return steps;
}

std::optional<TCheckFailure> FirstFailure(const TCheckList& steps, const T_Command_DEVICE& device) {
    for (const TCheckStep& step : steps)
        if (auto failure = step(device)) return failure;
    return std::nullopt;
}

bool SetFailureDefault(T_Command_DEVICE& device, const TCheckFailure& failure) {
    const TCheckValue& v = failure.value;
    if (v.group < 0 || v.group >= kGroupCount || (v.param != 1 && v.param != 2)) return false;
    const TCommandDescriptor& d = CommandDescriptor(v.group);
    // Multi-instance groups number instances from the descriptor's first, so with first 1, index 3
    // is position 2; a single-instance group is always position 0.
    const int position = IsSingleInstance(d) ? 0 : v.index - d.first;
    if (position < 0 || position >= device.Count(v.group)) return false;
    device.Instance(v.group, position).SetNum(v.param, TableLimit(v.group, v.param).def);
    return true;
}

std::string FailureInstanceText(const TCheckFailure& failure) {
    if (!failure.instance.empty()) return failure.instance;
    if (failure.index <= 0) return {};
    const std::string_view noun = PageInfo(failure.page).instanceNoun;
    const std::string number = std::to_string(failure.index);
    return noun.empty() ? number : Cp1251FromUtf8(std::string(noun)) + " " + number;
}
