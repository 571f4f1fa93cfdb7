// Every character a field lets the user type survives the file: placed inside a value, stored as the page
// stores it, written, read back and shown again as the page shows it, it is still there.
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "InputCharacterSets.h"
#include "KeysChecks.h"
#include "PK4Text.h"
#include "ServerAddress.h"
#include "TextBox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

using TStore = std::function<void(T_Command_DEVICE&, const std::string&)>;
using TShow = std::function<std::string(const T_Command_DEVICE&)>;

// One row per editable field: the byte codes the field accepts, the text placed around the tested
// character, how the typed text reaches the configuration and how the configuration is turned back
// into what the field shows.
struct TField {
    const char* name;
    const TCodeSet& codes;
    // The tested character goes between these two, so it is checked in the middle of a value. For
    // example, with "a" and "b" the byte 'x' is typed as "axb".
    std::string before, after; // what stands around the character in the value
    TStore store;              // typed text -> configuration, as the page unloads it
    TShow show;                // configuration -> what the field shows after a redraw
    // When false, the test only requires the shown text to be the same before and after the file
    // round trip. When true, the shown text must also equal the typed text byte for byte.
    bool shownAsTyped;         // the field shows the typed text itself (not a normalised form)
};

// Raises only the ASCII letters a..z by 32, leaving digits, '*' and every byte above 127 as they
// are. For example, "1ab*" becomes "1AB*". It is applied to the typed key code before
// StoredKeyCode.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

// Reads the address of SIM 1, entry 1. It then chooses the IP display form or the DNS display form
// according to the stored text, so a DNS name made of digits comes back in IP form.
std::string ShownAddress(const T_Command_DEVICE& d) {
    const std::string stored = d.GetServerAddress(1, 1);
    return ServerAddressIsIp(stored) ? ServerIpForDisplay(stored) : ServerDnsForDisplay(stored);
}

