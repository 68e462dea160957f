// The history command on the small database: ANN with three eighteens on RIVER in her history
// file and, in her round file, two nines on PINE, ÖSTRA, a round on a course no longer listed
// and an eighteen on RIVER. The listing line by line, the CSV, the SVG picture, and the errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/records.h"
#include "platform/cp437.h"
#include "tests/cli/cli_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// A nine of PINE, ÖSTRA: par on every hole of the nine but the first, which takes `over` more.
std::string NineBytes(const std::string& date, const std::string& nine, int over) {
    RoundRecord round;
    round.course = kPineName;
    round.date = date;
    round.golfer = "ANN";
    round.holes = 9;
    round.nine = nine;
    const std::array<int16_t, 9> pars = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    const size_t first = nine == "B" ? 10 : 1;
    for (size_t h = 0; h < 9; ++h) {
        round.scores[first + h] = pars[h];
    }
    round.scores[first] = static_cast<int16_t>(round.scores[first] + over);
    return EncodeRoundRecord(round);
}

// The handicap command's record (RIVER: 68.0 at slope 120, par 72): 108, 90 and 72 are 37.7,
// 20.7 and 3.8, and give 1.8 from 26-04-15 on. PINE, ÖSTRA (72.5 for going round twice, slope
// 131) gives a nine-hole Course Handicap of 1 at 1.8; without a stroke index a stroke could
// fall on any hole, so a par hole counts 2 + 1/9 points on average. The front nine of 39
// (2.37 over the nine's 36.25) waits for the back nine of 36 (-0.22): 2.2 together, and the
// index is 1.2. The round on OAK does not count. The last 90 at +3 (1.2 x 120 / 113 - 4.0 =
// -2.7): 93 net; 20.7 makes 2.2.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

class HistoryCommandTest : public HeadlessTest {
protected:
    HistoryCommandTest() {
        WriteSmallGolf(data);
        data.Write("ANN.GLH", RoundBytes("RIVER", "26-04-01", "ANN", 5) +
                                  RoundBytes("RIVER", "26-04-08", "ANN", 4) +
                                  RoundBytes("RIVER", "26-04-15", "ANN", 3));
        data.Write("ANN.GLF", NineBytes("26-05-01", "F", 3) + NineBytes("26-05-02", "B", 0) +
                                  RoundBytes("OAK", "26-05-03", "ANN", 5) +
                                  RoundBytes("RIVER", "26-05-04", "ANN", 4));
    }
};

TEST_F(HistoryCommandTest, ShouldListEveryRoundOldestFirstWithTheFiguresOfItsDay) {
    const CommandRun run = RunLine({"history", "--golfer", "ann"}, data);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> expected = {
        "Date       Course               Holes Gross Adj  CH Net Pts  Diff Index",
        "2026-04-01 RIVER                   18   108 108              37.7    NH",
        "2026-04-08 RIVER                   18    90  90              20.7    NH",
        "2026-04-15 RIVER                   18    72  72               3.8   1.8",
        "2026-05-01 PINE, ÖSTRA              9    39  39~  1  38  17~        1.8",
        "2026-05-02 PINE, ÖSTRA              9    36  36~  1  35  19~  2.2   1.2 9+9",
        "2026-05-03 OAK                     18   108  not counted: course not listed",
        "2026-05-04 RIVER                   18    90  90~ +3  93  16~ 20.7   2.2",
    };
    EXPECT_EQ(Lines(run.out), expected);
}

// The front nine of 26-05-01, then 20 eighteens on RIVER: no nine comes to pair with it before
// 20 newer differentials, and it is left out. It keeps the figures of its day, as above, and
// only its differential is empty; the listing's note is short, so that every line stays
// within 79 columns.
TEST_F(HistoryCommandTest, ShouldKeepTheFiguresOfTheDayOfANineLeftWithoutAPair) {
    std::string rounds = NineBytes("26-05-01", "F", 3);
    for (int day = 2; day <= 21; ++day) {
        rounds +=
            RoundBytes("RIVER", (day < 10 ? "26-05-0" : "26-05-") + std::to_string(day), "ANN", 4);
    }
    data.Write("ANN.GLF", rounds);
    const CommandRun listing = RunLine({"history", "--golfer", "ann"}, data);
    ASSERT_EQ(listing.status, 0) << listing.err;
    const std::vector<std::string> lines = Lines(listing.out);
    ASSERT_EQ(lines.size(), 25U);
    EXPECT_EQ(lines[4],
              "2026-05-01 PINE, ÖSTRA              9    39  39~  1  38  17~        1.8 no pair");
    for (const std::string& line : lines) {
        EXPECT_LE(Utf8ToCp437(line).size(), 79U) << line;
    }
    const CommandRun csv = RunLine({"history", "--golfer", "ann", "--csv"}, data);
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(Lines(csv.out)[4],
              "2026-05-01,\"PINE, ÖSTRA\",9,39,39,1,38,17,yes,,1.8,"
              "not counted: nine without a pair");
}

