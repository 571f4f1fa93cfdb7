/*
 * Checks the four monitoring-protocol timing values against their descriptor ranges and prepares
 * the identifier and packet key to be stored again. Each Check_PK4_ function passes its value,
 * bounds, field number and messages to OutOfRange. CheckPK4Field and SetPK4Default dispatch on the
 * same field numbers, and CheckPK4 walks PK4PageChecks in order and stops at the first failure.
 * PK4PageUnload rewrites the identifier and every key part through GroupedHexAsStored.
 */
#include "PK4Checks.h"

#include "CheckRunner.h"
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "PK4Text.h"

#include <string>

namespace {

// Formats the bounds as "lo..hi"; for example 10 and 600 give "10..600".
std::string Range(int minimum, int maximum) { return std::to_string(minimum) + ".." + std::to_string(maximum); }

std::optional<TCheckFailure> OutOfRange(int value, int minimum, int maximum, int field, const char* headline,
                                        const std::string& recommendation) {
    // Both bounds are inclusive, so a value equal to either bound passes.
    if (value >= minimum && value <= maximum) return std::nullopt;
    return TCheckFailure{Cp1251FromUtf8(headline), Cp1251FromUtf8(recommendation), TCheckButtons::FixAndDefault, field,
                         0};
}

std::string PeriodRecommendation(int minimum, int maximum) {
    return "Период отправки сообщений может быть задан в диапазоне " + Range(minimum, maximum) + " секунд";
}

} // namespace

std::optional<TCheckFailure> Check_PK4_Duty1(const T_Command_DEVICE& d) {
    const int lo = d.DutyPeriod1Limit().min, hi = d.DutyPeriod1Limit().max;
    return OutOfRange(d.GetDutyPeriod1(), lo, hi, kPK4Duty1,
                      "Недопустимая величина периода отправки сообщений дежурного режим первого типа (без "
                      "подтверждения пульта).",
                      PeriodRecommendation(lo, hi));
}

std::optional<TCheckFailure> Check_PK4_Duty2(const T_Command_DEVICE& d) {
    const int lo = d.DutyPeriod2Limit().min, hi = d.DutyPeriod2Limit().max;
    return OutOfRange(d.GetDutyPeriod2(), lo, hi, kPK4Duty2,
                      "Недопустимая величина периода отправки сообщений дежурного режим второго типа (с "
                      "подтверждением от пульта).",
                      PeriodRecommendation(lo, hi));
}

std::optional<TCheckFailure> Check_PK4_WaitAns(const T_Command_DEVICE& d) {
    const int lo = d.AnswerWaitLimit().min, hi = d.AnswerWaitLimit().max;
    return OutOfRange(d.GetAnswerWait(), lo, hi, kPK4Answer,
                      "Недопустимая величина времени ожидания ответа на переданное сообщение.",
                      "Время ожидания может быть задано в диапазоне " + Range(lo, hi) + " секунд");
}

std::optional<TCheckFailure> Check_PK4_NoAnswer(const T_Command_DEVICE& d) {
    const int lo = d.NoAnswerCountLimit().min, hi = d.NoAnswerCountLimit().max;
    return OutOfRange(d.GetNoAnswerCount(), lo, hi, kPK4NoAnswer,
                      "Недопустимая величина числа неответов на переданное сообщение, после которого происходит "
                      "снижение темпа повторов сообщения.",
                      "Допустимое число неответов может быть задано в диапазоне " + Range(lo, hi));
}

std::optional<TCheckFailure> CheckPK4Field(const T_Command_DEVICE& device, int field) {
    // A field number outside 1..4 has no rule and counts as passing.
    switch (field) {
    case kPK4Duty1:
        return Check_PK4_Duty1(device);
    case kPK4Duty2:
        return Check_PK4_Duty2(device);
    case kPK4Answer:
        return Check_PK4_WaitAns(device);
    case kPK4NoAnswer:
        return Check_PK4_NoAnswer(device);
    default:
        return std::nullopt;
    }
}

std::optional<TCheckFailure> CheckPK4(const T_Command_DEVICE& device) {
    // The step list is built again on each call; the first failure in the order duty 1, duty 2,
    // answer wait, no-answer count is returned.
    for (const TCheckStep& step : PK4PageChecks())
        if (auto failure = step(device)) return failure;
    return std::nullopt;
}

void SetPK4Default(T_Command_DEVICE& d, int field) {
    // An unknown field is left unchanged, matching CheckPK4Field, which passes it.
    switch (field) {
    case kPK4Duty1:
        d.SetDutyPeriod1(d.DutyPeriod1Limit().def);
        break;
    case kPK4Duty2:
        d.SetDutyPeriod2(d.DutyPeriod2Limit().def);
        break;
    case kPK4Answer:
        d.SetAnswerWait(d.AnswerWaitLimit().def);
        break;
    case kPK4NoAnswer:
        d.SetNoAnswerCount(d.NoAnswerCountLimit().def);
        break;
    default:
        break;
    }
}

TCheckList PK4PageChecks() { return {Check_PK4_Duty1, Check_PK4_Duty2, Check_PK4_WaitAns, Check_PK4_NoAnswer}; }

namespace {

// A stored identifier or key part as the page stores it again: shown upper case (the edits force it), in
// hexadecimal digits padded on the left to their length or cut to it.
std::string GroupedHexAsStored(const std::string& stored, int digits, int group) {
    // For example, identifier "abc" with 12 digits in groups of 4 shows as "0000-0000-0abc",
    // becomes "0000-0000-0ABC" below, and is stored as "000000000ABC".
    std::string shown = GroupedHexForDisplay(stored, digits, group);
    for (char& c : shown)
        if (c >= 'a' && c <= 'f') c = char(c - 'a' + 'A');
    return GroupedHexForStore(shown, digits, group);
}

} // namespace

void PK4PageUnload(T_Command_DEVICE& d) {
    d.SetIdentifier(GroupedHexAsStored(d.GetIdentifier(), kIdentDigits, kIdentGroup));
    // Key parts are numbered 1..kKeyParts, so all four are rewritten in place.
    for (int part = 1; part <= kKeyParts; ++part)
        d.SetPacketKey(part, GroupedHexAsStored(d.GetPacketKey(part), kKeyDigits, kKeyGroup));
}
