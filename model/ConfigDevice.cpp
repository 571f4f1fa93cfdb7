/*
 * Keeps the configuration as one vector of T_Command per table group, sized from the command
 * table, and maps every typed getter and setter onto a group, an instance index and a slot. All
 * access goes through Num, Str, SetNumAt and SetStrAt, which call Find. Find turns an instance
 * index into a vector position using the row's first index, so an index outside first..last reads
 * as 0 or empty and writes nothing. A few setters filter or translate values: the leading SIM is
 * stored zero-based and servers are addressed by set and entry. The key-set accessors pack a set
 * of key numbers into five list items.
 */
#include "ConfigDevice.h"

#include "TypeTables.h"

// Each instance is built with its group number and its own index. A row with first 1 and last 8
// gives indexes 1..8 at positions 0..7, and a single-instance row gives one instance with index
// first.
T_Command_DEVICE::T_Command_DEVICE() {
    for (int g = 0; g < kGroupCount; ++g) {
        const auto& d = CommandDescriptor(g);
        auto& instances = groups_[static_cast<size_t>(g)];
        const int count = InstanceCount(d);
        instances.reserve(static_cast<size_t>(count));
        for (int j = 0; j < count; ++j) instances.emplace_back(static_cast<uint8_t>(g), d.first + j);
    }
}

// Each group's overrides follow its own Reset in the same pass, so they are not wiped. Setting the
// version before resetting Solanik would lose it.
void T_Command_DEVICE::LoadDefaults() {
    for (int g = 0; g < kGroupCount; ++g) {
        for (auto& command : groups_[static_cast<size_t>(g)]) command.Reset();
        if (g == G_Solanik) SetVersion("Config K2MX soft v.3.0");
        if (g == G_rm) {
            // Relays 1 and 2 start as sirens and transparencies; the others stay controlled by SMS.
            const int types[] = {4, 2};
            for (int n = 1; n <= 2; ++n) SetReleType(n, types[n - 1]);
            // ReleCount is read from the table, so this loop reaches every relay past the second
            // and does nothing when the row has fewer than three.
            for (int n = 3; n <= ReleCount(); ++n) SetReleType(n, 0);
        }
    }
}

int T_Command_DEVICE::Count(int group) const {
    // An unknown group counts as 0 instances rather than throwing, unlike Instance.
    if (group < 0 || group >= kGroupCount) return 0;
    return static_cast<int>(groups_[static_cast<size_t>(group)].size());
}

T_Command& T_Command_DEVICE::Instance(int group, int position) {
    // Takes a vector position, not an instance index; both at() calls throw std::out_of_range on a
    // bad group or position.
    return groups_.at(static_cast<size_t>(group)).at(static_cast<size_t>(position));
}

const T_Command& T_Command_DEVICE::Instance(int group, int position) const {
    return groups_.at(static_cast<size_t>(group)).at(static_cast<size_t>(position));
}

T_Command* T_Command_DEVICE::Find(int group, int n) {
    // Delegates to the const overload so the index rule lives in one place. The const_cast only
    // removes the const this call added.
    return const_cast<T_Command*>(static_cast<const T_Command_DEVICE*>(this)->Find(group, n));
}

const T_Command* T_Command_DEVICE::Find(int group, int n) const {
    const auto& d = CommandDescriptor(group);
    if (n < d.first || n > d.last) return nullptr;
    // The position is n - first: with first 1, n 3 is position 2.
    return &groups_[static_cast<size_t>(group)][static_cast<size_t>(n - d.first)];
}

int T_Command_DEVICE::Num(int group, int n, int slot) const {
    const T_Command* c = Find(group, n);
    // A missing instance reads 0, which the boolean getters then report as false.
    return c ? c->GetNum(slot) : 0;
}

void T_Command_DEVICE::SetNumAt(int group, int n, int slot, int v) {
    if (T_Command* c = Find(group, n)) c->SetNum(slot, v);
}

std::string T_Command_DEVICE::Str(int group, int n, int slot) const {
    const T_Command* c = Find(group, n);
    return c ? c->GetStr(slot) : std::string();
}

