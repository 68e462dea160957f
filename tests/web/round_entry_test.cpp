// The round form and the page's way in, a request in and an answer out: the checks of a round
// sent and their refusals, field by field; the gatekeeping of the POST; the same id stored
// once; a golfer at 99 rounds asked and moved; the data directory held by the screens.
#include "web/round_entry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/files.h"
#include "data/records.h"
#include "data/roundids.h"
#include "platform/claim.h"
#include "tests/testing/headless_fixture.h"
#include "tests/web/paired_browser.h"

namespace tlh {
namespace {

using nlohmann::json;
using testing::PairedBrowser;

CourseRecord Course(const std::string& name, int16_t holes, int16_t par) {
    CourseRecord course;
    course.name = name;
    course.holes = holes;
    course.rating = 70.5F;
    course.slope = 120;
    for (size_t hole = 1; hole <= 18; ++hole) {
        course.par[hole] = hole == 3 ? int16_t{3} : par;
    }
    return course;
}

RoundRecord StoredRound(const std::string& date) {
    RoundRecord round;
    round.golfer = "BOB FULL";
    round.course = "PINE LINKS";
    round.date = date;
    round.holes = 18;
    round.nine = "N";
    for (size_t hole = 1; hole <= 18; ++hole) {
        round.scores[hole] = 5;
    }
    NormaliseRecord(round);
    return round;
}

class RoundEntryTest : public testing::HeadlessTest {
protected:
    RoundEntryTest() : site(testing::ServedSettings(), WithRoundEntry(NoPages)) {
        data.Write("Course.lst", EncodeCourseRecord(Course("PINE LINKS", 18, 4)) +
                                     EncodeCourseRecord(Course("SHORT NINE", 9, 3)));
        data.Write("Golfer.lst", EncodeGolferRecord({"ANN LEE", "ALEE    .GLF"}) +
                                     EncodeGolferRecord({"BOB FULL", "BFULL   .GLF"}) +
                                     EncodeGolferRecord({"CY <B>", "CY      .GLF"}));
        std::string full;
        for (int day = 0; day < 99; ++day) {
            char date[9];
            std::snprintf(date, sizeof date, "25-%02d-%02d", 1 + day / 28, 1 + day % 28);
            full += EncodeRoundRecord(StoredRound(date));
        }
        data.Write("BFULL.GLF", full);
        // Serve's machine only reads; it writes only while it holds the directory.
        machine.dos.readOnly = true;
    }

    static std::optional<HttpResponse> NoPages(const HttpRequest&) { return std::nullopt; }

    static json Round() {
        return {{"id", "5f3a9c0d1e2b4a6f8c7d9e0f1a2b3c4d"},
                {"golfer", "Ann Lee"},
                {"course", "pine links"},
                {"date", "26-05-02"},
                {"holes", 18},
                {"nine", "N"},
                {"scores", std::vector<int>(18, 5)},
                {"counters", {1, 2, 30, 0, 0, 4}},
                {"move_oldest", false}};
    }

    HttpResponse Send(const json& round) { return browser.Post("/api/rounds", round.dump()); }

    std::vector<RoundRecord> RoundsOf(const std::string& file) const {
        return data.Has(file) ? DecodeRoundRecords(data.Read(file), 200)
                              : std::vector<RoundRecord>{};
    }

    // The refused fields of a 422, with their reasons.
    static std::set<std::pair<std::string, std::string>> Refusals(const HttpResponse& answer) {
        std::set<std::pair<std::string, std::string>> refusals;
        EXPECT_EQ(answer.status, 422) << answer.body;
        const json body = json::parse(answer.body, nullptr, false);
        for (const json& error : body.value("errors", json::array())) {
            refusals.emplace(error.at("field").get<std::string>(),
                             error.at("reason").get<std::string>());
        }
        return refusals;
    }

