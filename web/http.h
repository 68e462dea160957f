// A request of the web page and its answer as plain values: what the server reads off a
// connection and what it writes back, so the site answers without a socket.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlh {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;  // "GET", "HEAD", "POST", ...
    std::string path;    // "/golfer", percent-decoded, without the query
    HttpFields query;    // the query's arguments, decoded, in order
    HttpFields headers;  // names in lower case
    std::string body;    // at most kMaxRequestBody bytes

    // The first header of that (lower-case) name, or null.
    const std::string* Header(std::string_view name) const;
    // The first query argument of that name, or "".
    std::string Argument(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/html; charset=utf-8";
    std::string body;
    HttpFields headers;  // besides the content type and the ones every answer carries
};

// The most a request body may hold, chunked or not: the pairing form needs a few dozen bytes.
inline constexpr size_t kMaxRequestBody = 16 * 1024;

// The text with A..Z made a..z: header names, host names and hex digits compare so.
std::string LowerAscii(std::string_view text);

// The value of a cookie of the Cookie header ("a=1; b=2"), or "" when it has none of the name.
std::string CookieValue(std::string_view cookieHeader, std::string_view name);

// A form body (application/x-www-form-urlencoded) or query: the value of the first field of
// the name, percent- and plus-decoded, or "".
std::string FormValue(std::string_view form, std::string_view name);

}  // namespace tlh
