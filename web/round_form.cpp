// The round form of the web page: its HTML from the lists, the script that sends a round and
// keeps it in the browser until it is stored, and the form's stylesheet.
#include <string>
#include <string_view>

#include "data/rules.h"
#include "web/html.h"
#include "web/round_entry.h"

namespace tlh {

namespace {

// The rounds not yet stored live in the browser's storage of this address (an origin of its
// own: another name of the same server keeps its own), a list of the rounds as sent, each with
// the reason it waits. Each is sent again on a timer, when the page is shown again and when
// the network comes back, until the server has it (201, or 200 for an id it has already);
// refused fields come back to the form beside their fields.
constexpr std::string_view kRoundScript = R"JS((function () {
  "use strict";
  var KEY = "tallyholm-waiting-rounds";
  var form = document.getElementById("round-form");
  if (!form) { return; }
  var statusLine = document.getElementById("round-status");
  var sending = false;

  function waiting() {
    try { return JSON.parse(localStorage.getItem(KEY) || "[]"); } catch (e) { return []; }
  }
  function keep(rounds) { localStorage.setItem(KEY, JSON.stringify(rounds)); }
  function say(text) { statusLine.textContent = text; }
  function pars() {
    var option = form.elements.course.selectedOptions[0];
    return option ? option.getAttribute("data-pars").split(" ") : [];
  }
  function play() {
    var checked = form.querySelector("input[name=play]:checked");
    return checked ? checked.value : "N";
  }
  function plays(hole) {
    var nine = play();
    return nine === "N" || (nine === "F" ? hole <= 9 : hole >= 10);
  }
  function showHoles() {
    var p = pars();
    for (var hole = 1; hole <= 18; ++hole) {
      document.getElementById("hole-" + hole).hidden = !plays(hole);
      document.getElementById("par-" + hole).querySelector(".par-value").textContent =
        p[hole - 1] || "";
    }
  }
  function clearRefusals() {
    form.querySelectorAll(".refusal").forEach(function (p) { p.textContent = ""; });
    form.querySelectorAll("[aria-invalid]").forEach(function (e) {
      e.removeAttribute("aria-invalid");
    });
  }
  function showRefusals(errors) {
    errors.forEach(function (error) {
      var place = form.querySelector('.refusal[data-field="' + error.field + '"]') ||
        form.querySelector('.refusal[data-field="round"]');
      place.textContent = error.reason;
      var input = form.elements[error.field];
      if (input && input.setAttribute) { input.setAttribute("aria-invalid", "true"); }
    });
  }
  function newId() {
    var bytes = new Uint8Array(16);
    crypto.getRandomValues(bytes);
    return Array.prototype.map.call(bytes, function (b) {
      return (b + 256).toString(16).slice(1);
    }).join("");
  }
  function number(text) { return /^\s*\d+\s*$/.test(text) ? parseInt(text, 10) : text; }
  function roundOfForm() {
    var nine = play();
    var scores = [];
    for (var hole = 1; hole <= 18; ++hole) {
      if (plays(hole)) { scores.push(number(form.elements["score." + hole].value)); }
    }
    var counters = [];
    var any = false;
    for (var i = 1; i <= 6; ++i) {
      var text = form.elements["counter." + i].value;
      any = any || text.trim() !== "";
      counters.push(text.trim() === "" ? 0 : number(text));
    }
    return {
      id: newId(), golfer: form.elements.golfer.value, course: form.elements.course.value,
      date: form.elements.date.value.trim(), holes: nine === "N" ? 18 : 9, nine: nine,
      scores: scores, counters: any ? counters : [], move_oldest: false
    };
  }
  function backToForm(round) {
    form.elements.golfer.value = round.golfer;
    form.elements.course.value = round.course;
    form.elements.date.value = round.date;
    form.querySelector('input[name=play][value="' + round.nine + '"]').checked = true;
    showHoles();
    var next = 0;
    for (var hole = 1; hole <= 18; ++hole) {
      form.elements["score." + hole].value = plays(hole) ? String(round.scores[next++]) : "";
    }
    for (var i = 1; i <= 6; ++i) {
      form.elements["counter." + i].value =
        round.counters.length ? String(round.counters[i - 1]) : "";
    }
  }
  function clearScores() {
    for (var hole = 1; hole <= 18; ++hole) { form.elements["score." + hole].value = ""; }
    for (var i = 1; i <= 6; ++i) { form.elements["counter." + i].value = ""; }
  }
  function describe(round) {
    return round.golfer + ", " + round.course + ", " + round.date;
  }
  function showWaiting() {
    var rounds = waiting();
    var list = document.getElementById("waiting-list");
    list.textContent = "";
    rounds.forEach(function (round) {
      var item = document.createElement("li");
      item.textContent = describe(round) + ": waiting (" + (round.why || "not sent yet") + ")";
      list.appendChild(item);
    });
    document.getElementById("waiting").hidden = rounds.length === 0;
  }
  function token() {
    var meta = document.querySelector('meta[name="csrf-token"]');
    return meta ? meta.content : "";
  }
  function update(id, change) {
    var rounds = waiting();
    var at = rounds.findIndex(function (r) { return r.id === id; });
    if (at >= 0) {
      if (change) { change(rounds[at]); } else { rounds.splice(at, 1); }
      keep(rounds);
    }
    showWaiting();
  }
  // Sends the waiting rounds one after another; stops at the first that must wait.
  function sendAll() {
    if (sending) { return; }
    var rounds = waiting();
    if (rounds.length === 0) { showWaiting(); return; }
    sending = true;
    var round = rounds[0];
    var body = Object.assign({}, round);
    delete body.why;
    fetch("/api/rounds", {
      method: "POST", credentials: "same-origin",
      // Under the pages' no-referrer policy a POST would name its origin "null".
      referrerPolicy: "same-origin",
      headers: {"Content-Type": "application/json", "X-CSRF-Token": token()},
      body: JSON.stringify(body)
    }).then(function (response) {
      return response.json().catch(function () { return {}; }).then(function (answer) {
        return {status: response.status, answer: answer};
      });
    }).then(function (result) {
      sending = false;
      var answer = result.answer;
      if (result.status === 201 || result.status === 200) {
        update(round.id);
        say("Stored: " + describe(round) +
            (answer.stored === "history" ? " (Round Stored in History)" : ""));
        sendAll();
      } else if (result.status === 422) {
        update(round.id);
        clearRefusals();
        backToForm(round);
        var move = (answer.errors || []).filter(function (e) {
          return e.field === "move_oldest";
        });
        if (move.length === (answer.errors || []).length && move.length > 0 &&
            window.confirm(move[0].reason)) {
          round.move_oldest = true;
          keep(waiting().concat([round]));
          clearScores();
          sendAll();
          return;
        }
        showRefusals(answer.errors || []);
        say("Not stored: see the fields marked.");
        sendAll();
      } else if (result.status === 409 && !answer.held) {
        update(round.id);
        say("Not stored: " + (answer.error || "refused"));
        sendAll();
      } else {
        var why = answer.error || ("the server answered " + result.status);
        update(round.id, function (r) { r.why = why; });
        say("Waiting: " + why);
      }
    }, function () {
      sending = false;
      update(round.id, function (r) { r.why = "no network"; });
      say("Waiting: no network; the round is kept here and sent when it is back.");
    });
  }