    Site site;
    PairedBrowser browser{site, "/round"};
};

TEST_F(RoundEntryTest, StoresTheRoundAndItsIdAsOneChange) {
    const HttpResponse answer = Send(Round());
    EXPECT_EQ(answer.status, 201) << answer.body;
    EXPECT_EQ(answer.contentType, "application/json");
    const std::vector<RoundRecord> rounds = RoundsOf("ALEE.GLF");
    ASSERT_EQ(rounds.size(), 1U);
    EXPECT_EQ(rounds[0].golfer.substr(0, 7), "ANN LEE");
    EXPECT_EQ(rounds[0].course.substr(0, 10), "PINE LINKS");
    EXPECT_EQ(rounds[0].date, "26-05-02");
    EXPECT_EQ(rounds[0].scores[18], 5);
    EXPECT_EQ(rounds[0].statistics[3], 30);
    EXPECT_EQ(rounds[0].statisticsPresent, 1);
    EXPECT_EQ(data.Read(".tallyholm.ids"),
              "5f3a9c0d1e2b4a6f8c7d9e0f1a2b3c4d " + RoundFingerprint(rounds[0]) + "\n");
    // The directory is let go and serve reads only again.
    EXPECT_TRUE(machine.dos.readOnly);
    EXPECT_FALSE(data.Has(".tallyholm.claim"));
}

TEST_F(RoundEntryTest, TheSameIdIsStoredOnceAndRefusedWithAnotherRound) {
    ASSERT_EQ(Send(Round()).status, 201);
    const std::string stored = data.Read("ALEE.GLF");
    const HttpResponse again = Send(Round());
    EXPECT_EQ(again.status, 200) << again.body;
    json other = Round();
    other["scores"][0] = 6;
    const HttpResponse refused = Send(other);
    EXPECT_EQ(refused.status, 409) << refused.body;
    EXPECT_NE(refused.body.find("another round"), std::string::npos) << refused.body;
    EXPECT_EQ(data.Read("ALEE.GLF"), stored);
    // Another id is another round, even with the same scores.
    json second = Round();
    second["id"] = "second";
    EXPECT_EQ(Send(second).status, 201);
    EXPECT_EQ(RoundsOf("ALEE.GLF").size(), 2U);
}

TEST_F(RoundEntryTest, RefusesEachFieldWithItsReason) {
    struct Case {
        const char* what;
        const char* key;
        json value;
        std::set<std::pair<std::string, std::string>> refusals;
    };
    const std::string scoreNeed = "a score from 1 to 99 is needed";
    const std::vector<Case> cases = {
        {"a golfer not listed", "golfer", "Nobody", {{"golfer", "choose a golfer of the list"}}},
        {"a course not listed", "course", "Moon", {{"course", "choose a course of the list"}}},
        {"a day the calendar lacks",
         "date",
         "26-02-30",
         {{"date", "Invalid Date: a day of the calendar as yy-mm-dd"}}},
        {"a date cut short",
         "date",
         "26-5-2",
         {{"date", "Invalid Date: a day of the calendar as yy-mm-dd"}}},
        {"ten holes", "holes", 10, {{"holes", "a round has 9 or 18 holes"}}},
        {"eighteen holes as a nine",
         "nine",
         "F",
         {{"nine", "N for eighteen holes, F or B for a front or back nine"}}},
        {"too few scores",
         "scores",
         std::vector<int>(9, 4),
         {{"scores", "a score is needed for each of the 18 holes played"}}},
        {"a hole left at 0 and one of 100",
         "scores",
         {5, 5, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 100},
         {{"score.3", scoreNeed}, {"score.18", scoreNeed}}},
        {"a score as text",
         "scores",
         {5, "five", 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         {{"score.2", scoreNeed}}},
        {"five counters",
         "counters",
         {1, 2, 3, 4, 5},
         {{"counters", "six counters are needed, or none"}}},
        {"a counter past 999",
         "counters",
         {0, 1000, 0, 0, -1, 0},
         {{"counter.2", "a whole number from 0 to 999 is needed"},
          {"counter.5", "a whole number from 0 to 999 is needed"}}},
        {"no id", "id", "", {{"id", "an id of 1 to 64 letters, digits, - or _ is needed"}}},
        {"an id with a slash",
         "id",
         "../x",
         {{"id", "an id of 1 to 64 letters, digits, - or _ is needed"}}},
        {"move_oldest as text", "move_oldest", "yes", {{"move_oldest", "true or false is needed"}}},
    };
    for (const Case& c : cases) {
        json round = Round();
        round[c.key] = c.value;
        EXPECT_EQ(Refusals(Send(round)), c.refusals) << c.what;
    }
    EXPECT_FALSE(data.Has("ALEE.GLF"));
    EXPECT_FALSE(data.Has(".tallyholm.ids"));
}

TEST_F(RoundEntryTest, RefusesEveryFieldAtOnce) {
    json round = Round();
    round["golfer"] = "Nobody";
    round["date"] = "26-13-01";
    round["scores"][4] = 0;
    const auto refusals = Refusals(Send(round));
    std::set<std::string> fields;
    for (const auto& refusal : refusals) {
        fields.insert(refusal.first);
    }
    EXPECT_EQ(fields, (std::set<std::string>{"golfer", "date", "score.5"}));
}

TEST_F(RoundEntryTest, ANineHoldsItsHolesAndItsCountersDoubledWhenTheDefaultsSaySo) {
    for (const char* doubles : {"N", "Y"}) {
        machine.dos.readOnly = false;
        ProgramDefaults.doubleStatsForNines = doubles;
        WriteDefaultsFile();
        machine.dos.readOnly = true;
        json round = Round();
        round["id"] = std::string("back-nine-") + doubles;
        round["holes"] = 9;
        round["nine"] = "B";
        round["scores"] = {3, 4, 5, 6, 7, 8, 9, 10, 11};
        round["counters"] = {1, 0, 0, 0, 0, 999};
        ASSERT_EQ(Send(round).status, 201) << doubles;
        const RoundRecord stored = RoundsOf("ALEE.GLF").back();
        EXPECT_EQ(stored.nine, "B");
        EXPECT_EQ(stored.scores[1], 0);
        EXPECT_EQ(stored.scores[10], 3);
        EXPECT_EQ(stored.scores[18], 11);
        const int16_t factor = doubles[0] == 'Y' ? 2 : 1;
        EXPECT_EQ(stored.statistics[1], factor) << doubles;
        EXPECT_EQ(stored.statistics[6], 999 * factor) << doubles;
    }
}

TEST_F(RoundEntryTest, ARoundWithoutCountersHasNone) {
    json round = Round();
    round["counters"] = json::array();
    ASSERT_EQ(Send(round).status, 201);
    EXPECT_EQ(RoundsOf("ALEE.GLF")[0].statisticsPresent, 0);
}

TEST_F(RoundEntryTest, AtNinetyNineRoundsTheOldestMovesOnlyWhenAsked) {
    json round = Round();
    round["golfer"] = "BOB FULL";
    const std::string before = data.Read("BFULL.GLF");
    EXPECT_EQ(Refusals(Send(round)),
              (std::set<std::pair<std::string, std::string>>{
                  {"move_oldest", "99 Rounds Stored - Move Oldest to History?"}}));
    EXPECT_EQ(data.Read("BFULL.GLF"), before);
    EXPECT_FALSE(data.Has(".tallyholm.ids"));
    round["move_oldest"] = true;
    ASSERT_EQ(Send(round).status, 201);
    const std::vector<RoundRecord> rounds = RoundsOf("BFULL.GLF");
    ASSERT_EQ(rounds.size(), 99U);
    EXPECT_EQ(rounds.back().date, "26-05-02");
    EXPECT_EQ(RoundsOf("BFULL.GLH").size(), 1U);
    EXPECT_EQ(EncodeRoundRecord(RoundsOf("BFULL.GLH")[0]), before.substr(0, kRoundRecordSize));
}

TEST_F(RoundEntryTest, RefusesAPostWithoutTheTokenFromAnotherOriginOrAsGet) {
    struct Case {
        const char* what;
        std::function<void(HttpRequest&)> change;
        int status;
    };
    const auto header = [](HttpRequest& request, const std::string& name) -> std::string& {
        for (auto& field : request.headers) {
            if (field.first == name) {
                return field.second;
            }
        }
        return request.headers.emplace_back(name, "").second;
    };
    const std::vector<Case> cases = {
        {"no token",
         [](HttpRequest& r) {
             std::erase_if(r.headers, [](const auto& f) { return f.first == "x-csrf-token"; });
         },
         403},
        {"another token", [&](HttpRequest& r) { header(r, "x-csrf-token") = std::string(32, '0'); },
         403},
        {"the pairing token",
         [&](HttpRequest& r) { header(r, "x-csrf-token") = testing::kPairingToken; }, 403},
        {"a foreign Origin", [&](HttpRequest& r) { header(r, "origin") = "http://evil.example"; },
         403},
        {"a null Origin", [&](HttpRequest& r) { header(r, "origin") = "null"; }, 403},
        {"another port's Origin",
         [&](HttpRequest& r) { header(r, "origin") = "http://127.0.0.1:8438"; }, 403},
        {"no session", [&](HttpRequest& r) { header(r, "cookie") = "tallyholm-8437=feed"; }, 403},
        {"as GET", [](HttpRequest& r) { r.method = "GET"; }, 405},
        {"as PUT", [](HttpRequest& r) { r.method = "PUT"; }, 405},
    };
    for (const Case& c : cases) {
        HttpRequest request = browser.PostRequest("/api/rounds", Round().dump());
        c.change(request);
        const HttpResponse answer = site.Answer(request, browser.now);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
    }
    EXPECT_FALSE(data.Has("ALEE.GLF"));
    // Without an Origin (a browser sends one with every fetch POST) the token suffices.
    HttpRequest request = browser.PostRequest("/api/rounds", Round().dump());
    std::erase_if(request.headers, [](const auto& f) { return f.first == "origin"; });
    EXPECT_EQ(site.Answer(request, browser.now).status, 201);
}

TEST_F(RoundEntryTest, RefusesABodyThatIsNoJsonObject) {
    for (const char* body : {"", "[1,2]", "{\"id\":", "golfer=ann"}) {
        EXPECT_EQ(browser.Post("/api/rounds", body).status, 400) << body;
    }
}

TEST_F(RoundEntryTest, WhileTheScreensHoldTheDirectoryTheRoundIsRefusedToBeSentAgain) {
    const int fd = ::open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    data.Write(".tallyholm.claim", "screens " + std::to_string(::getpid()) + "\n");
    const HttpResponse held = Send(Round());
    EXPECT_EQ(held.status, 409);
    EXPECT_EQ(json::parse(held.body).at("error"),
              "Tallyholm is open on the computer; the round is kept here and sent when it closes");
    EXPECT_FALSE(data.Has("ALEE.GLF"));
    // A refused field is told even so: it needs no files written.
    json bad = Round();
    bad["date"] = "26-02-30";
    EXPECT_EQ(Send(bad).status, 422);
    ::unlink(data.File(".tallyholm.claim").c_str());
    ::close(fd);
    EXPECT_EQ(Send(Round()).status, 201);
}

TEST_F(RoundEntryTest, TheFormOffersTheListsTheParsAndTheCountersByName) {
    machine.dos.readOnly = false;
    ProgramDefaults.statisticNames[3] = "Putts";
    ProgramDefaults.doubleStatsForNines = "Y";
    WriteDefaultsFile();
    const HttpResponse page = browser.Get("/round");
    EXPECT_EQ(page.status, 200);
    for (const char* part :
         {"<option value=\"ANN LEE\">ANN LEE</option>", "CY &lt;B&gt;",
          "data-pars=\"4 4 3 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4\"", "data-pars=\"3 3 3 3",
          "Putts <input id=\"counter-3\"", "<script src=\"/round.js\"></script>",
          "<meta name=\"csrf-token\" content=\"", "name=\"score.18\"",
          "On a nine the counters are stored doubled"}) {
        EXPECT_NE(page.body.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(browser.Get("/round.js").contentType, "text/javascript; charset=utf-8");
    EXPECT_EQ(browser.Get("/round.css").contentType, "text/css; charset=utf-8");
    // Each session has a token of its own, which is not the pairing token.
    EXPECT_EQ(browser.token.size(), 32U);
    EXPECT_NE(browser.token, testing::kPairingToken);
    // Every page of the session carries it; a browser without one gets the pairing page and
    // no token.
    EXPECT_NE(browser.Get("/no-such-page").body.find(browser.token), std::string::npos);
    HttpRequest unpaired = browser.Request("GET", "/round");
    std::erase_if(unpaired.headers, [](const auto& f) { return f.first == "cookie"; });
    EXPECT_EQ(site.Answer(unpaired, browser.now).body.find("csrf-token"), std::string::npos);
    PairedBrowser other(site, "/round");
    EXPECT_NE(other.token, browser.token);
    EXPECT_EQ(other.Post("/api/rounds", Round().dump()).status, 201);
}

}  // namespace
}  // namespace tlh
