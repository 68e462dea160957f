// The gatekeeper of the web page: Host, pairing, sessions, methods and the security headers.
#include "web/site.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "web/html.h"
#include "web/json.h"

namespace tlh {

namespace {

constexpr int64_t kMinuteMs = 60 * 1000;
constexpr int64_t kHourMs = 60 * kMinuteMs;

// Compares in a time that does not depend on where the two differ.
bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        difference = static_cast<unsigned char>(difference | (a[i] ^ b[i]));
    }
    return difference == 0;
}

HttpResponse PairingPage(int status, std::string_view trouble) {
    HttpResponse response;
    response.status = status;
    response.body = PairingPageHtml(trouble);
    return response;
}

}  // namespace

Site::Site(SiteSettings settingsGiven, PageHandler pagesGiven)
    : settings(std::move(settingsGiven)), pages(std::move(pagesGiven)) {
    for (std::string& host : settings.hosts) {
        host = LowerAscii(host);
    }
}

std::string Site::CookieName() const {
    return "tallyholm-" + std::to_string(settings.port);
}

// The Host header names a name or address served and the port served (none for the scheme's
// own port): a page of another name that its DNS turned to this machine is refused.
bool Site::HostServed(const HttpRequest& request) const {
    const std::string* header = request.Header("host");
    if (header == nullptr) {
        return false;
    }
    const std::string host = LowerAscii(*header);
    size_t nameEnd = host.starts_with('[') ? host.find(']') : host.find(':');
    if (host.starts_with('[')) {
        nameEnd = nameEnd == std::string::npos ? nameEnd : nameEnd + 1;
    }
    const std::string name = host.substr(0, nameEnd);
    const std::string port = nameEnd == std::string::npos ? "" : host.substr(nameEnd);
    const std::string defaultPort = settings.tls ? "443" : "80";
    const bool portServed = port.empty() ? std::to_string(settings.port) == defaultPort
                                         : port == ":" + std::to_string(settings.port);
    return portServed &&
           std::find(settings.hosts.begin(), settings.hosts.end(), name) != settings.hosts.end();
}

// A browser names the page a POST comes from; only the server's own may pair. (The pairing
// page lets its form send the Origin: under the other pages' no-referrer policy a browser
// sends "null".)
bool Site::OriginServed(const HttpRequest& request) const {
    const std::string* origin = request.Header("origin");
    const std::string* host = request.Header("host");
    return origin != nullptr && host != nullptr &&
           LowerAscii(*origin) == (settings.tls ? "https://" : "http://") + LowerAscii(*host);
}

Site::Session* Site::SessionOf(const HttpRequest& request, int64_t nowMs) {
    const std::string* header = request.Header("cookie");
    if (header == nullptr) {
        return nullptr;
    }
    const auto found = sessions.find(CookieValue(*header, CookieName()));
    if (found == sessions.end()) {
        return nullptr;
    }
    if (nowMs - found->second.lastUse >= kSessionLifeMs) {
        sessions.erase(found);
        return nullptr;
    }
    found->second.lastUse = nowMs;
    return &found->second;
}

int64_t Site::PairingWait(int64_t nowMs) {
    while (!failedPairings.empty() && nowMs - failedPairings.front() >= kHourMs) {
        failedPairings.pop_front();
    }
    int64_t waitMs = 0;
    if (failedPairings.size() >= kPairingsPerHour) {
        waitMs = failedPairings[failedPairings.size() - kPairingsPerHour] + kHourMs - nowMs;
    }
    if (failedPairings.size() >= kPairingsPerMinute) {
        const int64_t minuteAgo =
            failedPairings[failedPairings.size() - kPairingsPerMinute] + kMinuteMs - nowMs;
        waitMs = std::max(waitMs, minuteAgo);
    }
    return waitMs <= 0 ? 0 : (waitMs + 999) / 1000;
}