  form.addEventListener("submit", function (event) {
    event.preventDefault();
    clearRefusals();
    var round = roundOfForm();
    round.why = "sending";
    keep(waiting().concat([round]));
    clearScores();
    say("Sending: " + describe(round));
    showWaiting();
    sendAll();
  });
  form.addEventListener("change", function (event) {
    if (event.target.name === "play" || event.target.name === "course") { showHoles(); }
  });
  form.addEventListener("click", function (event) {
    var button = event.target.closest("button.step");
    if (!button) { return; }
    var hole = button.getAttribute("data-hole");
    var input = form.elements["score." + hole];
    var value = parseInt(input.value, 10);
    if (isNaN(value)) {
      value = parseInt(pars()[hole - 1], 10) || 4;
    } else {
      value = Math.min(99, Math.max(1, value + parseInt(button.getAttribute("data-step"), 10)));
    }
    input.value = String(value);
  });
  window.addEventListener("online", sendAll);
  window.addEventListener("pageshow", sendAll);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "visible") { sendAll(); }
  });
  setInterval(sendAll, 10000);
  showHoles();
  sendAll();
})();
)JS";

constexpr std::string_view kRoundStyle = R"(.round{display:block}
.round .field{margin:.6rem 0;border:0;padding:0}
.round label{display:inline-flex;flex-direction:column;margin-right:.8rem}
.round fieldset label{flex-direction:row;align-items:center;gap:.3rem}
.round select,.round input{min-height:2.6rem}
.holes{display:grid;grid-template-columns:repeat(auto-fill,minmax(9.5rem,1fr));gap:.5rem;margin:.6rem 0}
.hole{border:1px solid var(--line);padding:.4rem;text-align:center}
.hole[hidden]{display:none}
.hole-number{display:block;font-weight:600}
.stepper{display:flex;justify-content:center;align-items:center;gap:.25rem}
.stepper input{width:3rem;text-align:center;font-size:1.3rem}
.step{min-width:2.8rem;min-height:2.8rem;font-size:1.4rem;font-weight:700}
.par{display:block;color:var(--muted);font-size:.9rem}
.counters label{display:inline-flex;flex-direction:column;margin:.2rem .6rem .2rem 0}
.counters input{width:5rem}
.refusal{color:#c62828;margin:.2rem 0;font-weight:600}
.refusal:empty{display:none}
.store{min-height:3rem;padding:.4rem 1.6rem;font-size:1.1rem}
.waiting{border:1px solid var(--line);padding:.4rem .8rem;margin:.6rem 0}
.waiting[hidden]{display:none}
.round-status:empty{display:none}
)";

