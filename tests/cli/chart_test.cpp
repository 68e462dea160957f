// The index chart of `history --svg` on three records of ANN, each against its picture in
// tests/cli/charts/ byte for byte and rendered by rsvg-convert where it is installed: a long
// record with a break of more than 26 years, one season, and a plus golfer. A picture that
// differs is left in the build folder's charts-actual/ to compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/dates.h"
#include "data/records.h"
#include "stats/indexchart.h"
#include "tests/cli/cli_fixture.h"
#include "tests/stats/long_record.h"

namespace tlh {
namespace {

using namespace tlh::testing;

std::string Encoded(const std::vector<RoundRecord>& rounds) {
    std::string bytes;
    for (const RoundRecord& round : rounds) {
        bytes += EncodeRoundRecord(round);
    }
    return bytes;
}

// Seasons of the long-record generator (1995 on) moved to begin in the year given.
std::vector<RoundRecord> Moved(std::vector<RoundRecord> rounds, int firstYear) {
    for (RoundRecord& round : rounds) {
        const int year = (std::stoi(round.date.substr(0, 2)) - 95 + firstYear) % 100;
        round.date.replace(0, 2, (year < 10 ? "0" : "") + std::to_string(year));
    }
    return rounds;
}

// Twelve eighteens a season on RIVER (68.0, slope 120, par 72), from 2023 to 2025, each par
// but for birdies on its first four to seven holes: differentials of 0.0 to -2.8, an index of
// plus 2.
std::vector<RoundRecord> PlusRecord() {
    const std::array<int16_t, 18> pars = {4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5};
    std::vector<RoundRecord> rounds;
    for (int k = 0; k < 36; ++k) {
        RoundRecord round;
        round.course = "RIVER";
        round.golfer = "ANN";
        const int month = 5 + (k % 12) / 3;
        const int day = 1 + (k % 3) * 10;
        round.date = "2" + std::to_string(3 + k / 12) + "-0" + std::to_string(month) + "-" +
                     (day < 10 ? "0" : "") + std::to_string(day);
        round.holes = 18;
        round.nine = "N";
        const int birdies = 4 + (k * 5) % 4;
        for (size_t h = 1; h <= 18; ++h) {
            round.scores[h] =
                static_cast<int16_t>(pars[h - 1] - (static_cast<int>(h) <= birdies ? 1 : 0));
        }
        rounds.push_back(round);
    }
    return rounds;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(IndexChartTest, ShouldDrawEachRecordAsItsGoldenPicture) {
    const std::vector<RoundRecord> long95 = LongRecord(150, {"RIVER", kPineName});
    std::vector<RoundRecord> longGap(long95.begin(), long95.begin() + 90);
    const std::vector<RoundRecord> recent =
        Moved(std::vector<RoundRecord>(long95.begin() + 90, long95.end()), 24 - 3);
    longGap.insert(longGap.end(), recent.begin(), recent.end());
    const struct {
        const char* name;
        std::vector<RoundRecord> rounds;  // the newest 10 in the round file, the rest history
    } cases[] = {
        {"long_gap", longGap},
        {"one_season", Moved(LongRecord(30, {"RIVER"}), 26)},
        {"plus", PlusRecord()},
    };
    const bool render = std::system("command -v rsvg-convert > /dev/null 2>&1") == 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        WriteSmallGolf(data);
        const auto split = c.rounds.end() - std::min<std::ptrdiff_t>(10, std::ssize(c.rounds));
        data.Write("ANN.GLH", Encoded(std::vector<RoundRecord>(c.rounds.begin(), split)));
        data.Write("ANN.GLF", Encoded(std::vector<RoundRecord>(split, c.rounds.end())));
        const std::string svg = data.File("index.svg");
        const CommandRun run = RunLine({"history", "--golfer", "ann", "--svg", svg}, data);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string name = std::string(c.name) + ".svg";
        const std::string expected = FileText(std::filesystem::path(TLH_CHART_DIR) / name);
        const std::string actual = data.Read("index.svg");
        if (actual != expected) {
            std::filesystem::create_directories(TLH_CHART_ACTUAL_DIR);
            std::ofstream(std::filesystem::path(TLH_CHART_ACTUAL_DIR) / name, std::ios::binary)
                << actual;
            ADD_FAILURE() << name << " differs from tests/cli/charts/; the picture drawn is in "
                          << TLH_CHART_ACTUAL_DIR;
        }
        if (render) {
            const std::string png = data.File("index.png");
            EXPECT_EQ(std::system(("rsvg-convert -o '" + png + "' '" + svg + "'").c_str()), 0);
            EXPECT_EQ(data.Read("index.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
        }
    }
}

// The writer on figures alone: two days with an index, the second `days` after the first. A
// gap of a year is drawn to scale and one of a day more as a break, the index dashed across
// it; a record of up to 729 days is marked by months ("Apr", or "Apr 2024" under a stretch
// without the first of a month), one of 730 by years. The index is level
// until the second day and steps there, never slopes.
TEST(IndexChartTest, ShouldBreakTheAxisOnlyOverMoreThanAYearAndMarkMonthsUnderTwoYears) {
    const struct {
        int32_t days;
        bool broken;
        bool months;
    } cases[] = {{365, false, true}, {366, true, true}, {729, true, true}, {730, true, false}};
    const int32_t first = DayNumber("24-04-10");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        const IndexChart chart{"Handicap Index of ANN",
                               "12.0",
                               {{first, 150}, {first + c.days, 120}},
                               {{first, 150, true}}};
        const std::string svg = IndexChartSvg(chart);
        EXPECT_EQ(svg.find("class=\"break\"") != std::string::npos, c.broken);
        EXPECT_EQ(svg.find("stroke-dasharray") != std::string::npos, c.broken);
        EXPECT_EQ(svg.find(">Apr") != std::string::npos, c.months);
        const size_t at = svg.find("<path class=\"index\" d=\"");
        ASSERT_NE(at, std::string::npos);
        const std::string path = svg.substr(at + 24, svg.find('"', at + 24) - at - 24);
        EXPECT_EQ(path.find_first_not_of("MHV0123456789.,"), std::string::npos) << path;
        EXPECT_EQ(std::count(path.begin(), path.end(), 'V'), 1) << path;
    }
}

// What a screen reader reads of a bar chart beside its title: the bars, their first and last
// label, and the range of the bars (of the stacks, when the series stack).
TEST(BarChartTest, ShouldDescribeTheBarsAndTheirRangeForAScreenReader) {
    struct Case {
        const char* name;
        BarChart chart;
        const char* description;
    };
    const std::vector<Case> cases = {
        {"one series",
         {"Putts",
          "putts",
          {"26-04-01", "26-05-02", "26-06-03"},
          {{"putts", "#000", {31, 36, 28}}}},
         "3 bars, 26-04-01 to 26-06-03, putts from 28 to 36 putts."},
        {"stacked, below zero too",
         {"Mix", "holes", {"a", "b"}, {{"pars", "#000", {9, 4}}, {"bogeys", "#000", {9, -2.5}}}},
         "2 bars, a to b, stacks of pars and bogeys from 1.5 to 18 holes."},
        {"one bar",
         {"Over par", "strokes", {"par 3"}, {{"over par", "#000", {0.25}}}},
         "1 bar, par 3, over par, each 0.25 strokes."},
        {"nothing", {"Putts", "putts", {}, {{"putts", "#000", {}}}}, "Nothing to show."},
    };
    for (const Case& c : cases) {
        const std::string svg = BarChartSvg(c.chart);
        EXPECT_NE(svg.find(std::string(">") + c.description + "</desc>"), std::string::npos)
            << c.name << "\n"
            << svg.substr(0, 600);
    }
    // Text from a file is escaped in the title, the description and the names.
    BarChart quoted = {"A <b> & \"c\"", "x", {"<1>"}, {{"s", "#000", {1}}}};
    const std::string svg = BarChartSvg(quoted);
    EXPECT_NE(svg.find(">A &lt;b&gt; &amp; &quot;c&quot;</title>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("id=\"chart-a-b-c-title\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("1 bar, &lt;1&gt;, s, each 1 x."), std::string::npos) << svg;
}

}  // namespace
}  // namespace tlh
