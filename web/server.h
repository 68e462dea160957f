// The web page's server: libmicrohttpd on a socket this program binds, answering requests one
// at a time on the library's one internal thread (the program's tables are never shared
// between threads), each through the site. Its limits are set here, where they are written
// once. It owns the listening socket and the library's daemon.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "web/site.h"

struct MHD_Daemon;

namespace tlh {

// The port the page is served on unless --listen names another.
inline constexpr uint16_t kDefaultServePort = 8437;
// Connections at once from one address, and in all.
inline constexpr unsigned kMaxConnectionsPerAddress = 64;
inline constexpr unsigned kMaxConnections = 256;
// A connection that sends nothing for this long is closed.
inline constexpr unsigned kIdleSeconds = 5;
// On a stop, the answers being sent are given this long to finish, so that a client that reads
// slowly or not at all cannot hold the end.
inline constexpr int kStopGraceMs = 3000;
// What one connection may hold of its request's header and its buffers.
inline constexpr size_t kConnectionMemory = 32 * 1024;

struct ServeSettings {
    // A numeric IPv4 or IPv6 address (the latter with or without brackets), or "" for every
    // interface.
    std::string address = "127.0.0.1";
    uint16_t port = kDefaultServePort;  // 0: a free port the system chooses
    // PEM files; https when both are given.
    std::string certificateFile;
    std::string keyFile;
};

class WebServer {
public:
    WebServer() = default;
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Binds the address and port. False, with one line for the user in `error`, when it
    // cannot ("127.0.0.1:8437: Address already in use").
    bool Listen(const ServeSettings& given, std::string& error);
    // The port bound.
    uint16_t Port() const { return port; }
    // Starts answering through the site, which must outlive the server. False, with `error`,
    // when the certificate cannot be read or the library refuses.
    bool Start(Site& siteGiven, std::string& error);
    // Stops taking connections, lets the answers in progress finish (for at most
    // kStopGraceMs) and ends; connections idle between requests are closed.
    void Stop();

    // For the library's callbacks.
    Site* site = nullptr;
    // Requests begun and not yet answered to their last byte.
    std::atomic<int> requestsInProgress = 0;

private:
    int listenSocket = -1;
    bool ipv6 = false;
    uint16_t port = 0;
    ServeSettings settings;
    MHD_Daemon* daemon = nullptr;
};

}  // namespace tlh
