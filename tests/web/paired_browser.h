// A browser paired with a site made by hand: the pairing, the session cookie, the token a page
// carries, and the requests a page makes, for the tests of the round form and its way in.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "web/http.h"
#include "web/site.h"

namespace tlh::testing {

inline constexpr const char* kPairingToken = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kServedHost = "127.0.0.1:8437";
inline constexpr const char* kServedOrigin = "http://127.0.0.1:8437";

inline SiteSettings ServedSettings() {
    return SiteSettings{8437, false, {"127.0.0.1"}, kPairingToken};
}

class PairedBrowser {
public:
    PairedBrowser(Site& siteGiven, const std::string& pagePath) : site(siteGiven) {
        HttpRequest pair = Request("POST", "/pair");
        pair.headers.emplace_back("origin", kServedOrigin);
        pair.body = std::string("token=") + kPairingToken;
        const HttpResponse paired = site.Answer(pair, now);
        EXPECT_EQ(paired.status, 303);
        for (const auto& [name, value] : paired.headers) {
            if (name == "Set-Cookie") {
                cookie = value.substr(0, value.find(';'));
            }
        }
        const HttpResponse page = Get(pagePath);
        const std::string mark = "<meta name=\"csrf-token\" content=\"";
        const size_t at = page.body.find(mark);
        EXPECT_NE(at, std::string::npos) << "the page carries no token";
        if (at != std::string::npos) {
            token = page.body.substr(at + mark.size(), 32);
        }
    }

    HttpRequest Request(const std::string& method, const std::string& path) const {
        HttpRequest request;
        request.method = method;
        request.path = path;
        request.headers = {{"host", kServedHost}};
        if (!cookie.empty()) {
            request.headers.emplace_back("cookie", cookie);
        }
        return request;
    }

    HttpResponse Get(const std::string& path) { return site.Answer(Request("GET", path), now); }

    // A POST as the page's fetch makes it: the server's Origin, the token, the JSON body.
    HttpRequest PostRequest(const std::string& path, const std::string& body) const {
        HttpRequest request = Request("POST", path);
        request.headers.emplace_back("origin", kServedOrigin);
        request.headers.emplace_back("content-type", "application/json");
        request.headers.emplace_back("x-csrf-token", token);
        request.body = body;
        return request;
    }
    HttpResponse Post(const std::string& path, const std::string& body) {
        return site.Answer(PostRequest(path, body), now);
    }

    Site& site;
    int64_t now = 1'000'000;
    std::string cookie;
    std::string token;
};

}  // namespace tlh::testing