// A setter that has a companion (user type, balance delay, SMS type, SMS keys, call type) is
// preceded by setting that companion first. The two setter calls in each store keep that order.
const TField kFields[] = {
    {"file key", kEditTextSpaceCodes, "a", "b", [](auto& d, auto& v) { d.SetFileKey1(v); },
     [](auto& d) { return d.GetFileKey1(); }, true},
    {"old file key", kEditTextSpaceCodes, "a", "b", [](auto& d, auto& v) { d.SetFileKey2(v); },
     [](auto& d) { return d.GetFileKey2(); }, true},
    {"key of an encrypted file", kFileKeyCodes, "a", "b", [](auto& d, auto& v) { d.SetFileKey2(v); },
     [](auto& d) { return d.GetFileKey2(); }, true},
    {"remote-control password", kEditTextCodes, "a", "b", [](auto& d, auto& v) { d.SetSmsPassword(v); },
     [](auto& d) { return d.GetSmsPassword(); }, true},
    {"device alias", kEditTextCodes, "a", "b", [](auto& d, auto& v) { d.SetDeviceName(v); },
     [](auto& d) { return d.GetDeviceName(); }, true},
    {"zone name", kEditTextCodes, "a", "b", [](auto& d, auto& v) { d.SetZoneName(3, v); },
     [](auto& d) { return d.GetZoneName(3); }, true},
    {"user name", kEditTextCodes, "a", "b",
     [](auto& d, auto& v) {
         // User 7 is given type 1 before its name is stored.
         d.SetUserType(7, 1);
         d.SetUserName(7, v);
     },
     [](auto& d) { return d.GetUserName(7); }, true},
    {"user key code", kEditHexAndStarCodes, "1", "2",
     [](auto& d, auto& v) { d.SetUserCode(7, StoredKeyCode(Upper(v))); }, [](auto& d) { return d.GetUserCode(7); },
     false},
    {"device phone", kEditPhoneNumberCodes, "1", "2", [](auto& d, auto& v) { d.SetDevicePhone(2, v); },
     [](auto& d) { return d.GetDevicePhone(2); }, true},
    {"balance phone", kEditPhoneNumberCodes, "1", "2",
     [](auto& d, auto& v) {
         d.SetBalanceDelay(1, 4);
         d.SetBalancePhone(1, v);
     },
     [](auto& d) { return d.GetBalancePhone(1); }, true},
    {"SMS phone", kEditPhoneNumberCodes, "1", "2",
     [](auto& d, auto& v) {
         d.SetSmsType(2, 1);
         d.SetSmsPhone(2, v);
     },
     [](auto& d) { return d.GetSmsPhone(2); }, true},
    {"SMS-by-keys phone", kEditPhoneNumberCodes, "1", "2",
     [](auto& d, auto& v) {
         d.SetKeySmsKeys(2, {1, 3});
         d.SetKeySmsPhone(2, v);
     },
     [](auto& d) { return d.GetKeySmsPhone(2); }, true},
    {"call phone", kEditPhoneNumberCodes, "1", "2",
     [](auto& d, auto& v) {
         d.SetCallType(2, 1);
         d.SetCallPhone(2, v);
     },
     [](auto& d) { return d.GetCallPhone(2); }, true},
    {"identifier", kEditHexCodes, "1", "2",
     [](auto& d, auto& v) { d.SetIdentifier(GroupedHexForStore(v, kIdentDigits, kIdentGroup)); },
     [](auto& d) { return GroupedHexForDisplay(d.GetIdentifier(), kIdentDigits, kIdentGroup); }, false},
    {"packet key part", kEditHexCodes, "1", "2",
     [](auto& d, auto& v) { d.SetPacketKey(2, GroupedHexForStore(v, kKeyDigits, kKeyGroup)); },
     [](auto& d) { return GroupedHexForDisplay(d.GetPacketKey(2), kKeyDigits, kKeyGroup); }, false},
    {"APN", kEditDottedWordCodes, "a", "b", [](auto& d, auto& v) { d.SetApn(2, ApnForStore(v)); },
     [](auto& d) { return ApnForDisplay(d.GetApn(2)); }, true},
    {"GPRS login", kEditWordCodes, "a", "b", [](auto& d, auto& v) { d.SetGprsLogin(1, v); },
     [](auto& d) { return d.GetGprsLogin(1); }, true},
    {"GPRS password", kEditWordCodes, "a", "b", [](auto& d, auto& v) { d.SetGprsPassword(2, v); },
     [](auto& d) { return d.GetGprsPassword(2); }, true},
    {"server DNS name", kEditDottedWordCodes, "a", "b",
     [](auto& d, auto& v) { d.SetServerAddress(1, 1, ServerDnsForStore(v)); }, ShownAddress, true},
    {"number", kEditDigitalCodes, "1", "1", [](auto& d, auto& v) { d.SetExtIndicTime(std::stoi(v)); },
     [](auto& d) { return std::to_string(d.GetExtIndicTime()); }, true},
};

// Formats a byte as "0x" plus two uppercase hex digits; for example, 10 gives "0x0A". Eight bytes
// hold the longest result "0xFF" and its terminator.
std::string Code(int code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

// For every field and every byte from 1 to 255 that the field accepts, the value is stored,
// written to file bytes, read back into a fresh configuration and shown again.
TEST(FieldCharacters, EveryAcceptedCharacterSurvivesTheFile) {
    std::string lost;
    for (const TField& field : kFields) {
        // Byte 0 is never tried; the loop starts at 1.
        for (int code = 1; code < 256; ++code) {
            if (code == 0x08 || !field.codes.Has(code)) continue; // backspace deletes, it is no character
            const std::string typed = field.before + static_cast<char>(code) + field.after;
            T_Command_DEVICE config;
            // Defaults fill every other setting, so the written file differs from a default one
            // only in the tested field and its companion.
            config.LoadDefaults();
            field.store(config, typed);
            // This is the field's text before the file round trip; the text read back from the
            // file is compared with it.
            const std::string shown = field.show(config);
            T_Command_DEVICE read;
            // The file bytes pass through TextBoxForm before ReadConfigText parses them into a new
            // configuration. The last argument is passed as an empty string.
            ReadConfigText(read, TextBoxForm(ConfigFileBytes(config)), "");
            const std::string again = field.show(read);
            // Failures are collected rather than asserted one by one, so a single run lists every
            // lost character of every field, with the typed and re-shown text.
            if (again != shown || (field.shownAsTyped && shown != typed))
                lost += std::string(field.name) + " " + Code(code) + " [" + typed + "] -> [" + again + "]\n";
        }
    }
    // Comparing against "" prints the whole list of lost characters when the check fails.
    EXPECT_EQ(lost, "");
}

} // namespace
