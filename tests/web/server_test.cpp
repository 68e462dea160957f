// The real server on the loopback: the refusals as a browser or an attacker meets them, the
// body limit with the process's memory flat, slow clients that hold no worker, a stop that
// lets the answers being sent finish, and a port in use.
#include "web/server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "web/site.h"

namespace tlh {
namespace {

constexpr const char* kToken = "00112233445566778899aabbccddeeff";
// A page larger than what the system's buffers of both ends hold, so that its answer is still
// being sent while the client reads.
constexpr size_t kLargePage = size_t{32} * 1024 * 1024;

// A client socket on the loopback, closed with the object.
class Client {
public:
    explicit Client(uint16_t port, const char* from = "127.0.0.1") {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval timeout{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            return;
        }
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~Client() { ::close(fd); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }
    // Everything until the server closes (or five seconds pass).
    std::string ReadAll() {
        std::string text;
        std::array<char, 4096> buffer{};
        for (ssize_t n; (n = ::recv(fd, buffer.data(), buffer.size(), 0)) > 0;) {
            text.append(buffer.data(), static_cast<size_t>(n));
        }
        return text;
    }

    int fd = -1;
    bool connected = false;
};

int StatusOf(const std::string& answer) {
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

std::string Request(const std::string& method, const std::string& path, const std::string& host,
                    const std::string& more = "", const std::string& body = "") {
    return method + " " + path + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n" + more +
           (body.empty() ? "" : "Content-Length: " + std::to_string(body.size()) + "\r\n") +
           "\r\n" + body;
}

// Resident memory of this process, in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServeSettings settings;
        settings.port = 0;
        std::string error;
        ASSERT_TRUE(server.Listen(settings, error)) << error;
        host = "127.0.0.1:" + std::to_string(server.Port());
        site = std::make_unique<Site>(
            SiteSettings{server.Port(), false, {"127.0.0.1"}, kToken},
            [](const HttpRequest& request) {
                HttpResponse page;
                page.body = request.path == "/large" ? std::string(kLargePage, 'g') : "THE GOLF";
                return std::optional<HttpResponse>(page);
            });
        ASSERT_TRUE(server.Start(*site, error)) << error;
    }

    std::string Ask(const std::string& request) {
        Client client(server.Port());
        EXPECT_TRUE(client.connected);
        client.Send(request);
        return client.ReadAll();
    }

    // The session cookie of a browser that pairs.
    std::string Pair() {
        const std::string paired = Ask(PairRequest(kToken, "http://" + host));
        const size_t at = paired.find("Set-Cookie: ");
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? ""
                                       : paired.substr(at + 12, paired.find(';', at) - at - 12);
    }

    std::string PairRequest(const std::string& token, const std::string& origin) {
        const std::string body = "token=" + token;
        return Request(
            "POST", "/pair", host,
            "Origin: " + origin + "\r\nContent-Type: application/x-www-form-urlencoded\r\n", body);
    }

    WebServer server;
    std::unique_ptr<Site> site;
    std::string host;
};

TEST_F(ServerTest, RefusesAWrongHostAnUnpairedBrowserAndAForeignPairing) {
    EXPECT_EQ(StatusOf(Ask(Request("GET", "/", "evil.example:" + std::to_string(server.Port())))),
              421);
    const std::string unpaired = Ask(Request("GET", "/golfers", host));
    EXPECT_EQ(StatusOf(unpaired), 401);
    EXPECT_EQ(unpaired.find("THE GOLF"), std::string::npos);
    EXPECT_NE(unpaired.find("Content-Security-Policy: default-src 'self'; frame-ancestors 'none'"),
              std::string::npos);
    EXPECT_EQ(StatusOf(Ask(PairRequest(kToken, "http://evil.example"))), 403);
    EXPECT_EQ(StatusOf(Ask(PairRequest(std::string(32, 'a'), "http://" + host))), 403);
}

TEST_F(ServerTest, PairsAndThenShowsThePagesToTheCookie) {
    const std::string paired = Ask(PairRequest(kToken, "http://" + host));
    ASSERT_EQ(StatusOf(paired), 303);
    const size_t at = paired.find("Set-Cookie: ");
    ASSERT_NE(at, std::string::npos);
    const std::string cookie = paired.substr(at + 12, paired.find(';', at) - at - 12);
    const std::string page = Ask(Request("GET", "/", host, "Cookie: " + cookie + "\r\n"));
    EXPECT_EQ(StatusOf(page), 200);
    EXPECT_NE(page.find("THE GOLF"), std::string::npos);
}

TEST_F(ServerTest, ThrottlesWrongTokens) {
    for (size_t i = 0; i < kPairingsPerMinute; ++i) {
        EXPECT_EQ(StatusOf(Ask(PairRequest(std::string(32, 'b'), "http://" + host))), 403);
    }
    const std::string waiting = Ask(PairRequest(kToken, "http://" + host));
    EXPECT_EQ(StatusOf(waiting), 429);
    EXPECT_NE(waiting.find("Retry-After: "), std::string::npos);
}

TEST_F(ServerTest, RefusesALargeBodyAndAnEndlessChunkedOneWithMemoryFlat) {
    const long before = ResidentKiB();
    // A body that says its length is refused before it is read.
    const std::string large = Ask(PairRequest(std::string(1024 * 1024, 'c'), "http://" + host));
    EXPECT_EQ(StatusOf(large), 413);
    // A chunked one is cut off once it passes the limit: of 512 MiB offered, little is taken.
    Client client(server.Port());
    ASSERT_TRUE(client.connected);
    client.Send("POST /pair HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
                "\r\nTransfer-Encoding: chunked\r\n\r\n");
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'd') + "\r\n";
    size_t sent = 0;
    while (sent < size_t{512} * 1024 * 1024 && client.Send(chunk)) {
        sent += 0x10000;
    }
    EXPECT_LT(sent, size_t{64} * 1024 * 1024);
    EXPECT_LT(ResidentKiB() - before, 16 * 1024);
    // The server goes on answering.
    EXPECT_EQ(StatusOf(Ask(Request("GET", "/", host))), 200);
}

TEST_F(ServerTest, SlowClientsHoldNoWorker) {
    std::vector<std::unique_ptr<Client>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<Client>(server.Port()));
        ASSERT_TRUE(slow.back()->connected);
        slow.back()->Send("G");
    }
    for (const char* more : {"E", "T", " "}) {
        EXPECT_EQ(StatusOf(Ask(Request("GET", "/", host))), 200);
        for (auto& client : slow) {
            client->Send(more);
        }
    }
}

