#pragma once
// The parameter and table pages of the main window as the rules and the command-line tool name them: each
// page's objectName and tab caption, and the word that names one of its instances in a check report.
#include <string>
#include <string_view>

// In the order of the window's check sequence (Check_All).
enum class TPageId { Mode, Indic, Shleifs, Rele, Keys, SMS, SMSK, GSM, PK4, GPRS, Common };

inline constexpr int kCheckedPageCount = 11;

struct TPageInfo {
    TPageId id;
    std::string_view objectName;   // "Tab_Shleifs"
    std::string_view caption;      // the tab text, UTF-8
    std::string_view instanceNoun; // UTF-8, "шлейф" for "шлейф 2"; empty when the page has no instances
};

const TPageInfo& PageInfo(TPageId page);
// Every page of the check sequence, in its order.
const TPageInfo (&CheckedPages())[kCheckedPageCount];

// The tab caption as the configuration keeps texts (Windows-1251).
std::string PageCaption(TPageId page);