void T_Command_DEVICE::SetStrAt(int group, int n, int slot, const std::string& v) {
    if (T_Command* c = Find(group, n)) c->SetStr(slot, v);
}

// Single-instance groups have index 0.
std::string T_Command_DEVICE::GetVersion() const { return Str(G_Solanik, 0, 1); }
void T_Command_DEVICE::SetVersion(const std::string& v) { SetStrAt(G_Solanik, 0, 1, v); }
std::string T_Command_DEVICE::GetFileKey1() const { return Str(G_ks, 1, 1); }
void T_Command_DEVICE::SetFileKey1(const std::string& v) { SetStrAt(G_ks, 1, 1, v); }
std::string T_Command_DEVICE::GetFileKey2() const { return Str(G_ks, 2, 1); }
void T_Command_DEVICE::SetFileKey2(const std::string& v) { SetStrAt(G_ks, 2, 1, v); }
std::string T_Command_DEVICE::GetSmsPassword() const { return Str(G_Password, 0, 1); }
void T_Command_DEVICE::SetSmsPassword(const std::string& v) { SetStrAt(G_Password, 0, 1, v); }
std::string T_Command_DEVICE::GetDeviceName() const { return Str(G_oa, 0, 1); }
void T_Command_DEVICE::SetDeviceName(const std::string& v) { SetStrAt(G_oa, 0, 1, v); }

int T_Command_DEVICE::GetSimMode() const { return Num(G_cm, 0, 1); }
void T_Command_DEVICE::SetSimMode(int v) {
    // Any value but 1 or 2 is ignored and the stored mode stays as it was.
    if (v == 1 || v == 2) SetNumAt(G_cm, 0, 1, v);
}
int T_Command_DEVICE::GetSimDelay() const { return Num(G_cm, 0, 2); }
void T_Command_DEVICE::SetSimDelay(int v) { SetNumAt(G_cm, 0, 2, v); }
TLimit T_Command_DEVICE::SimDelayLimit() const { return TableLimit(G_cm, 2); }
int T_Command_DEVICE::GetSendAttempts() const { return Num(G_ca, 0, 1); }
void T_Command_DEVICE::SetSendAttempts(int v) { SetNumAt(G_ca, 0, 1, v); }
TLimit T_Command_DEVICE::SendAttemptsLimit() const { return TableLimit(G_ca, 1); }
// True only when the stored value is exactly 1, whereas GetArmWithoutGprs and the other non-zero
// tests count any non-zero value as true.
bool T_Command_DEVICE::GetSmsEncoding() const { return Num(G_sk, 0, 1) == 1; }
void T_Command_DEVICE::SetSmsEncoding(bool v) { SetNumAt(G_sk, 0, 1, v ? 1 : 0); }
bool T_Command_DEVICE::GetArmWithoutGprs() const { return Num(G_ci, 0, 1) != 0; }
void T_Command_DEVICE::SetArmWithoutGprs(bool v) { SetNumAt(G_ci, 0, 1, v ? 1 : 0); }
bool T_Command_DEVICE::GetLogFile() const { return Num(G_lf, 0, 1) != 0; }
void T_Command_DEVICE::SetLogFile(bool v) { SetNumAt(G_lf, 0, 1, v ? 1 : 0); }
int T_Command_DEVICE::GetSmsControl() const { return Num(G_rc, 0, 1); }
void T_Command_DEVICE::SetSmsControl(int v) {
    // Only values above 2 are refused; zero and negative values are stored.
    if (v <= 2) SetNumAt(G_rc, 0, 1, v);
}
int T_Command_DEVICE::GetBuzzerVolume() const { return Num(G_bv, 0, 1); }
void T_Command_DEVICE::SetBuzzerVolume(int v) { SetNumAt(G_bv, 0, 1, v); }
bool T_Command_DEVICE::GetExtBuzzer() const { return Num(G_eb, 0, 1) != 0; }
void T_Command_DEVICE::SetExtBuzzer(bool v) { SetNumAt(G_eb, 0, 1, v ? 1 : 0); }
int T_Command_DEVICE::GetDutyMessage() const { return Num(G_om, 0, 1); }
void T_Command_DEVICE::SetDutyMessage(int v) { SetNumAt(G_om, 0, 1, v); }
TLimit T_Command_DEVICE::DutyMessageLimit() const { return TableLimit(G_om, 1); }
int T_Command_DEVICE::GetExtIndicTime() const { return Num(G_el, 0, 1); }
void T_Command_DEVICE::SetExtIndicTime(int v) { SetNumAt(G_el, 0, 1, v); }
TLimit T_Command_DEVICE::ExtIndicTimeLimit() const { return TableLimit(G_el, 1); }

