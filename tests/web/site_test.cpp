// The gatekeeper on requests made by hand: Host, pairing, sessions, the throttle, methods and
// the headers of every answer.
#include "web/site.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "web/html.h"
#include "web/http.h"
#include "web/serve.h"

namespace tlh {
namespace {

constexpr const char* kToken = "0123456789abcdef0123456789abcdef";
constexpr const char* kHost = "127.0.0.1:8437";
constexpr int64_t kStart = 1'000'000;

class SiteTest : public ::testing::Test {
protected:
    SiteTest()
        : site(SiteSettings{8437, false, {"127.0.0.1", "localhost", "[::1]", "Golf.Lan"}, kToken},
               [](const HttpRequest& request) -> std::optional<HttpResponse> {
                   if (request.path == "/boom") {
                       throw std::runtime_error("the files moved");
                   }
                   if (request.path != "/") {
                       return std::nullopt;
                   }
                   HttpResponse page;
                   page.body = "THE GOLF";
                   return page;
               }) {}

    static HttpRequest Get(const std::string& path, const std::string& host = kHost) {
        HttpRequest request;
        request.method = "GET";
        request.path = path;
        request.headers = {{"host", host}};
        return request;
    }

    static HttpRequest PairRequest(const std::string& token,
                                   const std::string& origin = "http://127.0.0.1:8437") {
        HttpRequest request = Get("/pair");
        request.method = "POST";
        if (!origin.empty()) {
            request.headers.emplace_back("origin", origin);
        }
        request.body = "token=" + token;
        return request;
    }

    // Pairs and gives the session cookie as a Cookie header would carry it.
    std::string Paired(int64_t now = kStart) {
        const HttpResponse answer = site.Answer(PairRequest(kToken), now);
        EXPECT_EQ(answer.status, 303);
        const std::string cookie = HeaderOf(answer, "Set-Cookie");
        return cookie.substr(0, cookie.find(';'));
    }

    static HttpRequest WithCookie(HttpRequest request, const std::string& cookie) {
        request.headers.emplace_back("cookie", "theme=dark; " + cookie);
        return request;
    }

    static std::string HeaderOf(const HttpResponse& response, const std::string& name) {
        for (const auto& [key, value] : response.headers) {
            if (key == name) {
                return value;
            }
        }
        return {};
    }

    Site site;
};

TEST_F(SiteTest, AnswersOnlyTheHostsAndThePortServed) {
    struct Case {
        const char* host;
        int status;
    };
    const Case cases[] = {
        {"127.0.0.1:8437", 200},
        {"localhost:8437", 200},
        {"[::1]:8437", 200},
        {"GOLF.LAN:8437", 200},
        {"evil.example:8437", 421},
        {"127.0.0.1:8080", 421},
        {"127.0.0.1", 421},
        {"127.0.0.1:8437x", 421},
        {"[::1]", 421},
        {"", 421},
        {"golf.lan.evil:8437", 421},
        {"127.0.0.1:08437", 421},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(site.Answer(Get("/", c.host), kStart).status, c.status) << c.host;
    }
    HttpRequest noHost = Get("/");
    noHost.headers.clear();
    EXPECT_EQ(site.Answer(noHost, kStart).status, 421);
}

// The names the server takes for this machine, as a browser on it or on the LAN writes them:
// the host name, localhost, the loopback and each interface's address (IPv6 in brackets), each
// with the port served, and the names given; nothing else.
TEST(MachineHostsTest, TakesTheMachinesNamesAndAddressesWithThePortAndNothingElse) {
    SiteSettings settings{8437, false, MachineHosts(""), kToken};
    settings.hosts.emplace_back("golf.lan");
    Site site(settings,
              [](const HttpRequest&) -> std::optional<HttpResponse> { return std::nullopt; });
    std::array<char, 256> name{};
    ASSERT_EQ(gethostname(name.data(), name.size() - 1), 0);
    std::vector<std::string> taken = {"localhost", "LocalHost", "127.0.0.1",
                                      "[::1]",     "golf.lan",  name.data()};
    ifaddrs* list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            taken.emplace_back(inet_ntop(AF_INET, &in->sin_addr, text.data(), text.size()));
        } else if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET6) {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            if (!IN6_IS_ADDR_LINKLOCAL(&in->sin6_addr)) {
                taken.push_back(
                    "[" +
                    std::string(inet_ntop(AF_INET6, &in->sin6_addr, text.data(), text.size())) +
                    "]");
            }
        }
    }
    freeifaddrs(list);
    const auto hostServed = [&](const std::string& host) {
        HttpRequest request;
        request.method = "GET";
        request.path = "/";
        request.headers = {{"host", host}};
        return site.Answer(request, kStart).status != 421;
    };
    for (const std::string& host : taken) {
        EXPECT_TRUE(hostServed(host + ":8437")) << host;
        EXPECT_FALSE(hostServed(host)) << host << " without the port";
        EXPECT_FALSE(hostServed(host + ":8438")) << host << " on another port";
    }
    for (const char* host :
         {"::1:8437", "[::1:8437", "127.0.0.2:8437", "192.0.2.1:8437", "[2001:db8::1]:8437",
          "evil.example:8437", "localhost.evil.example:8437", "golf.lan.evil:8437",
          "[::ffff:127.0.0.1]:8437", "0.0.0.0:8437", "[::]:8437"}) {
        EXPECT_FALSE(hostServed(host)) << host;
    }
    EXPECT_FALSE(hostServed(std::string(name.data()) + ".evil.example:8437"));
}

