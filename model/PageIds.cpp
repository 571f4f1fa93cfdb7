/*
 * Holds the fixed table of checked pages, each with its id, a tab name, a UTF-8 caption and a
 * further word that is empty for several pages, and looks entries up by id.
 */
#include "PageIds.h"

#include "Cp1251.h"

namespace {

constexpr TPageInfo kPages[kCheckedPageCount] = {
    {TPageId::Mode, "Tab_Mode", "Режимы", ""},
    {TPageId::Indic, "Tab_Indic", "Индикация", ""},
    {TPageId::Shleifs, "Tab_Shleifs", "Шлейфы", "шлейф"},
    {TPageId::Rele, "Tab_Rele", "Реле", "реле"},
    {TPageId::Keys, "Tab_Keys", "Ключи", "пользователь"},
    {TPageId::SMS, "Tab_SMS", "SMS", "телефон"},
    {TPageId::SMSK, "Tab_SMSK", "SMS-К", "телефон"},
    {TPageId::GSM, "Tab_GSM", "GSM-дозвон", "телефон"},
    {TPageId::PK4, "Tab_PK4", "IP/UDP", ""},
    {TPageId::GPRS, "Tab_GPRS", "GPRS", ""},
    {TPageId::Common, "Tab_Common", "Общие", ""},
};

} // namespace

const TPageInfo& PageInfo(TPageId page) {
    for (const TPageInfo& info : kPages)
        if (info.id == page) return info;
    // An id missing from the table falls back to the first entry, the Mode page, and nothing
    // reports the miss.
    return kPages[0];
}

const TPageInfo (&CheckedPages())[kCheckedPageCount] { return kPages; }

// Captions are kept in UTF-8 and converted to Windows-1251 on every call.
std::string PageCaption(TPageId page) { return Cp1251FromUtf8(std::string(PageInfo(page).caption)); }