std::string T_Command_DEVICE::GetZoneName(int n) const { return Str(G_la, n, 1); }
void T_Command_DEVICE::SetZoneName(int n, const std::string& v) { SetStrAt(G_la, n, 1, v); }
int T_Command_DEVICE::GetZoneType(int n) const { return Num(G_lm, n, 1); }
void T_Command_DEVICE::SetZoneType(int n, int v) { SetNumAt(G_lm, n, 1, v); }
// The type's text comes from ZoneTypeText applied to the stored number.
std::string T_Command_DEVICE::GetZoneTypeName(int n) const { return ZoneTypeText(GetZoneType(n)); }
int T_Command_DEVICE::GetZoneDelay(int n) const { return Num(G_lm, n, 2); }
void T_Command_DEVICE::SetZoneDelay(int n, int v) { SetNumAt(G_lm, n, 2, v); }
TLimit T_Command_DEVICE::ZoneDelayLimit() const { return TableLimit(G_lm, 2); }
int T_Command_DEVICE::GetExitDelay() const { return Num(G_xo, 0, 1); }
void T_Command_DEVICE::SetExitDelay(int v) { SetNumAt(G_xo, 0, 1, v); }
TLimit T_Command_DEVICE::ExitDelayLimit() const { return TableLimit(G_xo, 1); }

int T_Command_DEVICE::GetReleType(int n) const { return Num(G_rm, n, 1); }
void T_Command_DEVICE::SetReleType(int n, int v) { SetNumAt(G_rm, n, 1, v); }
std::string T_Command_DEVICE::GetReleTypeName(int n) const { return ReleTypeText(GetReleType(n)); }
int T_Command_DEVICE::GetReleTime(int n) const { return Num(G_rm, n, 2); }
void T_Command_DEVICE::SetReleTime(int n, int v) { SetNumAt(G_rm, n, 2, v); }
TLimit T_Command_DEVICE::ReleTimeLimit() const { return TableLimit(G_rm, 2); }
bool T_Command_DEVICE::GetReleKts() const { return Num(G_br, 0, 1) != 0; }
void T_Command_DEVICE::SetReleKts(bool v) { SetNumAt(G_br, 0, 1, v ? 1 : 0); }

int T_Command_DEVICE::GetSmsType(int n) const { return Num(G_sn, n, 1); }
void T_Command_DEVICE::SetSmsType(int n, int v) { SetNumAt(G_sn, n, 1, v); }
std::string T_Command_DEVICE::GetSmsPhone(int n) const { return Str(G_sn, n, 2); }
void T_Command_DEVICE::SetSmsPhone(int n, const std::string& v) { SetStrAt(G_sn, n, 2, v); }

// A key set holds the numbers 1..255; list items outside that (a file may bring up to five digits) are no members.
KeySet T_Command_DEVICE::GetKeySmsKeys(int n) const {
    KeySet keys;
    // Items 1..5 are read and the set sorts them and drops repeats: items 3, 0, 3, 300, 7 give {3,
    // 7}.
    if (const T_Command* c = Find(G_su, n))
        for (int i = 1; i <= 5; ++i)
            if (int item = c->GetItem(i); item >= 1 && item <= 255) keys.insert(item);
    return keys;
}

void T_Command_DEVICE::SetKeySmsKeys(int n, const KeySet& keys) {
    T_Command* c = Find(G_su, n);
    if (!c) return;
    // All five items are cleared first so that no key from an earlier write remains.
    for (int i = 1; i <= 5; ++i) c->SetItem(i, 0);
    int position = 1;
    // Keys are written in ascending order, only those from 1 to UserCount, and at most five. With
    // 32 users, keys {2, 9, 40} give items 2, 9, 0, 0, 0, and a sixth key in range is dropped.
    for (int key = 1; key <= UserCount() && position <= 5; ++key)
        if (keys.count(key)) c->SetItem(position++, key);
}

