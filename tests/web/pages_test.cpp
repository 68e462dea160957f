// The pages of the golf on a small database: what each shows, the refusals, the escaping of
// what the files hold, and that reading a page changes no file.
#include "web/pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/batch.h"
#include "platform/machine.h"
#include "stats/state.h"
#include "tests/cli/cli_fixture.h"
#include "web/http.h"

namespace tlh {
namespace {

using testing::TempDir;

class PagesTest : public ::testing::Test {
protected:
    PagesTest() : machine(console, Config()), scope(machine) {
        ResetProgramState();
        testing::WriteSmallGolf(dir);
    }
    ~PagesTest() override { ResetProgramState(); }

    PlatformConfig Config() const {
        PlatformConfig config;
        config.dataDirectory = dir.Path().string();
        return config;
    }

    HttpResponse Get(const std::string& path, const HttpFields& query = {}) {
        HttpRequest request;
        request.method = "GET";
        request.path = path;
        request.query = query;
        const std::optional<HttpResponse> page = GolfPages()(request);
        EXPECT_TRUE(page.has_value()) << path;
        return page.value_or(HttpResponse{});
    }

    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            files[entry.path().filename().string()] = dir.Read(entry.path().filename().string());
        }
        return files;
    }

    TempDir dir;
    BatchConsole console;
    Machine machine;
    MachineScope scope;
};

bool Holds(const HttpResponse& page, const std::string& text) {
    return page.body.find(text) != std::string::npos;
}

TEST_F(PagesTest, GolfersListTheirRoundsIndexAndLastRound) {
    const HttpResponse page = Get("/");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(Holds(page,
                      "<a href=\"/golfer?name=ANN\">ANN</a></td><td>1</td><td>NH (18 of 54 "
                      "holes)</td><td>-</td><td>2026-05-01</td>"))
        << page.body;
    EXPECT_TRUE(Holds(page, ">BOB</a></td><td>0</td>"));
}

TEST_F(PagesTest, AGolferShowsTheIndexTheChartsTheCourseFiguresAndTheHistory) {
    const HttpResponse page = Get("/golfer", {{"name", "ANN"}, {"course", "RIVER"}});
    EXPECT_EQ(page.status, 200);
    for (const char* part :
         {"Handicap Index <span class=\"big\">NH (18 of 54 holes)</span>",
          "<title id=\"chart-handicap-index-of-ann-title\">Handicap Index of ANN</title>",
          "<title id=\"chart-score-mix-of-the-newest-rounds-title\">",
          "<title id=\"chart-average-over-par-by-par-type-title\">",
          "<option selected>RIVER</option>", "<h2>RIVER</h2>",
          "<tr><th>Played</th><td>1</td><td>1</td><td>1</td></tr>",
          "<td>2026-05-01</td><td>RIVER</td><td>18</td><td>108</td>"}) {
        EXPECT_TRUE(Holds(page, part)) << part;
    }
    // The pictures stand inside the page: no XML prolog in the HTML.
    EXPECT_FALSE(Holds(page, "<?xml"));
    // Each is one image a screen reader names by its own title, and no two share a name.
    std::set<std::string> names;
    size_t charts = 0;
    for (size_t at = page.body.find("<svg "); at != std::string::npos;
         at = page.body.find("<svg ", at + 1)) {
        ++charts;
        const std::string root = page.body.substr(at, page.body.find('>', at) - at);
        const size_t label = root.find("aria-labelledby=\"");
        ASSERT_NE(root.find(" role=\"img\""), std::string::npos) << root;
        ASSERT_NE(label, std::string::npos) << root;
        const std::string id = root.substr(label + 17, root.find('"', label + 17) - label - 17);
        EXPECT_TRUE(names.insert(id).second) << id;
        EXPECT_EQ(page.body.find("<title id=\"" + id + "\">", at), page.body.find("<title", at));
    }
    EXPECT_EQ(names.size(), charts);
    EXPECT_GE(charts, size_t{3});
}

TEST_F(PagesTest, AGolferWithoutRoundsOrUnlistedIsSaidSo) {
    EXPECT_TRUE(Holds(Get("/golfer", {{"name", "BOB"}}), "BOB has no rounds yet."));
    EXPECT_EQ(Get("/golfer", {{"name", "CARL"}}).status, 404);
    EXPECT_EQ(Get("/golfer").status, 404);
}

