// GPRS rules: octets of IP-form addresses (also short or DNS-typed digit addresses), port ranges, nothing while
// GPRS is off, the order of the checks, the port set-default; the stored and shown forms of addresses and
// access point names.
#include "GPRSChecks.h"
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "ServerAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected messages are converted to the same code page as the texts the checks return.
std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

// A default configuration with the GPRS send mode switched on, or off when false is passed.
T_Command_DEVICE Gprs(bool on = true) {
    T_Command_DEVICE d;
    d.LoadDefaults();
    d.SetSendMode(on);
    return d;
}

struct AddressCase {
    const char* name;
    std::string address;
    bool fails;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class GprsAddressTest : public ::testing::TestWithParam<AddressCase> {};

// The same address is tried on each server in turn, numbered 1 to kGprsServers, and a failure must
// carry that server number. ServerSim and ServerEntry map the number to its SIM card and entry.
TEST_P(GprsAddressTest, OctetsUpTo255) {
    const AddressCase& c = GetParam();
    for (int server = 1; server <= kGprsServers; ++server) {
        T_Command_DEVICE d = Gprs();
        d.SetServerAddress(ServerSim(server), ServerEntry(server), c.address);
        const auto failure = CheckGPRS(d);
        ASSERT_EQ(failure.has_value(), c.fails) << "server " << server;
        if (!failure) continue;
        EXPECT_EQ(failure->headline, W("Недопустимый IP-адрес сервера для приема сообщений."));
        EXPECT_EQ(failure->recommendation, W("Элементы IP-адреса должны находится в диапазоне 0..255"));
        EXPECT_EQ(failure->buttons, TCheckButtons::Fix);
        EXPECT_EQ(failure->field, kGprsAddress);
        EXPECT_EQ(failure->index, server);
    }
}

// An empty address and short octets such as "10,0,0,1" pass, and a text with letters is not
// checked as an IP address. "999" and "1234,5,6,7" fail. So do octets over 255 in the padded or
// short form.
INSTANTIATE_TEST_SUITE_P(Addresses, GprsAddressTest,
                         ::testing::Values(AddressCase{"empty", "", false},
                                           AddressCase{"zero", "000,000,000,000", false},
                                           AddressCase{"all_255", "255,255,255,255", false},
                                           AddressCase{"first_300", "300,001,001,001", true},
                                           AddressCase{"last_256", "192,168,001,256", true},
                                           AddressCase{"short_form_read_safely", "10,0,0,1", false},
                                           AddressCase{"short_form_over_255", "300,1,1,1", true},
                                           AddressCase{"dns_name_not_validated", "host,example,org", false},
                                           AddressCase{"digits_only_999", "999", true},
                                           AddressCase{"long_run_regrouped", "1234,5,6,7", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PortCase {
    int port;
    bool fails;
};

class GprsPortTest : public ::testing::TestWithParam<PortCase> {};

// The port of SIM 2, entry 2 is reported as index 5. Servers 1 to 3 are SIM 1, entries 1 to 3, and
// servers 4 to 6 are SIM 2, entries 1 to 3. The valid address makes any failure come from the
// port.
TEST_P(GprsPortTest, DescriptorRangeWhateverTheAddress) {
    const PortCase& c = GetParam();
    T_Command_DEVICE d = Gprs();
    d.SetServerAddress(2, 2, "000,000,000,000");
    d.SetServerPort(2, 2, c.port);
    const auto failure = CheckGPRS(d);
    ASSERT_EQ(failure.has_value(), c.fails);
    if (!failure) return;
    EXPECT_EQ(failure->headline, W("Недопустимый номер порта сервера для приема сообщений."));
    EXPECT_EQ(failure->recommendation, W("Порт может быть задан в диапазоне 1..65535"));
    EXPECT_EQ(failure->buttons, TCheckButtons::FixAndDefault);
    EXPECT_EQ(failure->field, kGprsPort);
    EXPECT_EQ(failure->index, 5);
}

// Ports 1 to 65535 pass, ends included; 0, 65536 and 99999 fail.
INSTANTIATE_TEST_SUITE_P(Ports, GprsPortTest,
                         ::testing::Values(PortCase{0, true}, PortCase{1, false}, PortCase{10001, false},
                                           PortCase{65535, false}, PortCase{65536, true}, PortCase{99999, true}),
                         [](const auto& info) { return "port" + std::to_string(info.param.port); });

// With the send mode off, an address with octets of 300 and port 0 cause no failure.
TEST(GprsChecks, NothingWhileGprsIsOff) {
    T_Command_DEVICE d = Gprs(false);
    d.SetServerAddress(1, 1, "300,300,300,300");
    d.SetServerPort(1, 1, 0);
    EXPECT_FALSE(CheckGPRS(d));
    // A value of 2 still leaves GPRS unused, so the check still reports nothing.
    d.Instance(G_sm, 0).SetNum(1, 2); // only 1 means in use
    EXPECT_FALSE(CheckGPRS(d));
}

// Server 1 has a bad port, and servers 4 (SIM 2, entry 1) and 6 (SIM 2, entry 3) have bad
// addresses. The address of server 4 is reported first: addresses of all servers are checked
// before any port, lowest server first.
TEST(GprsChecks, AddressesOfAllServersBeforePorts) {
    T_Command_DEVICE d = Gprs();
    d.SetServerPort(1, 1, 0);
    d.SetServerAddress(2, 3, "256,0,0,0");
    d.SetServerAddress(2, 1, "1,1,1,999");
    auto failure = CheckGPRS(d);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->field, kGprsAddress);
    EXPECT_EQ(failure->index, 4);
    // Once both addresses are emptied, which passes, the bad port of server 1 is the first failure
    // left.
    d.SetServerAddress(2, 1, "");
    d.SetServerAddress(2, 3, "");
    failure = CheckGPRS(d);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->field, kGprsPort);
    EXPECT_EQ(failure->index, 1);
}

// All ports start at 0. SetServerPortDefault with false sets 10001 only for the given server;
// server 2 is SIM 1, entry 2. With true it sets the same entry on both SIM cards; server 6 covers
// entries (2,3) and (1,3). Other ports stay 0.
TEST(GprsChecks, PortDefaultForOneOrBothSimCards) {
    T_Command_DEVICE d = Gprs();
    for (int server = 1; server <= kGprsServers; ++server) d.SetServerPort(ServerSim(server), ServerEntry(server), 0);
    SetServerPortDefault(d, 2, false);
    EXPECT_EQ(d.GetServerPort(1, 2), 10001);
    EXPECT_EQ(d.GetServerPort(2, 2), 0);
    SetServerPortDefault(d, 6, true);
    EXPECT_EQ(d.GetServerPort(2, 3), 10001);
    EXPECT_EQ(d.GetServerPort(1, 3), 10001);
    EXPECT_EQ(d.GetServerPort(1, 1), 0);
}

TEST(ServerAddress, Forms) {
    EXPECT_TRUE(ServerAddressIsIp(""));
    EXPECT_TRUE(ServerAddressIsIp("10,0,0,1"));
    EXPECT_FALSE(ServerAddressIsIp("host,org"));
    EXPECT_EQ(ServerIpForDisplay("1,2,3,4"), "001.002.003.004");
    EXPECT_EQ(ServerIpForDisplay(""), "000.000.000.000");
    EXPECT_EQ(ServerIpForDisplay("192,168,001,010"), "192.168.001.010");
    EXPECT_EQ(ServerIpForStore("192.168.001.010"), "192,168,001,010");
    EXPECT_EQ(ServerIpForStore("192.168.0.1"), "192,168,000,001");
    EXPECT_EQ(ServerDnsForStore("  station.example.org "), "station,example,org");
    EXPECT_EQ(ServerDnsForStore(""), "000,000,000,000");
    EXPECT_EQ(ServerDnsForStore("   "), "000,000,000,000");
    EXPECT_EQ(ServerDnsForDisplay("station,example,org"), "station.example.org");
    // A DNS name of digits and dots is stored as digits and commas: it comes back as an IP address.
    const std::string stored = ServerDnsForStore("10.0.0.1");
    EXPECT_TRUE(ServerAddressIsIp(stored));
    EXPECT_EQ(ServerIpForDisplay(stored), "010.000.000.001");
    EXPECT_EQ(ApnForStore("internet.operator.ru"), "internet,operator,ru");
    EXPECT_EQ(ApnForDisplay("internet,operator,ru"), "internet.operator.ru");
}

} // namespace