HttpResponse Site::Pair(const HttpRequest& request, int64_t nowMs) {
    if (!OriginServed(request)) {
        return MessagePage(403, "Not paired", "A browser pairs only from this server's own page.");
    }
    if (const int64_t wait = PairingWait(nowMs); wait > 0) {
        HttpResponse response = PairingPage(
            429, "Too many wrong tokens: try again in " + std::to_string(wait) + " seconds.");
        response.headers.emplace_back("Retry-After", std::to_string(wait));
        return response;
    }
    if (!SameSecret(LowerAscii(FormValue(request.body, "token")), settings.token)) {
        failedPairings.push_back(nowMs);
        return PairingPage(403, "That is not this server's pairing token.");
    }
    std::erase_if(sessions, [&](const auto& session) {
        return nowMs - session.second.lastUse >= kSessionLifeMs;
    });
    if (sessions.size() >= kMaxSessions) {
        sessions.erase(std::min_element(
            sessions.begin(), sessions.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; }));
    }
    const std::string session = NewToken();
    sessions[session] = {nowMs, NewToken()};
    HttpResponse response;
    response.status = 303;
    response.body = PageHtml("Paired", "<p><a href=\"/\">Go on to the golfers</a></p>\n");
    response.headers.emplace_back("Location", "/");
    response.headers.emplace_back(
        "Set-Cookie", CookieName() + "=" + session +
                          "; Path=/; Max-Age=" + std::to_string(kSessionLifeMs / 1000) +
                          "; HttpOnly; SameSite=Strict" + (settings.tls ? "; Secure" : ""));
    return response;
}

HttpResponse Site::Answer(const HttpRequest& request, int64_t nowMs) {
    HttpResponse response;
    const bool reads = request.method == "GET" || request.method == "HEAD";
    if (!HostServed(request)) {
        response =
            MessagePage(421, "Wrong address", "This server does not answer to that host name.");
    } else if (reads && FixedFile(request.path, response)) {
    } else if (request.path == "/pair" && request.method == "POST") {
        response = Pair(request, nowMs);
    } else if (request.method == "POST" && request.path.starts_with(kApiPrefix)) {
        response = AnswerApi(request, nowMs);
    } else if (!reads) {
        response = MessagePage(405, "Not allowed", "The page is only read.");
        response.headers.emplace_back("Allow", "GET, HEAD");
    } else if (const Session* session = SessionOf(request, nowMs); session == nullptr) {
        response = PairingPage(request.path == "/" ? 200 : 401, "");
    } else {
        response = AnswerPage(request);
        // Every page of a paired browser carries the session's token, for the page's way in.
        if (response.contentType.starts_with("text/html")) {
            const size_t head = response.body.find("<head>");
            if (head != std::string::npos) {
                response.body.insert(
                    head + 6, "\n<meta name=\"csrf-token\" content=\"" + session->token + "\">");
            }
        }
    }
    AddSecurityHeaders(response.headers);
    return response;
}

HttpResponse Site::AnswerPage(const HttpRequest& request) {
    const bool api = request.path.starts_with(kApiPrefix);
    try {
        std::optional<HttpResponse> page = pages(request);
        if (page) {
            return std::move(*page);
        }
        return api ? JsonError(404, "there is no such way in")
                   : MessagePage(404, "Not found", "There is no such page.");
    } catch (const std::exception& error) {
        return api ? JsonError(500, error.what())
                   : MessagePage(500, "Something went wrong", error.what());
    } catch (...) {
        return api ? JsonError(500, "the answer could not be made")
                   : MessagePage(500, "Something went wrong", "The page could not be made.");
    }
}

// A POST of the page's way in: from the server's own page (a browser names it in Origin,
// "null" for a sandboxed or opaque one, which is refused too), with a session and its token.
HttpResponse Site::AnswerApi(const HttpRequest& request, int64_t nowMs) {
    if (request.Header("origin") != nullptr && !OriginServed(request)) {
        return JsonError(403, "only this server's own page may send");
    }
    const Session* session = SessionOf(request, nowMs);
    if (session == nullptr) {
        return JsonError(403, "this browser is not paired: pair it again");
    }
    const std::string* token = request.Header(kTokenHeader);
    if (token == nullptr || !SameSecret(*token, session->token)) {
        return JsonError(403, "the page's token is missing or out of date: open the page again");
    }
    return AnswerPage(request);
}

void AddSecurityHeaders(HttpFields& headers) {
    headers.emplace_back("Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'");
    headers.emplace_back("X-Content-Type-Options", "nosniff");
    headers.emplace_back("Referrer-Policy", "no-referrer");
    const bool cached = std::any_of(headers.begin(), headers.end(), [](const auto& field) {
        return field.first == "Cache-Control";
    });
    if (!cached) {
        // The pages are a golfer's own figures: kept in no cache.
        headers.emplace_back("Cache-Control", "no-store");
    }
}

std::string NewToken() {
    std::array<unsigned char, 16> bytes{};
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n <= 0) {
            throw std::runtime_error("no random numbers from the system");
        }
        got += static_cast<size_t>(n);
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string token;
    for (const unsigned char b : bytes) {
        token += kHex[b >> 4];
        token += kHex[b & 15];
    }
    return token;
}

}  // namespace tlh