std::string T_Command_DEVICE::GetKeySmsPhone(int n) const { return Str(G_su, n, 2); }
void T_Command_DEVICE::SetKeySmsPhone(int n, const std::string& v) { SetStrAt(G_su, n, 2, v); }
int T_Command_DEVICE::GetCallType(int n) const { return Num(G_dn, n, 1); }
void T_Command_DEVICE::SetCallType(int n, int v) { SetNumAt(G_dn, n, 1, v); }
std::string T_Command_DEVICE::GetCallPhone(int n) const { return Str(G_dn, n, 2); }
void T_Command_DEVICE::SetCallPhone(int n, const std::string& v) { SetStrAt(G_dn, n, 2, v); }

std::string T_Command_DEVICE::GetDevicePhone(int n) const { return Str(G_ph, n, 1); }
void T_Command_DEVICE::SetDevicePhone(int n, const std::string& v) { SetStrAt(G_ph, n, 1, v); }
bool T_Command_DEVICE::GetSendMode() const { return Num(G_sm, 0, 1) == 1; }
void T_Command_DEVICE::SetSendMode(bool v) { SetNumAt(G_sm, 0, 1, v ? 1 : 0); }
std::string T_Command_DEVICE::GetApn(int n) const { return Str(G_ga, n, 1); }
void T_Command_DEVICE::SetApn(int n, const std::string& v) { SetStrAt(G_ga, n, 1, v); }
std::string T_Command_DEVICE::GetGprsLogin(int n) const { return Str(G_gl, n, 1); }
void T_Command_DEVICE::SetGprsLogin(int n, const std::string& v) { SetStrAt(G_gl, n, 1, v); }
std::string T_Command_DEVICE::GetGprsPassword(int n) const { return Str(G_gp, n, 1); }
void T_Command_DEVICE::SetGprsPassword(int n, const std::string& v) { SetStrAt(G_gp, n, 1, v); }

namespace {
// Servers are addressed as set 1..2, entry 1..3; anything else reaches no instance.
int ServerIndex(int set, int entry) {
    // Returns indexes 1..6: set 1 entry 3 gives 3, and set 2 entry 1 gives 4. The -1 for a bad
    // pair is always below first, which is unsigned, so Find rejects it.
    if (set < 1 || set > 2 || entry < 1 || entry > 3) return -1;
    return 3 * (set - 1) + entry;
}
} // namespace

std::string T_Command_DEVICE::GetServerAddress(int set, int entry) const {
    return Str(G_gs, ServerIndex(set, entry), 1);
}
void T_Command_DEVICE::SetServerAddress(int set, int entry, const std::string& v) {
    SetStrAt(G_gs, ServerIndex(set, entry), 1, v);
}
// The port is slot 2 of the same "gs" instance whose slot 1 holds the address.
int T_Command_DEVICE::GetServerPort(int set, int entry) const { return Num(G_gs, ServerIndex(set, entry), 2); }
void T_Command_DEVICE::SetServerPort(int set, int entry, int v) { SetNumAt(G_gs, ServerIndex(set, entry), 2, v); }
TLimit T_Command_DEVICE::ServerPortLimit() const { return TableLimit(G_gs, 2); }