// Plus figures are negative numbers in the CSV; a name with a comma is quoted.
TEST_F(HistoryCommandTest, ShouldWriteTheSameAsCsvWithAHeaderRow) {
    const CommandRun run = RunLine({"history", "--golfer", "ann", "--csv"}, data);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "date,course,holes,gross,adjusted,course_handicap,net,stableford,approximate,"
              "differential,index,note\n"
              "2026-04-01,RIVER,18,108,108,,,,,37.7,,\n"
              "2026-04-08,RIVER,18,90,90,,,,,20.7,,\n"
              "2026-04-15,RIVER,18,72,72,,,,,3.8,1.8,\n"
              "2026-05-01,\"PINE, ÖSTRA\",9,39,39,1,38,17,yes,,1.8,\n"
              "2026-05-02,\"PINE, ÖSTRA\",9,36,36,1,35,19,yes,2.2,1.2,9+9\n"
              "2026-05-03,OAK,18,108,,,,,,,1.2,not counted: course not listed\n"
              "2026-05-04,RIVER,18,90,90,-3,93,16,yes,20.7,2.2,\n");
}

// The picture of a golfer whose name holds what XML must escape: five differentials, five
// dots, the one the index rests on filled; a browser's renderer reads it.
TEST_F(HistoryCommandTest, ShouldDrawTheIndexOverTimeAsAnSvgWithADotPerDifferential) {
    data.Write("Golfer.lst",
               GolferBytes("\x8FSA & <JO>'S", "ANN     .GLF") + GolferBytes("BOB", "BOB     .GLF"));
    const std::string svg = data.File("index.svg");
    const CommandRun run = RunLine({"history", "--golfer", "Åsa & <Jo>'s", "--svg", svg}, data);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string text = data.Read("index.svg");
    std::vector<std::string> dots;
    for (size_t at = text.find("<circle class=\"dot\""); at != std::string::npos;
         at = text.find("<circle class=\"dot\"", at + 1)) {
        dots.push_back(text.substr(at, text.find("/>", at) - at));
    }
    EXPECT_EQ(dots.size(), 5U);
    EXPECT_EQ(std::count_if(dots.begin(), dots.end(),
                            [](const std::string& dot) {
                                return dot.find("fill=\"#ffffff\"") == std::string::npos;
                            }),
              1);
    EXPECT_NE(text.find("ÅSA &amp; &lt;JO&gt;&apos;S"), std::string::npos);
    EXPECT_EQ(text.find("<JO>"), std::string::npos);
    EXPECT_NE(text.find(">2026<"), std::string::npos);
    if (std::system("command -v rsvg-convert > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
    }
    const std::string png = data.File("index.png");
    EXPECT_EQ(std::system(("rsvg-convert -o '" + png + "' '" + svg + "'").c_str()), 0);
    EXPECT_EQ(data.Read("index.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(HistoryCommandTest, ShouldRefuseWhatItCannotDo) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {"a word too many", {"history", "ann"}, 2, "tallyholm: history: takes no ann\n"},
        {"an unknown golfer",
         {"history", "--golfer", "zed"},
         2,
         "tallyholm: history: no golfer \"zed\" is listed (golfers: ANN, BOB)\n"},
        {"no golfer selected",
         {"history"},
         2,
         "tallyholm: history: needs a golfer and none is selected: give --golfer NAME "
         "(golfers: ANN, BOB)\n"},
        {"an option of another command",
         {"history", "--course", "river"},
         2,
         "tallyholm: history: unknown option --course (try tallyholm --help)\n"},
        {"a picture over a directory",
         {"history", "--golfer", "ann", "--svg", data.Path().string()},
         2,
         "tallyholm: history: " + data.Path().string() + ": Is a directory\n"},
    };
    for (const auto& c : cases) {
        const CommandRun run = RunLine(c.args, data);
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
    }
    data.Write("ANN.GLH", data.Read("ANN.GLH") + "x");
    const CommandRun run = RunLine({"history", "--golfer", "ann"}, data);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tallyholm: history: ANN.GLH: the file ends in part of a record\n");
}

}  // namespace
}  // namespace tlh