std::string Trimmed(const std::string& cp437) {
    const size_t first = cp437.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return cp437.substr(first, cp437.find_last_not_of(' ') - first + 1);
}

std::string ParsOf(const CourseRecord& course) {
    std::string pars;
    for (size_t hole = 1; hole <= static_cast<size_t>(kHoles); ++hole) {
        pars += (hole > 1 ? " " : "") + std::to_string(course.par[hole]);
    }
    return pars;
}

std::string ChoicesHtml(const RoundLists& lists) {
    std::string html =
        "<div class=\"field\"><label for=\"golfer\">Golfer</label>"
        "<select id=\"golfer\" name=\"golfer\">";
    for (const GolferRecord& golfer : lists.golfers) {
        const std::string name = HtmlText(Trimmed(golfer.name));
        html += "<option value=\"" + name + "\">" + name + "</option>";
    }
    html +=
        "</select><p class=\"refusal\" data-field=\"golfer\"></p></div>\n"
        "<div class=\"field\"><label for=\"course\">Course</label>"
        "<select id=\"course\" name=\"course\">";
    for (const CourseRecord& course : lists.courses) {
        const std::string name = HtmlText(Trimmed(course.name));
        html += "<option value=\"" + name + "\" data-pars=\"" + ParsOf(course) + "\">" + name +
                "</option>";
    }
    html += "</select><p class=\"refusal\" data-field=\"course\"></p></div>\n";
    return html;
}

std::string HolesHtml(const CourseRecord& first) {
    std::string html =
        "<fieldset class=\"field\"><legend>Holes</legend>"
        "<label><input type=\"radio\" name=\"play\" value=\"N\" checked> Eighteen</label>"
        "<label><input type=\"radio\" name=\"play\" value=\"F\"> Front nine</label>"
        "<label><input type=\"radio\" name=\"play\" value=\"B\"> Back nine</label>"
        "<p class=\"refusal\" data-field=\"holes\"></p>"
        "<p class=\"refusal\" data-field=\"nine\"></p></fieldset>\n<div class=\"holes\">\n";
    for (size_t hole = 1; hole <= static_cast<size_t>(kHoles); ++hole) {
        const std::string h = std::to_string(hole);
        html += "<div class=\"hole\" id=\"hole-" + h + "\"><span class=\"hole-number\">Hole " + h +
                "</span><div class=\"stepper\"><button type=\"button\" class=\"step\" "
                "data-hole=\"" +
                h + "\" data-step=\"-1\" aria-label=\"Hole " + h +
                ": one stroke fewer\">&minus;</button><input id=\"score-" + h + "\" name=\"score." +
                h +
                "\" inputmode=\"numeric\" maxlength=\"2\" autocomplete=\"off\" "
                "aria-label=\"Score of hole " +
                h + "\" aria-describedby=\"par-" + h +
                "\"><button type=\"button\" class=\"step\" data-hole=\"" + h +
                "\" data-step=\"1\" aria-label=\"Hole " + h +
                ": one stroke more\">+</button></div><span class=\"par\" id=\"par-" + h +
                "\">Par <span class=\"par-value\">" + std::to_string(first.par[hole]) +
                "</span></span><p class=\"refusal\" data-field=\"score." + h + "\"></p></div>\n";
    }
    html += "</div><p class=\"refusal\" data-field=\"scores\"></p>\n";
    return html;
}