TEST_F(ServerTest, LimitsTheConnectionsFromOneAddress) {
    std::vector<std::unique_ptr<Client>> open;
    for (unsigned i = 0; i < kMaxConnectionsPerAddress; ++i) {
        open.push_back(std::make_unique<Client>(server.Port(), "127.0.0.2"));
        open.back()->Send("G");
    }
    // The next from that address is closed unanswered; another address is answered.
    Client refused(server.Port(), "127.0.0.2");
    refused.Send(Request("GET", "/", host));
    EXPECT_EQ(refused.ReadAll(), "");
    EXPECT_EQ(StatusOf(Ask(Request("GET", "/", host))), 200);
}

TEST_F(ServerTest, AStopLetsTheAnswersBeingSentFinishButWaitsForNoStalledClient) {
    const std::string large = Request("GET", "/large", host, "Cookie: " + Pair() + "\r\n");
    Client reader(server.Port());
    Client stalled(server.Port());
    ASSERT_TRUE(reader.connected && stalled.connected);
    reader.Send(large);
    stalled.Send(large);
    // The answer has begun when its first bytes come.
    std::string answer(4096, '\0');
    const ssize_t first = ::recv(reader.fd, answer.data(), answer.size(), 0);
    ASSERT_GT(first, 0);
    answer.resize(static_cast<size_t>(first));
    int64_t stopMs = 0;
    std::thread stopper([&] {
        const int64_t start = SteadyClockMs();
        server.Stop();
        stopMs = SteadyClockMs() - start;
    });
    answer += reader.ReadAll();
    stopper.join();
    const size_t bodyAt = answer.find("\r\n\r\n");
    ASSERT_NE(bodyAt, std::string::npos);
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_EQ(answer.size() - bodyAt - 4, kLargePage);
    // The client that reads nothing holds the end no longer than the grace.
    EXPECT_LT(stopMs, kStopGraceMs + 2000);
    EXPECT_FALSE(Client(server.Port()).connected);
}

TEST(ServerListenTest, APortInUseOrAnAddressNotOursIsOneLine) {
    WebServer first;
    ServeSettings settings;
    settings.port = 0;
    std::string error;
    ASSERT_TRUE(first.Listen(settings, error)) << error;
    WebServer second;
    settings.port = first.Port();
    EXPECT_FALSE(second.Listen(settings, error));
    EXPECT_EQ(error, "127.0.0.1:" + std::to_string(first.Port()) + ": Address already in use");
    struct Case {
        const char* address;
        const char* error;
    };
    for (const Case c : {Case{"192.0.2.1", "192.0.2.1:0: Cannot assign requested address"},
                         Case{"golf.example", "golf.example: not an IP address"},
                         Case{"[::g]", "[::g]: not an IP address"}}) {
        WebServer server;
        ServeSettings other;
        other.address = c.address;
        other.port = 0;
        EXPECT_FALSE(server.Listen(other, error)) << c.address;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace tlh
