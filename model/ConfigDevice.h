/*
 * Declares T_Command_DEVICE, a value type whose state is only groups_, so copies and the defaulted
 * == compare every instance. The reader and writer walk groups by vector position through Count
 * and Instance, while pages use the typed accessors, which take instance indexes. Every Limit
 * method reads TableLimit, so ranges come from the command table and never from stored values. The
 * constructor leaves the version text empty and the relay types at table defaults; LoadDefaults
 * adds those presets.
 */
#pragma once
// The whole configuration of the panel: every instance of every command group, and the typed accessors
// through which the pages read and change it.
#include "Command.h"
#include "CommandTable.h"

#include <array>
#include <set>
#include <string>
#include <vector>

using KeySet = std::set<int>;

class T_Command_DEVICE {
public:
    T_Command_DEVICE(); // every instance at its table defaults, texts empty
    // Resets every instance, then sets the version text and relay types 1..2 to 4 and 2, and the
    // rest to 0.
    void LoadDefaults();

    // Direct instance access for the reader and writer; position j holds index first + j.
    int Count(int group) const;
    // Throws std::out_of_range on a bad group or position.
    T_Command& Instance(int group, int position);
    const T_Command& Instance(int group, int position) const;

    // Two configurations are equal when every T_Command in every group compares equal.
    bool operator==(const T_Command_DEVICE&) const = default;

    // --- typed accessors; out-of-range instances read 0 / false / "" and are not written ---
    std::string GetVersion() const;
    void SetVersion(const std::string& v);
    std::string GetFileKey1() const;
    void SetFileKey1(const std::string& v);
    std::string GetFileKey2() const;
    void SetFileKey2(const std::string& v);
    std::string GetSmsPassword() const;
    void SetSmsPassword(const std::string& v);
    std::string GetDeviceName() const;
    void SetDeviceName(const std::string& v);

    int GetSimMode() const;
    // Accepts only 1 or 2.
    void SetSimMode(int v);
    int GetSimDelay() const;
    void SetSimDelay(int v);
    TLimit SimDelayLimit() const;
    int GetSendAttempts() const;
    void SetSendAttempts(int v);
    TLimit SendAttemptsLimit() const;
    // True only for a stored 1.
    bool GetSmsEncoding() const;
    void SetSmsEncoding(bool v);
    bool GetArmWithoutGprs() const;
    void SetArmWithoutGprs(bool v);
    bool GetLogFile() const;
    void SetLogFile(bool v);
    int GetSmsControl() const;
    // Refuses values above 2.
    void SetSmsControl(int v);
    int GetBuzzerVolume() const;
    void SetBuzzerVolume(int v);
    bool GetExtBuzzer() const;
    void SetExtBuzzer(bool v);
    int GetDutyMessage() const;
    void SetDutyMessage(int v);
    TLimit DutyMessageLimit() const;
    int GetExtIndicTime() const;
    void SetExtIndicTime(int v);
    TLimit ExtIndicTimeLimit() const;

    std::string GetZoneName(int n) const;
    void SetZoneName(int n, const std::string& v);
    int GetZoneType(int n) const;
    void SetZoneType(int n, int v);
    std::string GetZoneTypeName(int n) const;
    int GetZoneDelay(int n) const;
    void SetZoneDelay(int n, int v);
    TLimit ZoneDelayLimit() const;
    int GetExitDelay() const;
    void SetExitDelay(int v);
    TLimit ExitDelayLimit() const;

    int GetReleType(int n) const;
    void SetReleType(int n, int v);
    std::string GetReleTypeName(int n) const;
    int GetReleTime(int n) const;
    void SetReleTime(int n, int v);
    TLimit ReleTimeLimit() const;
    bool GetReleKts() const;
    void SetReleKts(bool v);