TEST_F(PagesTest, CoursesShowParsRatingSlopeAndStrokeIndex) {
    std::string line = "\"RIVER               \"";
    for (int h = 1; h <= 18; ++h) {
        line += ",\"" + std::to_string(h) + "\"";
    }
    dir.Write("Course.hcp", line + "\r\n");
    const HttpResponse page = Get("/courses");
    EXPECT_TRUE(Holds(page, "<h2>PINE, \u00d6STRA</h2>\n<p>9 holes, rating 72.5, slope 131</p>"));
    EXPECT_TRUE(Holds(page, "<tr><th>Par</th><td>4</td><td>4</td><td>3</td><td>5</td>"));
    EXPECT_TRUE(Holds(page, "<tr><th>Stroke index</th><td>-</td>"));
    EXPECT_TRUE(Holds(page, "<tr><th>Stroke index</th><td>1</td><td>2</td>")) << page.body;
}

TEST_F(PagesTest, RankingsAreSortedByTheCriterionAsked) {
    struct Case {
        const char* by;
        const char* shown;
    };
    for (const Case c : {Case{"3", "ranked by Eighteen + - Par"}, Case{"9", "ranked by Front"},
                         Case{"x", "ranked by Front"}, Case{"8", "ranked by Nine Hole"}}) {
        const HttpResponse page = Get("/rankings", {{"by", c.by}});
        EXPECT_EQ(page.status, 200);
        EXPECT_TRUE(Holds(page, c.shown)) << c.by;
        EXPECT_TRUE(Holds(page, "<tr><td>ANN</td>")) << c.by;
    }
}

TEST_F(PagesTest, WhatTheFilesHoldIsEscaped) {
    dir.Write("Golfer.lst", testing::GolferBytes("<SCRIPT>&\"'", "ANN     .GLF"));
    const HttpResponse page = Get("/");
    EXPECT_FALSE(Holds(page, "<SCRIPT>"));
    EXPECT_TRUE(Holds(page, "&lt;SCRIPT&gt;&amp;&quot;&apos;</a>"));
    EXPECT_TRUE(Holds(page, "/golfer?name=%3CSCRIPT%3E%26%22%27\""));
}

TEST_F(PagesTest, FilesThatCannotBeReadAreAPageThatSaysSo) {
    dir.Write("Golfer.lst", "partial");
    const HttpResponse page = Get("/");
    EXPECT_EQ(page.status, 503);
    EXPECT_TRUE(Holds(page, "Golfer.lst: the file ends in part of a record"));
}

// A golfer's page reads that golfer's files alone: another golfer's damaged round file spoils
// the golfers' page, not hers.
TEST_F(PagesTest, AGolfersPageReadsHerFilesAlone) {
    dir.Write("BOB.GLF", "partial");
    EXPECT_EQ(Get("/").status, 503);
    EXPECT_EQ(Get("/golfer", {{"name", "ANN"}}).status, 200);
    EXPECT_EQ(Get("/golfer", {{"name", "BOB"}}).status, 503);
}

TEST_F(PagesTest, PagesNeedNothingFromElsewhereAndChangeNoFile) {
    const auto before = Files();
    const std::pair<const char*, HttpFields> pages[] = {
        {"/", {}},
        {"/golfer", {{"name", "ANN"}}},
        {"/golfer", {{"name", "ANN"}, {"course", "PINE, \u00d6STRA"}, {"counter", "3"}}},
        {"/courses", {}},
        {"/rankings", {}},
    };
    for (const auto& [path, query] : pages) {
        const HttpResponse page = Get(path, query);
        EXPECT_EQ(page.status, 200) << path;
        // Nothing the policy of the page would refuse: no other site, no inline style or script.
        for (const char* refused : {"src=\"http", "href=\"http", " style=", "<style", "<script>"}) {
            EXPECT_FALSE(Holds(page, refused)) << path << ": " << refused;
        }
    }
    EXPECT_EQ(Files(), before);
}

TEST_F(PagesTest, OtherPathsAreNoPage) {
    HttpRequest request;
    request.method = "GET";
    request.path = "/Golfer.lst";
    EXPECT_FALSE(GolfPages()(request).has_value());
}

}  // namespace
}  // namespace tlh
