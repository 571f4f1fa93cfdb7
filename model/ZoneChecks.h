#pragma once
// Rules of the zones (lm, la, lc) shared by the zones page, its checks and the command-line check.
#include "CheckList.h"

#include <optional>

class T_Command_DEVICE;

// Columns of the zones table, also the `field` of a zone failure.
inline constexpr int kZoneColType = 1;
inline constexpr int kZoneColDelay = 2;
inline constexpr int kZoneColName = 3;

// Zone types that have an alarm delay: 1 "охранный с задержкой" and 16 "охранный с фиксированной задержкой".
[[nodiscard]] bool ZoneHasDelay(int type);
// The zone type "УПРАВЛЕНИЕ"; at most one zone may have it.
inline constexpr int kControlZoneType = 15;

// The rules of zone `zone` (1..ZoneCount()): first the delay range of a delay type ((descriptor minimum + 1)
// .. descriptor maximum, with "Исправить" and the set-default button), otherwise the control-zone rule (type
// 15 while a zone with a higher number has it too, "Исправить" only).
[[nodiscard]] std::optional<TCheckFailure> CheckZone(const T_Command_DEVICE& device, int zone);
// Every zone in order: the first failure.
[[nodiscard]] std::optional<TCheckFailure> CheckZones(const T_Command_DEVICE& device);
// The zones page's check list: CheckZone for every zone in order.
[[nodiscard]] TCheckList ShleifsPageChecks();

// The set-default answer to a delay failure: the zone's delay becomes the descriptor default.
void SetZoneDelayDefault(T_Command_DEVICE& device, int zone);

// The delay rules a zone's type imposes (what saving a type and unloading the page do): a delay type with a
// delay of 0 gets the descriptor default; any other type gets 0.
void ApplyZoneTypeRules(T_Command_DEVICE& device, int zone);
// What unloading the zones page does to the configuration: the delay rules of every zone.
void ShleifsPageUnload(T_Command_DEVICE& device);
