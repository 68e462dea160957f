// The web page's gatekeeper: every request passes here, a request in and an answer out, with
// no socket. It checks the Host header, pairs a browser that brings the token of the pairing
// address for a session cookie, keeps the sessions and the pairing throttle, refuses what is
// not asked of a page, and puts the security headers on every answer. The pages themselves
// are given to it. It owns the sessions and the throttle; nothing is shared between sites.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "web/http.h"

namespace tlh {

struct SiteSettings {
    uint16_t port = 0;
    bool tls = false;
    // The names and addresses the page may be opened by, as a Host header names them
    // (an IPv6 address in brackets), compared without regard to case.
    std::vector<std::string> hosts;
    std::string token;  // the pairing token: 32 lower-case hex digits
};

// A page for a paired browser's GET, or its POST to the page's way in (kApiPrefix) with the
// session's token: its answer, or nothing for a path that names none.
using PageHandler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

// The paths a paired page sends to with fetch: a POST there needs the session's token in
// kTokenHeader (every page carries it in <meta name="csrf-token">) and no Origin but the
// server's own; the answers are JSON.
inline constexpr std::string_view kApiPrefix = "/api/";
inline constexpr std::string_view kTokenHeader = "x-csrf-token";

// A session unused this long is forgotten.
inline constexpr int64_t kSessionLifeMs = int64_t{30} * 24 * 3600 * 1000;
// At most this many sessions are kept; pairing one more forgets the longest unused.
inline constexpr size_t kMaxSessions = 64;
// Wrong pairing tokens allowed in a minute and in an hour; past them pairing waits.
inline constexpr size_t kPairingsPerMinute = 5;
inline constexpr size_t kPairingsPerHour = 12;

class Site {
public:
    Site(SiteSettings settings, PageHandler pages);

    // The answer to a request at the steady clock's nowMs.
    HttpResponse Answer(const HttpRequest& request, int64_t nowMs);

    // "tallyholm-PORT": two servers on one host keep their cookies apart.
    std::string CookieName() const;

private:
    bool HostServed(const HttpRequest& request) const;
    bool OriginServed(const HttpRequest& request) const;
    struct Session {
        int64_t lastUse = 0;
        std::string token;  // what a POST of the page's way in must bring
    };
    // The request's session, its use noted; null when it has none.
    Session* SessionOf(const HttpRequest& request, int64_t nowMs);
    HttpResponse Pair(const HttpRequest& request, int64_t nowMs);
    HttpResponse AnswerApi(const HttpRequest& request, int64_t nowMs);
    HttpResponse AnswerPage(const HttpRequest& request);
    // Seconds until a pairing may be tried again; 0 when it may now.
    int64_t PairingWait(int64_t nowMs);

    SiteSettings settings;
    PageHandler pages;
    std::map<std::string, Session> sessions;  // by cookie value
    std::deque<int64_t> failedPairings;       // times of the wrong tokens of the last hour
};

// A new random token of 128 bits as 32 lower-case hex digits, from the system's random source.
std::string NewToken();

// The security headers every answer carries.
void AddSecurityHeaders(HttpFields& headers);

}  // namespace tlh
