// HTML escaping, the page frame and the page's fixed files.
#include "web/html.h"

#include "platform/cp437.h"
#include "stats/indexchart.h"

namespace tlh {

namespace {

// Phone first: one column that reads at 360 pixels, wider tables scroll inside their box;
// the colours follow the browser's light or dark mode, the charts draw in currentColor.
constexpr std::string_view kStyleSheet =
    R"(:root{color-scheme:light dark;--fg:#1b1f23;--bg:#fdfdfb;--line:#c9ccd1;--accent:#1f6f43;--muted:#5c6370}
@media (prefers-color-scheme:dark){:root{--fg:#e6e6e3;--bg:#16181b;--line:#3d4148;--accent:#7fd19b;--muted:#a2a8b1}}
*{box-sizing:border-box}
body{margin:0;font:16px/1.45 system-ui,sans-serif;color:var(--fg);background:var(--bg)}
header,main,footer{max-width:60rem;margin:0 auto;padding:.6rem .9rem}
header{border-bottom:1px solid var(--line)}
nav a{margin-right:1rem}
a{color:var(--accent)}
h1{font-size:1.35rem;margin:.6rem 0}
h2{font-size:1.1rem;margin:1.4rem 0 .4rem}
.scroll{overflow-x:auto}
table{border-collapse:collapse;font-variant-numeric:tabular-nums}
th,td{padding:.25rem .5rem;border-bottom:1px solid var(--line);text-align:right;white-space:nowrap}
th:first-child,td:first-child{text-align:left}
.big{font-size:2rem;font-weight:600}
.note{color:var(--muted)}
figure{margin:.8rem 0}
svg{display:block;width:100%;height:auto;max-width:40rem}
form{display:flex;flex-wrap:wrap;gap:.5rem;align-items:end;margin:.5rem 0}
label{display:flex;flex-direction:column;font-size:.9rem}
input,select,button{font:inherit;padding:.3rem;color:inherit;background:var(--bg);border:1px solid var(--line)}
)";

// Takes the token out of the address's fragment, drops the fragment from the address bar and
// the history, and sends the token as the form would.
constexpr std::string_view kPairScript = R"((function () {
  var m = /^#pair=([0-9a-fA-F]{32})$/.exec(window.location.hash);
  if (!m) { return; }
  history.replaceState(null, "", window.location.pathname);
  var form = document.getElementById("pair");
  form.elements.token.value = m[1];
  form.submit();
})();
)";

// A green flag on a hole: the program's mark in the browser's tab.
constexpr std::string_view kIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><title>Tallyholm</title>)"
    R"(<ellipse cx="16" cy="27" rx="11" ry="3" fill="#1f6f43"/>)"
    R"(<path d="M15 4h2v23h-2z" fill="#444"/><path d="M17 4l10 4-10 4z" fill="#d33"/></svg>)";

}  // namespace

std::string HtmlUtf8(std::string_view utf8) {
    return XmlEscaped(utf8);
}

std::string HtmlText(std::string_view cp437) {
    return HtmlUtf8(Cp437ToUtf8(cp437));
}

std::string PageHtml(std::string_view title, std::string_view bodyHtml, bool pairing) {
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>" +
        HtmlUtf8(title) +
        " - Tallyholm</title><link rel=\"stylesheet\" href=\"/style.css\">"
        "<link rel=\"icon\" href=\"/favicon.svg\" type=\"image/svg+xml\">";
    // The pairing page's form sends its Origin, which the server checks: under the no-referrer
    // policy of the header a browser would send "null". The token is in the address's
    // fragment, which no Referer holds.
    page += pairing ? "<meta name=\"referrer\" content=\"same-origin\">" : "";
    page += "</head>\n<body><header><nav>";
    page += pairing ? "<strong>Tallyholm</strong>"
                    : "<a href=\"/\">Golfers</a><a href=\"/courses\">Courses</a>"
                      "<a href=\"/rankings\">Rankings</a><a href=\"/round\">Enter a round</a>";
    page += "</nav></header>\n<main>\n<h1>" + HtmlUtf8(title) + "</h1>\n";
    page += bodyHtml;
    page += "</main>\n</body></html>\n";
    return page;
}

HttpResponse MessagePage(int status, std::string_view title, std::string_view text) {
    HttpResponse response;
    response.status = status;
    response.body = PageHtml(title, "<p>" + HtmlUtf8(text) + "</p>\n");
    return response;
}

std::string PairingPageHtml(std::string_view trouble) {
    std::string body;
    if (!trouble.empty()) {
        body += "<p><strong>" + HtmlUtf8(trouble) + "</strong></p>\n";
    }
    body +=
        "<p>This browser is not paired with the server yet. Open the pairing address the "
        "server printed (<code>tallyholm serve --pairing-address</code> shows it again), or "
        "paste the token after <code>#pair=</code> here.</p>\n"
        "<form id=\"pair\" method=\"post\" action=\"/pair\">"
        "<label>Pairing token <input name=\"token\" autocomplete=\"off\" "
        "spellcheck=\"false\" size=\"34\" maxlength=\"32\" pattern=\"[0-9a-fA-F]{32}\" "
        "required></label><button>Pair</button></form>\n"
        "<script src=\"/pair.js\"></script>\n";
    return PageHtml("Pair this browser", body, true);
}

bool FixedFile(std::string_view path, HttpResponse& response) {
    if (path == "/style.css") {
        response.contentType = "text/css; charset=utf-8";
        response.body = kStyleSheet;
    } else if (path == "/pair.js") {
        response.contentType = "text/javascript; charset=utf-8";
        response.body = kPairScript;
    } else if (path == "/favicon.svg" || path == "/favicon.ico") {
        response.contentType = "image/svg+xml";
        response.body = kIcon;
    } else {
        return false;
    }
    response.headers.emplace_back("Cache-Control", "max-age=3600");
    return true;
}

}  // namespace tlh
