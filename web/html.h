// The web page's text: HTML escaping at the boundary where the program's code page 437 text
// becomes UTF-8, the frame every page is drawn in, and the page's fixed files (stylesheet,
// pairing script, icon). No state.
#pragma once

#include <string>
#include <string_view>

#include "web/http.h"

namespace tlh {

// Text of the program (code page 437, as the files hold it) as UTF-8 fit to stand in HTML
// text or a quoted attribute: & < > " ' escaped.
std::string HtmlText(std::string_view cp437);
// UTF-8 text (the page's own words, a name typed in a query) escaped the same way.
std::string HtmlUtf8(std::string_view utf8);

// A whole page: the title (UTF-8 text, escaped here) and the body's HTML, in the frame with
// the stylesheet, the icon and the site's links (the pairing page: none, and its form sends
// its Origin).
std::string PageHtml(std::string_view title, std::string_view bodyHtml, bool pairing = false);

// A page saying what went wrong (UTF-8 text), with its status.
HttpResponse MessagePage(int status, std::string_view title, std::string_view text);

// The pairing page: it takes the token from the address's fragment (by the pairing script) or
// as typed, and sends it to /pair. `trouble` is a line above the form, or "".
std::string PairingPageHtml(std::string_view trouble);

// The fixed files, by their path ("/style.css", "/pair.js", "/favicon.svg", "/favicon.ico"),
// or false for another path.
bool FixedFile(std::string_view path, HttpResponse& response);

}  // namespace tlh
