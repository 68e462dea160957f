// Rounds sent by the web page from raw bytes: the input is the JSON body of a paired browser's
// POST /api/rounds, with the session's token, over a data directory of two courses and two
// golfers, one of them at 99 rounds. What must hold for any body: the answer is JSON and one
// of the way in's statuses, a refusal names each field it refuses with a reason, no prompt is
// raised, nothing is written unless the round is stored (201), a stored round is one record
// more that the files may hold and one id more, and the same body sent again stores nothing.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "data/checks.h"
#include "data/records.h"
#include "data/roundids.h"
#include "fuzz/harness.h"
#include "platform/machine.h"
#include "web/round_entry.h"
#include "web/site.h"

namespace tlh::fuzz {

namespace {

constexpr std::string_view kToken = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kHost = "127.0.0.1:8437";
constexpr std::string_view kOrigin = "http://127.0.0.1:8437";

std::string HeaderOf(const HttpResponse& response, std::string_view name) {
    for (const auto& [key, value] : response.headers) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

CourseRecord Course(const char* name, int16_t holes) {
    CourseRecord course;
    course.name = name;
    course.holes = holes;
    course.rating = 70.5F;
    course.slope = 120;
    for (size_t hole = 1; hole <= 18; ++hole) {
        course.par[hole] = 4;
    }
    return course;
}

void WriteStart() {
    WriteDataFile("Course.lst",
                  EncodeCourseRecord(Course("PINE", 18)) + EncodeCourseRecord(Course("NINE", 9)));
    WriteDataFile("Golfer.lst", EncodeGolferRecord({"ANN", "ANN     .GLF"}) +
                                    EncodeGolferRecord({"BOB", "BOB     .GLF"}));
    RoundRecord round;
    round.golfer = "BOB";
    round.course = "PINE";
    round.date = "25-01-01";
    round.holes = 18;
    round.nine = "N";
    round.scores.fill(0);
    for (size_t hole = 1; hole <= 18; ++hole) {
        round.scores[hole] = 5;
    }
    NormaliseRecord(round);
    std::string full;
    for (int i = 0; i < 99; ++i) {
        full += EncodeRoundRecord(round);
    }
    WriteDataFile("BOB.GLF", full);
    RemoveDataFile("ANN.GLF");
    RemoveDataFile("BOB.GLH");
    RemoveDataFile(std::string(kRoundIdsFile));
}

std::string Files() {
    return ReadDataFile("ANN.GLF") + "|" + ReadDataFile("BOB.GLF") + "|" + ReadDataFile("BOB.GLH") +
           "|" + ReadDataFile(std::string(kRoundIdsFile));
}

HttpRequest Request(const std::string& method, const std::string& path, const std::string& cookie) {
    HttpRequest request;
    request.method = method;
    request.path = path;
    request.headers = {{"host", std::string(kHost)}, {"origin", std::string(kOrigin)}};
    if (!cookie.empty()) {
        request.headers.emplace_back("cookie", cookie);
    }
    return request;
}

void CheckAnswer(const HttpResponse& answer) {
    constexpr int kStatuses[] = {200, 201, 400, 409, 422};
    bool known = false;
    for (const int status : kStatuses) {
        known = known || answer.status == status;
    }
    Require(known, "the status is one of the way in's");
    Require(answer.contentType == "application/json", "the answer is JSON");
    const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    Require(!body.is_discarded() && body.is_object(), "the answer is a JSON object");
    if (answer.status == 422) {
        const auto errors = body.find("errors");
        Require(errors != body.end() && errors->is_array() && !errors->empty(),
                "a refusal names what it refuses");
        for (const nlohmann::json& error : *errors) {
            Require(error.is_object() && error.contains("field") && error["field"].is_string() &&
                        error.contains("reason") && error["reason"].is_string() &&
                        !error["reason"].get<std::string>().empty(),
                    "each refused field comes with its reason");
        }
    }
    Require(!HeaderOf(answer, "Content-Security-Policy").empty(), "the security headers");
}

}  // namespace

}  // namespace tlh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    StartInput();
    WriteStart();
    ActiveMachine().dos.readOnly = true;  // as serve runs
    Site site(SiteSettings{8437, false, {"127.0.0.1"}, std::string(kToken)},
              WithRoundEntry([](const HttpRequest&) { return std::optional<HttpResponse>(); }));
    HttpRequest pairing = Request("POST", "/pair", "");
    pairing.body = "token=" + std::string(kToken);
    const std::string setCookie = HeaderOf(site.Answer(pairing, 0), "Set-Cookie");
    Require(!setCookie.empty(), "the right token pairs");
    const std::string cookie = setCookie.substr(0, setCookie.find(';'));
    const std::string page =
        site.Answer(Request("GET", std::string(kRoundFormPath), cookie), 1).body;
    const std::string mark = "<meta name=\"csrf-token\" content=\"";
    const size_t at = page.find(mark);
    Require(at != std::string::npos, "the form carries the session's token");

    HttpRequest post = Request("POST", std::string(kRoundsPath), cookie);
    post.headers.emplace_back("x-csrf-token", page.substr(at + mark.size(), 32));
    post.body = std::string(Bytes(data, size).substr(0, kMaxRequestBody));
    const std::string before = Files();
    const HttpResponse answer = site.Answer(post, 2);
    CheckAnswer(answer);
    Require(TakePrompts() == 0, "no prompt is raised");
    Require(ActiveMachine().dos.readOnly, "serve reads only again");
    const std::string after = Files();
    if (answer.status != 201) {
        Require(after == before, "nothing is written unless the round is stored");
        return 0;
    }
    std::vector<RoundRecord> rounds = DecodeRoundRecords(ReadDataFile("ANN.GLF"), 200);
    const std::vector<RoundRecord> full = DecodeRoundRecords(ReadDataFile("BOB.GLF"), 200);
    const size_t stored =
        rounds.size() + full.size() + ReadDataFile("BOB.GLH").size() / kRoundRecordSize;
    Require(stored == 100, "a stored round is one record more");
    if (full.size() == 99 && !ReadDataFile("BOB.GLH").empty()) {
        rounds = full;
    }
    for (const RoundRecord& round : rounds) {
        Require(StorableRoundTrouble(round).empty(), "a stored round is one the files may hold");
    }
    Require(ParseRoundIds(ReadDataFile(std::string(kRoundIdsFile))).size() == 1,
            "a stored round has its id");
    const HttpResponse again = site.Answer(post, 3);
    Require(again.status == 200, "the same round sent again is stored already");
    Require(Files() == after, "the same round sent again stores nothing");
    return 0;
}
