// The request's lookups and the two small parsers the site reads cookies and forms with.
#include "web/http.h"

#include <cctype>

namespace tlh {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

std::string FormDecoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The value of the first `name=value` of a list split at `separator`, or "".
template <typename Decode>
std::string FirstValue(std::string_view list, char separator, std::string_view name,
                       Decode decode) {
    while (!list.empty()) {
        const size_t end = list.find(separator);
        const std::string_view item = Trimmed(list.substr(0, end));
        const size_t equals = item.find('=');
        if (equals != std::string_view::npos && decode(item.substr(0, equals)) == name) {
            return decode(item.substr(equals + 1));
        }
        if (end == std::string_view::npos) {
            break;
        }
        list.remove_prefix(end + 1);
    }
    return {};
}

}  // namespace

const std::string* HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

std::string HttpRequest::Argument(std::string_view name) const {
    for (const auto& [key, value] : query) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

std::string CookieValue(std::string_view cookieHeader, std::string_view name) {
    return FirstValue(cookieHeader, ';', name,
                      [](std::string_view text) { return std::string(Trimmed(text)); });
}

std::string FormValue(std::string_view form, std::string_view name) {
    return FirstValue(form, '&', name, FormDecoded);
}

}  // namespace tlh
