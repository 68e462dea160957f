// `tallyholm serve` once its options are read: binds, pairs, serves the pages until SIGINT or
// SIGTERM, and keeps the pairing address where the user can ask for it again. No state
// outside the run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "web/server.h"
#include "web/site.h"

namespace tlh {

struct ServeOptions {
    ServeSettings server;
    bool lan = false;                // every interface (unless an address is given), a QR code
    std::vector<std::string> hosts;  // more names the page may be opened by
    // Where the pairing address is kept while it serves: this and the port bound.
    std::string pairingFilePrefix;
};

// The pairing address is kept in the data directory, readable by its owner only, under this
// name and the port.
inline constexpr std::string_view kPairingFilePrefix = ".tallyholm.serve.";

// The names a Host header may give for this machine: localhost and the loopback addresses,
// the host name (and NAME.local), every address of its interfaces, and the address listened
// on; lower case, IPv6 addresses in brackets.
std::vector<std::string> MachineHosts(const std::string& listenAddress);

// The address printed for pairing: http(s)://HOST:PORT/#pair=TOKEN, where HOST is the first
// name given, else the address listened on, else (on every interface) the machine's first
// address that is not a loopback one.
std::string PairingAddress(const ServeOptions& options, uint16_t port, const std::string& token);

// Serves until a stop signal. `say` takes each line for standard output as it comes (UTF-8,
// with its "\n"). 0 after a clean end; 1, with one line in `error`, when it cannot start.
int Serve(const ServeOptions& options, PageHandler pages,
          const std::function<void(std::string_view)>& say, std::string& error);

// The pairing address the server on the port keeps, or "" when none runs there.
std::string KeptPairingAddress(const std::string& pairingFilePrefix, uint16_t port);

}  // namespace tlh