TEST_F(SiteTest, WithoutASessionOnlyThePairingPageAndTheFixedFiles) {
    const HttpResponse home = site.Answer(Get("/"), kStart);
    EXPECT_EQ(home.status, 200);
    EXPECT_NE(home.body.find("Pair this browser"), std::string::npos);
    EXPECT_EQ(home.body.find("THE GOLF"), std::string::npos);
    EXPECT_EQ(site.Answer(Get("/golfer"), kStart).status, 401);
    EXPECT_EQ(site.Answer(Get("/nowhere"), kStart).status, 401);
    struct Case {
        const char* path;
        const char* type;
    };
    for (const Case c :
         {Case{"/style.css", "text/css; charset=utf-8"},
          Case{"/pair.js", "text/javascript; charset=utf-8"}, Case{"/favicon.svg", "image/svg+xml"},
          Case{"/favicon.ico", "image/svg+xml"}}) {
        const HttpResponse file = site.Answer(Get(c.path), kStart);
        EXPECT_EQ(file.status, 200) << c.path;
        EXPECT_EQ(file.contentType, c.type) << c.path;
    }
}

TEST_F(SiteTest, PairingGivesAStrictHttpOnlyCookieNamedForThePort) {
    const HttpResponse answer = site.Answer(PairRequest(kToken), kStart);
    EXPECT_EQ(answer.status, 303);
    EXPECT_EQ(HeaderOf(answer, "Location"), "/");
    const std::string cookie = HeaderOf(answer, "Set-Cookie");
    EXPECT_TRUE(cookie.starts_with("tallyholm-8437=")) << cookie;
    EXPECT_NE(cookie.find("; HttpOnly"), std::string::npos);
    EXPECT_NE(cookie.find("; SameSite=Strict"), std::string::npos);
    EXPECT_NE(cookie.find("; Path=/"), std::string::npos);
    EXPECT_EQ(cookie.find("Secure"), std::string::npos);  // plain http
    // The session value is no copy of the token.
    EXPECT_EQ(cookie.find(kToken), std::string::npos);
    EXPECT_EQ(site.Answer(WithCookie(Get("/"), cookie.substr(0, cookie.find(';'))), kStart).body,
              "THE GOLF");
}

TEST_F(SiteTest, PairingTokenIsTakenInEitherCase) {
    EXPECT_EQ(site.Answer(PairRequest("0123456789ABCDEF0123456789ABCDEF"), kStart).status, 303);
}

TEST_F(SiteTest, HttpsCookieIsSecure) {
    Site secure(SiteSettings{443, true, {"golf.lan"}, kToken},
                [](const HttpRequest&) { return std::optional<HttpResponse>(HttpResponse{}); });
    HttpRequest request = PairRequest(kToken, "https://golf.lan");
    request.headers[0].second = "golf.lan";
    const HttpResponse answer = secure.Answer(request, kStart);
    ASSERT_EQ(answer.status, 303);
    EXPECT_NE(HeaderOf(answer, "Set-Cookie").find("; Secure"), std::string::npos);
}

