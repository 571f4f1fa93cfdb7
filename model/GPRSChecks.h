#pragma once
// Rules of the GPRS station servers ("gs" 1..6) shared by the GPRS page and the command-line check. They run
// only while GPRS is in use ("sm" = 1); DNS names are not validated.
#include "CheckFailure.h"

#include <optional>

class T_Command_DEVICE;

inline constexpr int kGprsServers = 6; // servers 1..3 of SIM 1, then 1..3 of SIM 2

// The `field` of a failure; its `index` is the server 1..6.
enum TGprsField { kGprsAddress = 1, kGprsPort = 2 };

// Server n's address in IP form with an octet above 255 ("Исправить" only). The address is first brought to
// four groups of three digits as the page stores it, so a short or DNS-typed digit address is read safely.
std::optional<TCheckFailure> Check_IP_Serv(const T_Command_DEVICE& device, int server);
// Server n's port outside the descriptor range, whatever the address ("Исправить" and set default).
std::optional<TCheckFailure> Check_IP_Port(const T_Command_DEVICE& device, int server);

// The rule of `field` for server `server`.
std::optional<TCheckFailure> CheckGprsServer(const T_Command_DEVICE& device, int field, int server);
// Nothing while GPRS is not in use; otherwise the six addresses, then the six ports: the first failure.
std::optional<TCheckFailure> CheckGPRS(const T_Command_DEVICE& device);

// The set-default answer to a port failure: the default port for server `server`, and with `bothSims` also for
// the same server of the other SIM card.
void SetServerPortDefault(T_Command_DEVICE& device, int server, bool bothSims);

// "gs" set (SIM card 1..2) and entry (1..3) of server 1..6.
inline int ServerSim(int server) { return (server - 1) / 3 + 1; }
inline int ServerEntry(int server) { return (server - 1) % 3 + 1; }
