#pragma once
// The batch rule runner: every page's validation rules in the order of the window's check sequence (Mode,
// Indication, Zones, Relays, Users, SMS, SMS-К, GSM, Monitoring protocol, GPRS, Common), each failure naming
// its page and instance. The pages' own checks (TPage::RunChecks) and `k2mx check` run the same lists.
//
// How a page registers its rules:
//   1. Write the rules as pure functions in model/<Page>Checks.{h,cpp}, in the style of ZoneChecks.h: each
//      returns std::optional<TCheckFailure> with `index` set to the instance (0 for the page as a whole) and,
//      for a set-default answer, `value` naming the parameter whose descriptor default it restores.
//   2. Define there the page's check list `<Page>PageChecks()` declared below: one step per instance and rule,
//      in the order the page's check runs them (a step reports at most one failure). If the page's unload
//      step changes loaded values when it stores them, define `<Page>PageUnload()` as well.
//   3. In the table of CheckRunner.cpp, replace the page's nullptr entries by those functions.
//   4. The page's Check_X returns RunChecks(PageCheckList(TPageId::X)) (pages/Page.h); add a file breaking
//      each rule to the `k2mx check` test table (tests/model/CliCheckTest.cpp).
#include "CheckList.h"
#include "PageIds.h"

#include <array>
#include <vector>

class T_Command_DEVICE;

// Each page's check list and unload normalisation, defined in the page's own model/<Page>Checks.cpp.
TCheckList ModePageChecks();
TCheckList IndicPageChecks();
TCheckList ShleifsPageChecks();
TCheckList RelePageChecks();
TCheckList KeysPageChecks();
TCheckList SMSPageChecks();
TCheckList SMSKPageChecks();
TCheckList GSMPageChecks();
TCheckList PK4PageChecks();
TCheckList GPRSPageChecks();
TCheckList CommonPageChecks();
void ModePageUnload(T_Command_DEVICE& device);
void IndicPageUnload(T_Command_DEVICE& device);
void ShleifsPageUnload(T_Command_DEVICE& device);
void RelePageUnload(T_Command_DEVICE& device);
void KeysPageUnload(T_Command_DEVICE& device);
void SMSPageUnload(T_Command_DEVICE& device);
void SMSKPageUnload(T_Command_DEVICE& device);
void GSMPageUnload(T_Command_DEVICE& device);
void PK4PageUnload(T_Command_DEVICE& device);
void GPRSPageUnload(T_Command_DEVICE& device);
void CommonPageUnload(T_Command_DEVICE& device);

struct TPageRules {
    TPageId page;
    TCheckList (*checks)();               // nullptr: the page has no rules (yet)
    void (*unload)(T_Command_DEVICE&);    // nullptr: its unload stores every value the reader loads as it was
};

// One entry per page, in the order of the check sequence.
const std::array<TPageRules, kCheckedPageCount>& PageRulesTable();

// The page's check list; every failure it reports carries the page. Empty for a page without rules.
[[nodiscard]] TCheckList PageCheckList(TPageId page);

// What the pages' unload steps do to loaded values, in the order of the window's unload sequence: the
// configuration as the window saves, prints and checks it when nothing was edited. `k2mx defaults`,
// `normalize`, `check` and `report` run it too, so that they write and judge what the window would.
void UnloadAllPages(T_Command_DEVICE& device);

// Every page's rules in the check sequence's order: every failure, one per failing instance and rule, in
// that order (the pages' checks stop at the first; this goes on).
[[nodiscard]] std::vector<TCheckFailure> CheckAllPages(const T_Command_DEVICE& device);
