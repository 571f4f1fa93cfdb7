/*
 * Keeps the table that ties each checked page to its check-list builder and unload step, and runs
 * it. A page's check list wraps each rule step so that its failure carries the page, unloading
 * applies every page's unload in table order, and the batch check collects the failures of all
 * steps of all pages.
 */
#include "CheckRunner.h"

#include "ConfigDevice.h"

// Row order is the check sequence: UnloadAllPages and CheckAllPages both walk this table, so
// moving a row changes the unload order and the order of reported failures.
const std::array<TPageRules, kCheckedPageCount>& PageRulesTable() {
    // clang-format off
    static const std::array<TPageRules, kCheckedPageCount> table = {{
        {TPageId::Mode, ModePageChecks, nullptr},

        {TPageId::Indic, IndicPageChecks, nullptr},

        {TPageId::Shleifs, ShleifsPageChecks, ShleifsPageUnload},

        {TPageId::Rele, RelePageChecks, RelePageUnload},

        {TPageId::Keys, KeysPageChecks, nullptr},

        {TPageId::SMS, SMSPageChecks, nullptr},

        {TPageId::SMSK, SMSKPageChecks, nullptr},

        {TPageId::GSM, GSMPageChecks, nullptr},

        {TPageId::PK4, PK4PageChecks, PK4PageUnload},

        {TPageId::GPRS, GPRSPageChecks, GPRSPageUnload},

        {TPageId::Common, CommonPageChecks, nullptr},
    }};
    // clang-format on
    return table;
}

TCheckList PageCheckList(TPageId page) {
    TCheckList steps;
    for (const TPageRules& rules : PageRulesTable()) {
        if (rules.page != page || !rules.checks) continue;
        for (TCheckStep& step : rules.checks())
            steps.push_back([page, step = std::move(step)](const T_Command_DEVICE& device) {
                std::optional<TCheckFailure> failure = step(device);
                if (failure) failure->page = page;
                return failure;
            });
    }
    return steps;
}

void UnloadAllPages(T_Command_DEVICE& device) {
    for (const TPageRules& rules : PageRulesTable())
        if (rules.unload) rules.unload(device);
}

std::vector<TCheckFailure> CheckAllPages(const T_Command_DEVICE& device) {
    std::vector<TCheckFailure> failures;
    for (const TPageRules& rules : PageRulesTable())
        for (const TCheckStep& step : PageCheckList(rules.page))
            if (std::optional<TCheckFailure> failure = step(device)) failures.push_back(std::move(*failure));
    return failures;
}