    int GetSmsType(int n) const;
    void SetSmsType(int n, int v);
    std::string GetSmsPhone(int n) const;
    void SetSmsPhone(int n, const std::string& v);
    // Only list items from 1 to 255 become keys.
    KeySet GetKeySmsKeys(int n) const;
    // Stores at most five keys from 1 to UserCount, in ascending order; the rest are dropped.
    void SetKeySmsKeys(int n, const KeySet& keys);
    std::string GetKeySmsPhone(int n) const;
    void SetKeySmsPhone(int n, const std::string& v);
    int GetCallType(int n) const;
    void SetCallType(int n, int v);
    std::string GetCallPhone(int n) const;
    void SetCallPhone(int n, const std::string& v);

    std::string GetUserName(int n) const;
    void SetUserName(int n, const std::string& name);
    int GetUserType(int n) const;
    void SetUserType(int n, int type);
    std::string GetUserCode(int n) const;
    void SetUserCode(int n, const std::string& code);
    std::string GetKeyLabel(int n) const;

    std::string GetDevicePhone(int n) const;
    void SetDevicePhone(int n, const std::string& v);
    bool GetSendMode() const;
    void SetSendMode(bool v);
    std::string GetApn(int n) const;
    void SetApn(int n, const std::string& v);
    std::string GetGprsLogin(int n) const;
    void SetGprsLogin(int n, const std::string& v);
    std::string GetGprsPassword(int n) const;
    void SetGprsPassword(int n, const std::string& v);
    // Set 1..2 and entry 1..3 select "gs" instance 3 * (set - 1) + entry; any other pair reads
    // empty and is not written.
    std::string GetServerAddress(int set, int entry) const;
    void SetServerAddress(int set, int entry, const std::string& v);
    int GetServerPort(int set, int entry) const;
    void SetServerPort(int set, int entry, int v);
    TLimit ServerPortLimit() const;

    int GetDutyPeriod1() const;
    void SetDutyPeriod1(int v);
    TLimit DutyPeriod1Limit() const;
    int GetDutyPeriod2() const;
    void SetDutyPeriod2(int v);
    TLimit DutyPeriod2Limit() const;
    int GetAnswerWait() const;
    void SetAnswerWait(int v);
    TLimit AnswerWaitLimit() const;
    int GetNoAnswerCount() const;
    void SetNoAnswerCount(int v);
    TLimit NoAnswerCountLimit() const;
    std::string GetIdentifier() const;
    void SetIdentifier(const std::string& v);
    std::string GetPacketKey(int n) const;
    void SetPacketKey(int n, const std::string& v);

    int GetBalanceDelay(int n) const;
    void SetBalanceDelay(int n, int v);
    TLimit BalanceDelayLimit() const;
    std::string GetBalancePhone(int n) const;
    void SetBalancePhone(int n, const std::string& v);
    int GetDataProtocol() const;
    void SetDataProtocol(int v);
    int GetAlarmRepeats() const;
    void SetAlarmRepeats(int v);
    int GetDataMode() const;
    void SetDataMode(int v);
    bool GetKeyDisarm() const;
    void SetKeyDisarm(bool v);
    bool GetEntryMessage() const;
    void SetEntryMessage(bool v);
    bool GetSmsDuplicate() const;
    void SetSmsDuplicate(bool v);
    // Returns 1 or 2 from a zero-based stored value.
    int GetLeadingSim() const;
    void SetLeadingSim(int v);
    bool GetReleTamper() const;
    void SetReleTamper(bool v);
    int GetBalanceThreshold(int n) const;
    void SetBalanceThreshold(int n, int v);
    TLimit BalanceThresholdLimit() const;

private:
    // Instance n of a group, or nullptr when n is outside the row's range.
    T_Command* Find(int group, int n);
    // Maps index n to position n - first.
    const T_Command* Find(int group, int n) const;
    int Num(int group, int n, int slot) const;
    void SetNumAt(int group, int n, int slot, int v);
    std::string Str(int group, int n, int slot) const;
    void SetStrAt(int group, int n, int slot, const std::string& v);

    // One vector per table row in group order. The constructor fixes the sizes, and no method adds
    // or removes instances afterwards.
    std::array<std::vector<T_Command>, kGroupCount> groups_;
};
