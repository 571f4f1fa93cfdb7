#pragma once
// The fixed table of the panel's 46 command groups, in the order of the configuration and of config.ini.
#include <cstdint>
#include <string>
#include <string_view>

enum class ParamKind : uint8_t { None = 0, Number = 1, Word = 2, Text = 3, List = 4 };

struct TCommandDescriptor {
    std::string_view code; // empty for groups 0 and 45
    uint8_t first;
    uint8_t last;
    ParamKind kind1;
    int32_t min1, def1, max1;
    ParamKind kind2;
    int32_t min2, def2, max2;
    std::string_view comment; // UTF-8, without the "; " prefix and the filling blanks
};

constexpr int kGroupCount = 46;

// Group numbers, named after their codes.
enum Group : uint8_t {
    G_Header = 0,
    G_Solanik,
    G_fe,
    G_ks,
    G_Password,
    G_oa,
    G_cm,
    G_ca,
    G_sk,
    G_ci,
    G_lf,
    G_rc,
    G_bv,
    G_eb,
    G_om,
    G_el,
    G_la,
    G_lm,
    G_xo,
    G_rm,
    G_br,
    G_sn,
    G_su,
    G_dn,
    G_ua,
    G_ph,
    G_sm,
    G_ga,
    G_gl,
    G_gp,
    G_gs,
    G_gd,
    G_gt,
    G_gi,
    G_gk,
    G_cb,
    G_dp,
    G_lc,
    G_ds,
    G_es,
    G_em,
    G_sg,
    G_ms,
    G_tb,
    G_ct,
    G_End
};
static_assert(G_End == kGroupCount - 1);

// Row `group` of the table; a group outside 0..45 gives the empty end row.
const TCommandDescriptor& CommandDescriptor(int group);

// The range and default of a number parameter as the table gives them.
struct TLimit {
    int32_t min = 0;
    int32_t def = 0;
    int32_t max = 0;

    bool operator==(const TLimit&) const = default;
};
// {min, default, max} of parameter `param` (1 or 2) of row `group`; all 0 for anything else.
[[nodiscard]] TLimit TableLimit(int group, int param);

// The row's comment as the table stores it: Windows-1251, "; " prefix (not for group 0), filled with blanks.
std::string CommandComment(int group);

inline bool IsSingleInstance(const TCommandDescriptor& d) { return d.first == d.last; }
inline int InstanceCount(const TCommandDescriptor& d) { return d.first == d.last ? 1 : d.last - d.first + 1; }

// Instance counts of the groups the pages show as tables, read from the table.
inline int GroupInstanceCount(Group group) { return InstanceCount(CommandDescriptor(group)); }
inline int ZoneCount() { return GroupInstanceCount(G_lm); }         // zones (lm, la)
inline int ReleCount() { return GroupInstanceCount(G_rm); }         // relays (rm)
inline int UserCount() { return GroupInstanceCount(G_ua); }         // users and keys (ua)
inline int SmsPhoneCount() { return GroupInstanceCount(G_sn); }     // SMS phones (sn)
inline int KeySmsPhoneCount() { return GroupInstanceCount(G_su); }  // SMS-by-keys phones (su)
inline int CallPhoneCount() { return GroupInstanceCount(G_dn); }    // GSM call phones (dn)