int T_Command_DEVICE::GetDutyPeriod1() const { return Num(G_gd, 0, 1); }
void T_Command_DEVICE::SetDutyPeriod1(int v) { SetNumAt(G_gd, 0, 1, v); }
TLimit T_Command_DEVICE::DutyPeriod1Limit() const { return TableLimit(G_gd, 1); }
int T_Command_DEVICE::GetDutyPeriod2() const { return Num(G_gd, 0, 2); }
void T_Command_DEVICE::SetDutyPeriod2(int v) { SetNumAt(G_gd, 0, 2, v); }
TLimit T_Command_DEVICE::DutyPeriod2Limit() const { return TableLimit(G_gd, 2); }
int T_Command_DEVICE::GetAnswerWait() const { return Num(G_gt, 0, 1); }
void T_Command_DEVICE::SetAnswerWait(int v) { SetNumAt(G_gt, 0, 1, v); }
TLimit T_Command_DEVICE::AnswerWaitLimit() const { return TableLimit(G_gt, 1); }
int T_Command_DEVICE::GetNoAnswerCount() const { return Num(G_gt, 0, 2); }
void T_Command_DEVICE::SetNoAnswerCount(int v) { SetNumAt(G_gt, 0, 2, v); }
TLimit T_Command_DEVICE::NoAnswerCountLimit() const { return TableLimit(G_gt, 2); }
std::string T_Command_DEVICE::GetIdentifier() const { return Str(G_gi, 0, 1); }
void T_Command_DEVICE::SetIdentifier(const std::string& v) { SetStrAt(G_gi, 0, 1, v); }
std::string T_Command_DEVICE::GetPacketKey(int n) const { return Str(G_gk, n, 1); }
void T_Command_DEVICE::SetPacketKey(int n, const std::string& v) { SetStrAt(G_gk, n, 1, v); }

// The SIM number is the instance index of "cb", so both slots of one instance belong to the same
// SIM.
int T_Command_DEVICE::GetBalanceDelay(int n) const { return Num(G_cb, n, 1); }
void T_Command_DEVICE::SetBalanceDelay(int n, int v) { SetNumAt(G_cb, n, 1, v); }
TLimit T_Command_DEVICE::BalanceDelayLimit() const { return TableLimit(G_cb, 1); }
std::string T_Command_DEVICE::GetBalancePhone(int n) const { return Str(G_cb, n, 2); }
void T_Command_DEVICE::SetBalancePhone(int n, const std::string& v) { SetStrAt(G_cb, n, 2, v); }
int T_Command_DEVICE::GetDataProtocol() const { return Num(G_dp, 0, 1); }
void T_Command_DEVICE::SetDataProtocol(int v) { SetNumAt(G_dp, 0, 1, v); }
int T_Command_DEVICE::GetAlarmRepeats() const { return Num(G_lc, 0, 1); }
void T_Command_DEVICE::SetAlarmRepeats(int v) { SetNumAt(G_lc, 0, 1, v); }
int T_Command_DEVICE::GetDataMode() const { return Num(G_ds, 0, 1); }
void T_Command_DEVICE::SetDataMode(int v) { SetNumAt(G_ds, 0, 1, v); }
bool T_Command_DEVICE::GetKeyDisarm() const { return Num(G_es, 0, 1) != 0; }
void T_Command_DEVICE::SetKeyDisarm(bool v) { SetNumAt(G_es, 0, 1, v ? 1 : 0); }
bool T_Command_DEVICE::GetEntryMessage() const { return Num(G_em, 0, 1) != 0; }
void T_Command_DEVICE::SetEntryMessage(bool v) { SetNumAt(G_em, 0, 1, v ? 1 : 0); }
bool T_Command_DEVICE::GetSmsDuplicate() const { return Num(G_sg, 0, 1) == 1; }
void T_Command_DEVICE::SetSmsDuplicate(bool v) { SetNumAt(G_sg, 0, 1, v ? 1 : 0); }
// Stored zero-based: a stored 0 reads as SIM 1. A missing instance reads 0 and so also reports SIM
// 1.
int T_Command_DEVICE::GetLeadingSim() const { return Num(G_ms, 0, 1) + 1; }
void T_Command_DEVICE::SetLeadingSim(int v) {
    // Only 1 or 2 are accepted, stored as 0 or 1.
    if (v == 1 || v == 2) SetNumAt(G_ms, 0, 1, v - 1);
}
bool T_Command_DEVICE::GetReleTamper() const { return Num(G_tb, 0, 1) != 0; }
void T_Command_DEVICE::SetReleTamper(bool v) { SetNumAt(G_tb, 0, 1, v ? 1 : 0); }
int T_Command_DEVICE::GetBalanceThreshold(int n) const { return Num(G_ct, n, 1); }
void T_Command_DEVICE::SetBalanceThreshold(int n, int v) { SetNumAt(G_ct, n, 1, v); }
TLimit T_Command_DEVICE::BalanceThresholdLimit() const { return TableLimit(G_ct, 1); }
