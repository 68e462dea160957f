// The serve run: the names served, the pairing address and its keeping, the wait for a stop.
#include "web/serve.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/signals.h"
#include "web/http.h"
#include "web/qr.h"

namespace tlh {

namespace {

// The address as a Host header writes it: an IPv6 one in brackets.
std::string HostForm(const std::string& address) {
    if (address.find(':') != std::string::npos && !address.starts_with('[')) {
        return "[" + address + "]";
    }
    return address;
}

// The addresses of the machine's interfaces, IPv4 first, loopback ones included.
std::vector<std::string> InterfaceAddresses() {
    std::vector<std::string> v4;
    std::vector<std::string> v6;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return {};
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (entry->ifa_addr->sa_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text.data(), text.size()) != nullptr) {
                v4.emplace_back(text.data());
            }
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            // A link-local address needs its interface named, which no browser sends.
            if (!IN6_IS_ADDR_LINKLOCAL(&in->sin6_addr) &&
                inet_ntop(AF_INET6, &in->sin6_addr, text.data(), text.size()) != nullptr) {
                v6.push_back("[" + std::string(text.data()) + "]");
            }
        }
    }
    freeifaddrs(list);
    v4.insert(v4.end(), v6.begin(), v6.end());
    return v4;
}

bool IsLoopback(const std::string& address) {
    return address.starts_with("127.") || address == "[::1]";
}

// Writes the address whole and keeps the file locked while it serves: a file nobody holds was
// left by a server that was killed, and names no server. The open descriptor (-1 when the
// file cannot be written) is the lock.
int KeepPairingAddress(const std::string& file, const std::string& address) {
    const std::string temporary = file + ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return -1;
    }
    const std::string line = address + "\n";
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    // Locked before the rename, so the file is never there unlocked while the server runs.
    if (!written || ::flock(fd, LOCK_EX) != 0 || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return -1;
    }
    return fd;
}

}  // namespace

std::vector<std::string> MachineHosts(const std::string& listenAddress) {
    std::vector<std::string> hosts = {"localhost", "127.0.0.1", "[::1]"};
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) == 0 && name[0] != '\0') {
        hosts.emplace_back(name.data());
        hosts.push_back(std::string(name.data()) + ".local");
    }
    for (const std::string& address : InterfaceAddresses()) {
        hosts.push_back(address);
    }
    if (!listenAddress.empty()) {
        hosts.push_back(HostForm(listenAddress));
    }
    for (std::string& host : hosts) {
        host = LowerAscii(host);
    }
    return hosts;
}

std::string PairingAddress(const ServeOptions& options, uint16_t port, const std::string& token) {
    std::string host;
    if (!options.hosts.empty()) {
        host = options.hosts.front();
    } else if (!options.server.address.empty() && options.server.address != "0.0.0.0" &&
               options.server.address != "::" && options.server.address != "[::]") {
        host = HostForm(options.server.address);
    } else {
        const std::vector<std::string> addresses = InterfaceAddresses();
        const auto outside = std::find_if(addresses.begin(), addresses.end(),
                                          [](const std::string& a) { return !IsLoopback(a); });
        host = outside != addresses.end() ? *outside : "127.0.0.1";
    }
    const bool tls = !options.server.certificateFile.empty();
    return (tls ? "https://" : "http://") + host + ":" + std::to_string(port) + "/#pair=" + token;
}

int Serve(const ServeOptions& options, PageHandler pages,
          const std::function<void(std::string_view)>& say, std::string& error) {
    // Before anything that takes time and before the server's thread starts, so that a stop
    // signal at any moment comes to the wait below (one that came already ends it at once).
    HoldStopSignals();
    WebServer server;
    if (!server.Listen(options.server, error)) {
        return 1;
    }
    SiteSettings settings;
    settings.port = server.Port();
    settings.tls = !options.server.certificateFile.empty();
    settings.hosts = MachineHosts(options.server.address);
    settings.hosts.insert(settings.hosts.end(), options.hosts.begin(), options.hosts.end());
    settings.token = NewToken();
    const std::string address = PairingAddress(options, server.Port(), settings.token);
    Site site(settings, std::move(pages));
    if (!server.Start(site, error)) {
        return 1;
    }
    // Kept before it is printed, so that whoever has seen the address can ask for it again.
    const std::string pairingFile = options.pairingFilePrefix + std::to_string(server.Port());
    const int kept =
        options.pairingFilePrefix.empty() ? -1 : KeepPairingAddress(pairingFile, address);
    if (options.lan) {
        say("tallyholm: serve: warning: the page is open to the network; anyone on it who has "
            "the pairing address can read the golf\n");
    }
    say("Pair a browser: " + address + "\n");
    if (options.lan) {
        say(QrCodeText(address));
    }
    WaitForStopSignal();
    server.Stop();
    if (kept >= 0) {
        ::unlink(pairingFile.c_str());
        ::close(kept);
    }
    return 0;
}

std::string KeptPairingAddress(const std::string& pairingFilePrefix, uint16_t port) {
    const std::string path = pairingFilePrefix + std::to_string(port);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    // A lock this process can take is one no server holds.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    if (!held) {
        return "";
    }
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

}  // namespace tlh