std::string CountersHtml(const RoundLists& lists) {
    std::string html = "<fieldset class=\"field counters\"><legend>Counters</legend>";
    for (size_t i = 1; i <= static_cast<size_t>(kCounters); ++i) {
        const std::string n = std::to_string(i);
        std::string name = Trimmed(lists.defaults.statisticNames[i]);
        name = name.empty() ? "Counter " + n : name;
        html += "<label>" + HtmlText(name) + " <input id=\"counter-" + n + "\" name=\"counter." +
                n +
                "\" inputmode=\"numeric\" maxlength=\"3\" autocomplete=\"off\"></label>"
                "<p class=\"refusal\" data-field=\"counter." +
                n + "\"></p>";
    }
    if (DoublesNineCounters(lists.defaults)) {
        html +=
            "<p class=\"note\">On a nine the counters are stored doubled, as the screens "
            "double them (Defaults, Other).</p>";
    }
    html += "<p class=\"refusal\" data-field=\"counters\"></p></fieldset>\n";
    return html;
}

// What plain http and the server's several names mean for the rounds kept in the browser.
constexpr std::string_view kHelpHtml =
    "<section class=\"help\"><h2>How a round reaches the computer</h2>"
    "<p>A round is kept in this browser until Tallyholm has stored it: while the screens or an "
    "import are open on the computer, or without a network, it is listed above as waiting and "
    "sent again every few seconds, when the page is shown again and when the network is back. "
    "A browser that has lost its pairing keeps it too, until it is paired again and this page "
    "is opened.</p>"
    "<p>The waiting rounds belong to the address in the address bar: opened by another name or "
    "address of the same server (its IP address instead of its name, say), the page does not "
    "see them. Open it by the same address to send them.</p>"
    "<p>Over plain <code>http</code> a browser cannot open this page without the network: "
    "close the tab while offline and the waiting rounds are sent the next time the page is "
    "opened with the network back. Served with <code>--tls</code> the same holds; nothing is "
    "lost either way while the browser keeps its site data.</p></section>\n";

}  // namespace

std::string RoundFormHtml(const RoundLists& lists, std::string_view today) {
    std::string body = "<link rel=\"stylesheet\" href=\"/round.css\">\n";
    if (lists.golfers.empty() || lists.courses.empty()) {
        body += "<p>Add a golfer and a course on the screens first.</p>\n";
        return PageHtml("Enter a round", body);
    }
    body +=
        "<form id=\"round-form\" class=\"round\" novalidate>\n"
        "<p id=\"round-status\" class=\"round-status\" role=\"status\" "
        "aria-live=\"polite\"></p>\n"
        "<section id=\"waiting\" class=\"waiting\" hidden><h2>Waiting to be sent</h2>"
        "<ul id=\"waiting-list\"></ul></section>\n";
    body += ChoicesHtml(lists);
    body +=
        "<div class=\"field\"><label for=\"date\">Date (yy-mm-dd)</label><input id=\"date\" "
        "name=\"date\" value=\"" +
        HtmlUtf8(today) +
        "\" maxlength=\"8\" autocomplete=\"off\"><p class=\"refusal\" "
        "data-field=\"date\"></p></div>\n";
    body += HolesHtml(lists.courses.front());
    body += CountersHtml(lists);
    body +=
        "<p class=\"refusal\" data-field=\"round\"></p>"
        "<p class=\"refusal\" data-field=\"move_oldest\"></p>"
        "<p class=\"refusal\" data-field=\"id\"></p>\n"
        "<p><button type=\"submit\" class=\"store\">Store the round</button></p>\n</form>\n"
        "<script src=\"/round.js\"></script>\n";
    body += kHelpHtml;
    return PageHtml("Enter a round", body);
}

std::string_view RoundFormScript() {
    return kRoundScript;
}

std::string_view RoundFormStyle() {
    return kRoundStyle;
}

}  // namespace tlh
