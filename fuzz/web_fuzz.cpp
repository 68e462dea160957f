// Requests of the web page from raw bytes, through the gatekeeper: the method, path, query,
// headers (the cookie among them) and body. Input lines: the method, the path, the query
// ("a=1&b=2"), header lines "name: value" up to an empty line, then the body; "$SESSION" in a
// header stands for the cookie of a browser paired before. What must hold for any request: every
// answer carries the security headers and one of the site's statuses; a page of the golf is
// shown only to a GET or HEAD that names a host served and brings the paired cookie; nothing
// but the pairing sets a cookie.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/harness.h"
#include "web/site.h"

namespace tlh::fuzz {

namespace {

constexpr std::string_view kToken = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kGolf = "THE GOLF";

std::string_view NextLine(std::string_view& text) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

std::string HeaderOf(const HttpResponse& response, std::string_view name) {
    for (const auto& [key, value] : response.headers) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

HttpRequest RequestFrom(std::string_view text, const std::string& session) {
    HttpRequest request;
    request.method = NextLine(text);
    request.path = NextLine(text);
    std::string_view query = NextLine(text);
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view item = query.substr(0, end);
        const size_t equals = item.find('=');
        request.query.emplace_back(item.substr(0, equals),
                                   equals == std::string_view::npos ? "" : item.substr(equals + 1));
        query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
    }
    for (std::string_view line = NextLine(text); !line.empty(); line = NextLine(text)) {
        const size_t colon = line.find(':');
        std::string value(colon == std::string_view::npos ? "" : line.substr(colon + 1));
        value.erase(0, value.find_first_not_of(' '));
        for (size_t at; (at = value.find("$SESSION")) != std::string::npos;) {
            value.replace(at, 8, session);
        }
        request.headers.emplace_back(LowerAscii(line.substr(0, colon)), value);
    }
    request.body = text.substr(0, kMaxRequestBody);
    return request;
}

}  // namespace

}  // namespace tlh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    Site site(SiteSettings{8437, false, {"127.0.0.1", "golf.lan"}, std::string(kToken)},
              [](const HttpRequest& request) -> std::optional<HttpResponse> {
                  if (request.path == "/missing") {
                      return std::nullopt;
                  }
                  HttpResponse page;
                  page.body = kGolf;
                  return page;
              });
    HttpRequest pairing;
    pairing.method = "POST";
    pairing.path = "/pair";
    pairing.headers = {{"host", "127.0.0.1:8437"}, {"origin", "http://127.0.0.1:8437"}};
    pairing.body = "token=" + std::string(kToken);
    const std::string cookie = HeaderOf(site.Answer(pairing, 0), "Set-Cookie");
    Require(!cookie.empty(), "the right token pairs");
    const std::string session = cookie.substr(0, cookie.find(';'));

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HttpRequest request = RequestFrom(text, session);
    const HttpResponse answer = site.Answer(request, 1000);

    Require(HeaderOf(answer, "Content-Security-Policy") ==
                    "default-src 'self'; frame-ancestors 'none'" &&
                HeaderOf(answer, "X-Content-Type-Options") == "nosniff" &&
                HeaderOf(answer, "Referrer-Policy") == "no-referrer",
            "every answer carries the security headers");
    constexpr int kStatuses[] = {200, 303, 401, 403, 404, 405, 421, 429};
    bool known = false;
    for (const int status : kStatuses) {
        known = known || answer.status == status;
    }
    Require(known, "the status is one of the site's");
    if (answer.body == kGolf) {
        const std::string* host = request.Header("host");
        const std::string* sent = request.Header("cookie");
        Require(request.method == "GET" || request.method == "HEAD", "only a read shows a page");
        Require(host != nullptr &&
                    (LowerAscii(*host) == "127.0.0.1:8437" || LowerAscii(*host) == "golf.lan:8437"),
                "only a host served shows a page");
        Require(sent != nullptr && sent->find(session) != std::string::npos,
                "only the paired cookie shows a page");
    }
    Require(HeaderOf(answer, "Set-Cookie").empty() || answer.status == 303,
            "only the pairing sets a cookie");
    return 0;
}