TEST_F(SiteTest, PairingIsRefusedFromAnotherOriginOrWithAnotherToken) {
    struct Case {
        const char* token;
        const char* origin;
        int status;
    };
    const Case cases[] = {
        {kToken, "http://evil.example", 403},
        {kToken, "", 403},
        {kToken, "null", 403},
        {kToken, "https://127.0.0.1:8437", 403},
        {kToken, "http://127.0.0.1:8437.evil.example", 403},
        {"0123456789abcdef0123456789abcdee", "http://127.0.0.1:8437", 403},
        {"0123456789abcdef", "http://127.0.0.1:8437", 403},
        {"", "http://127.0.0.1:8437", 403},
    };
    for (const Case& c : cases) {
        const HttpResponse answer = site.Answer(PairRequest(c.token, c.origin), kStart);
        EXPECT_EQ(answer.status, c.status) << c.token << " from " << c.origin;
        EXPECT_EQ(HeaderOf(answer, "Set-Cookie"), "") << c.origin;
    }
}

TEST_F(SiteTest, WrongTokensAreThrottledAMinuteThenAnHour) {
    int64_t now = kStart;
    for (size_t i = 0; i < kPairingsPerMinute; ++i) {
        EXPECT_EQ(site.Answer(PairRequest("f" + std::string(31, '0')), now).status, 403);
    }
    // Throttled: even the right token waits, so the throttle tells nothing of a guess.
    const HttpResponse waiting = site.Answer(PairRequest(kToken), now + 1000);
    EXPECT_EQ(waiting.status, 429);
    EXPECT_EQ(HeaderOf(waiting, "Retry-After"), "59");
    // After the minute, more guesses, up to the hour's limit.
    now += 61'000;
    for (size_t i = kPairingsPerMinute; i < kPairingsPerHour; ++i) {
        if (i % kPairingsPerMinute == 0 && i != kPairingsPerMinute) {
            now += 61'000;
        }
        EXPECT_EQ(site.Answer(PairRequest("e" + std::string(31, '0')), now).status, 403) << i;
    }
    now += 61'000;
    EXPECT_EQ(site.Answer(PairRequest(kToken), now).status, 429);
    EXPECT_EQ(site.Answer(PairRequest(kToken), kStart + 3'599'000).status, 429);
    // An hour after the first wrong tokens, pairing works again.
    EXPECT_EQ(site.Answer(PairRequest(kToken), now + 3'600'000).status, 303);
}

TEST_F(SiteTest, SessionsLastThirtyDaysUnusedAndOnlyTheirOwnValue) {
    const std::string cookie = Paired();
    const auto reads = [&](const std::string& sent, int64_t at) {
        return site.Answer(WithCookie(Get("/"), sent), at).body == "THE GOLF";
    };
    EXPECT_FALSE(reads("tallyholm-8437=" + std::string(32, '0'), kStart));
    EXPECT_FALSE(reads("tallyholm-8080=" + cookie.substr(cookie.find('=') + 1), kStart));
    EXPECT_FALSE(reads("tallyholm-8437=" + std::string(kToken), kStart));
    // Each use keeps it another thirty days.
    EXPECT_TRUE(reads(cookie, kStart + kSessionLifeMs - 1));
    EXPECT_TRUE(reads(cookie, kStart + 2 * kSessionLifeMs - 2));
    EXPECT_FALSE(reads(cookie, kStart + 3 * kSessionLifeMs));
    EXPECT_FALSE(reads(cookie, kStart + 3 * kSessionLifeMs + 1));
}

TEST_F(SiteTest, TheLongestUnusedSessionMakesWayForANewOne) {
    const std::string first = Paired(kStart);
    const std::string second = Paired(kStart + 1);
    for (size_t i = 2; i < kMaxSessions; ++i) {
        Paired(kStart + 2 + static_cast<int64_t>(i));
    }
    EXPECT_EQ(site.Answer(WithCookie(Get("/"), first), kStart + 100).body, "THE GOLF");
    Paired(kStart + 200);  // the second is now the longest unused
    EXPECT_EQ(site.Answer(WithCookie(Get("/"), first), kStart + 300).body, "THE GOLF");
    EXPECT_NE(site.Answer(WithCookie(Get("/"), second), kStart + 300).body, "THE GOLF");
}

