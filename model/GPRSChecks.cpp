/*
 * Checks the six GPRS server addresses and ports and normalizes what the GPRS page stores.
 * ServerSim and ServerEntry map a server number 1..6 to a SIM card and an entry. GPRSPageChecks
 * builds one step per field and server, with all addresses before all ports. Each step passes
 * while the send mode is 0. CheckGPRS runs the steps in that order and returns the first failure.
 * GPRSPageUnload writes the send mode, APNs and addresses back in their stored forms.
 */
#include "GPRSChecks.h"

#include "CheckRunner.h"
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "ServerAddress.h"

#include <string>

namespace {

// How a report names server n: "сервер n" (SIM 1 servers 1..3, SIM 2 servers 4..6).
std::string ServerName(int server) { return Cp1251FromUtf8("сервер " + std::to_string(server)); }

} // namespace

std::optional<TCheckFailure> Check_IP_Serv(const T_Command_DEVICE& d, int server) {
    // Server 5, for example, is SIM 2, entry 2.
    const std::string address = d.GetServerAddress(ServerSim(server), ServerEntry(server));
    // Empty and DNS addresses pass without any check.
    if (address.empty() || !ServerAddressIsIp(address)) return std::nullopt;
    const std::string groups = ServerIpForStore(address); // ddd,ddd,ddd,ddd
    // Groups start at offsets 0, 4, 8 and 12, three digits each, separated by commas. In
    // "192,168,001,300" the last group, 300, fails.
    for (size_t start = 0; start + 3 <= groups.size(); start += 4) {
        const int octet = std::stoi(groups.substr(start, 3));
        if (octet > 255)
            return TCheckFailure{Cp1251FromUtf8("Недопустимый IP-адрес сервера для приема сообщений."),
                                 Cp1251FromUtf8("Элементы IP-адреса должны находится в диапазоне 0..255"),
                                 TCheckButtons::Fix,
                                 kGprsAddress,
                                 server,
                                 {},
                                 ServerName(server)};
    }
    return std::nullopt;
}

std::optional<TCheckFailure> Check_IP_Port(const T_Command_DEVICE& d, int server) {
    const int port = d.GetServerPort(ServerSim(server), ServerEntry(server));
    // Both bounds are inclusive, so a port equal to the minimum or the maximum passes.
    const int lo = d.ServerPortLimit().min, hi = d.ServerPortLimit().max;
    if (port >= lo && port <= hi) return std::nullopt;
    return TCheckFailure{
        Cp1251FromUtf8("Недопустимый номер порта сервера для приема сообщений."),
        Cp1251FromUtf8("Порт может быть задан в диапазоне " + std::to_string(lo) + ".." + std::to_string(hi)),
        TCheckButtons::FixAndDefault, kGprsPort, server};
}

std::optional<TCheckFailure> CheckGprsServer(const T_Command_DEVICE& device, int field, int server) {
    return field == kGprsAddress ? Check_IP_Serv(device, server) : Check_IP_Port(device, server);
}

TCheckList GPRSPageChecks() {
    TCheckList steps;
    for (int field : {kGprsAddress, kGprsPort})
        for (int server = 1; server <= kGprsServers; ++server)
            steps.push_back([field, server](const T_Command_DEVICE& device) -> std::optional<TCheckFailure> {
                if (!device.GetSendMode()) return std::nullopt; // the rules hold only while GPRS is in use
                return CheckGprsServer(device, field, server);
            });
    return steps;
}

std::optional<TCheckFailure> CheckGPRS(const T_Command_DEVICE& device) {
    for (const TCheckStep& step : GPRSPageChecks())
        if (auto failure = step(device)) return failure;
    return std::nullopt;
}

void SetServerPortDefault(T_Command_DEVICE& d, int server, bool bothSims) {
    const int port = d.ServerPortLimit().def;
    d.SetServerPort(ServerSim(server), ServerEntry(server), port);
    // 3 minus the SIM number swaps 1 and 2. Server 2 (SIM 1, entry 2) therefore also sets SIM 2's
    // entry 2, which is server 5.
    if (bothSims) d.SetServerPort(3 - ServerSim(server), ServerEntry(server), port);
}

void GPRSPageUnload(T_Command_DEVICE& d) {
    // Only 0 and 1 are send modes: any other value shows the box unchecked and is stored as 0.
    d.SetSendMode(d.GetSendMode());
    for (int sim = 1; sim <= 2; ++sim) {
        // The APN goes through its display form and back, so it is stored the way the page would
        // store it.
        d.SetApn(sim, ApnForStore(ApnForDisplay(d.GetApn(sim))));
        for (int entry = 1; entry <= 3; ++entry) {
            const std::string address = d.GetServerAddress(sim, entry);
            // An IP address is stored in four groups of three digits, a name trimmed with ",".
            const std::string stored =
                ServerAddressIsIp(address)
                    ? ServerIpForStore(DottedIpGroups(ServerIpForDisplay(address), '.').value_or("000.000.000.000"))
                    : ServerDnsForStore(ServerDnsForDisplay(address));
            d.SetServerAddress(sim, entry, stored);
        }
    }
}