TEST_F(SiteTest, OnlyGetAndHeadReadAndOnlyThePairingPosts) {
    const std::string cookie = Paired();
    struct Case {
        const char* method;
        const char* path;
        int status;
    };
    const Case cases[] = {
        {"HEAD", "/", 200},      {"POST", "/", 405},       {"PUT", "/", 405},
        {"DELETE", "/", 405},    {"OPTIONS", "/", 405},    {"GET", "/pair", 404},
        {"PATCH", "/pair", 405}, {"GET", "/nowhere", 404}, {"GET", "/boom", 500},
    };
    for (const Case& c : cases) {
        HttpRequest request = WithCookie(Get(c.path), cookie);
        request.method = c.method;
        request.headers.emplace_back("origin", "http://127.0.0.1:8437");
        const HttpResponse answer = site.Answer(request, kStart);
        EXPECT_EQ(answer.status, c.status) << c.method << " " << c.path;
        if (c.status == 405) {
            EXPECT_EQ(HeaderOf(answer, "Allow"), "GET, HEAD");
        }
    }
    const HttpResponse failed = site.Answer(WithCookie(Get("/boom"), cookie), kStart);
    EXPECT_NE(failed.body.find("the files moved"), std::string::npos);
}

TEST_F(SiteTest, EveryAnswerCarriesTheSecurityHeadersAndNoCors) {
    const std::string cookie = Paired();
    HttpRequest preflight = Get("/");
    preflight.method = "OPTIONS";
    preflight.headers.emplace_back("origin", "http://evil.example");
    preflight.headers.emplace_back("access-control-request-method", "GET");
    const HttpRequest requests[] = {
        Get("/"),          Get("/", "evil.example:8437"),       WithCookie(Get("/"), cookie),
        Get("/style.css"), WithCookie(Get("/nowhere"), cookie), PairRequest("bad"),
        preflight,         WithCookie(Get("/boom"), cookie),
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse answer = site.Answer(request, kStart + 1);
        EXPECT_EQ(HeaderOf(answer, "Content-Security-Policy"),
                  "default-src 'self'; frame-ancestors 'none'")
            << request.path;
        EXPECT_EQ(HeaderOf(answer, "X-Content-Type-Options"), "nosniff");
        EXPECT_EQ(HeaderOf(answer, "Referrer-Policy"), "no-referrer");
        EXPECT_NE(HeaderOf(answer, "Cache-Control"), "");
        for (const auto& [name, value] : answer.headers) {
            EXPECT_FALSE(name.starts_with("Access-Control")) << name;
        }
    }
}

TEST(HtmlTest, EscapesTextAndTakesCodePage437ToUtf8) {
    EXPECT_EQ(HtmlText("<b>&\"O'Neil\"</b>"), "&lt;b&gt;&amp;&quot;O&apos;Neil&quot;&lt;/b&gt;");
    EXPECT_EQ(HtmlText("M\x81ller \x9c"), "M\u00fcller \u00a3");
    EXPECT_EQ(HtmlText("\x01<"), "\u263a&lt;");
    EXPECT_EQ(HtmlUtf8("<script>"), "&lt;script&gt;");
}

TEST(HttpTest, ReadsCookiesAndFormFields) {
    struct Case {
        const char* text;
        const char* name;
        const char* value;
    };
    const Case cookies[] = {
        {"a=1; b=2", "b", "2"}, {"a=1;b=2", "b", "2"}, {"ab=1; b=2", "b", "2"}, {"b=", "b", ""},
        {"", "b", ""},          {"b", "b", ""},        {"b=1; b=2", "b", "1"},
    };
    for (const Case& c : cookies) {
        EXPECT_EQ(CookieValue(c.text, c.name), c.value) << c.text;
    }
    const Case forms[] = {
        {"token=ab%2Bc+d&x=1", "token", "ab+c d"},
        {"x=1&token=%zz&token=2", "token", "%zz"},
        {"to%6Ben=1", "token", "1"},
        {"token", "token", ""},
        {"token=%4", "token", "%4"},
    };
    for (const Case& c : forms) {
        EXPECT_EQ(FormValue(c.text, c.name), c.value) << c.text;
    }
}

TEST(TokenTest, IsThirtyTwoHexDigitsAndNewEachTime) {
    const std::string a = NewToken();
    EXPECT_EQ(a.size(), 32U);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, NewToken());
}

}  // namespace
}  // namespace tlh
