// The statistics listing and the name titles form as they reach the paper: which rounds are
// listed, the pages of 47 round lines, the summary's place and the counter names' widths.
#include "reports/statslisting.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/reports/report_fixture.h"

namespace tlh {
namespace {

constexpr const char* kDate = "12-20-2026";
// Slot 0 stays empty: the names sit in 1 to 6, at the same indexes as their counters in a round's
// statistics.
const std::array<std::string, 7> kNames = {"",        "Fairways", "Proximity", "Putts",
                                           "Trouble", "BadChips", "Penalties"};

// A golfer field of 20 blanks marks a free slot. AddRound looks for a blank first character, so an
// empty string would not do: its [0] is '\0', and the slot would count as taken.
RoundTableType EmptyRounds() {
    RoundTableType rounds;
    for (RoundRecord& round : rounds) {
        round.golfer = std::string(20, ' ');
        round.course = std::string(20, ' ');
    }
    return rounds;
}

// Ann Lee's rounds on Oak Hill are added in slot order.
void AddRound(RoundTableType& rounds, const std::string& date,
              const std::array<int16_t, 7>& counters, int16_t present = 1,
              const std::string& course = "OAK HILL            ") {
    // The search starts at slot 1 and leaves slot 0 unused. It has no upper bound, so the table
    // must still hold a blank slot when a round is added.
    size_t slot = 1;
    while (rounds[slot].golfer[0] != ' ') {
        ++slot;
    }
    RoundRecord& round = rounds[slot];
    round.golfer = "ANN LEE             ";
    round.course = course;
    round.date = date;
    // The first of the seven values belongs to the unused index 0, so callers pass 0 there and the
    // six real counters after it.
    round.statistics = counters;
    round.statisticsPresent = present;
}

// Golfer and course are given padded to 20 characters, as the rounds hold them, and the test
// course supplies the par 72, rating 71.2 and slope 125 seen in the headings. Tests of long names
// pass their own name table.
StatisticsListingData OakHill(const std::array<std::string, 7>& names = kNames) {
    StatisticsListingData d{"ANN LEE             ", "OAK HILL            ",
                            testing::TestCourse("Oak Hill"), names};
    return d;
}

// Either day of the window counts, as on the counter screens.
TEST(StatisticsListing, OnlyRoundsWithCountersInsideTheWindowOpenIt) {
    struct Case {
        const char* name;
        const char* date;
        int16_t present;
        const char* course;
        bool opens;
    };
    const Case cases[] = {
        {"inside the window", "26-05-17", 1, "OAK HILL            ", true},
        {"on the oldest date", "25-01-01", 1, "OAK HILL            ", true},
        {"on the newest date", "26-12-31", 1, "OAK HILL            ", true},
        {"before the oldest date", "24-12-31", 1, "OAK HILL            ", false},
        {"after the newest date", "27-01-01", 1, "OAK HILL            ", false},
        {"without counters", "26-05-17", 0, "OAK HILL            ", false},
        {"another course", "26-05-17", 1, "PINE VALLEY         ", false},
    };
    for (const Case& c : cases) {
        RoundTableType rounds = EmptyRounds();
        AddRound(rounds, c.date, {0, 9, 11, 31, 2, 1, 0}, c.present, c.course);
        EXPECT_EQ(HasStatisticsInWindow(rounds, "OAK HILL            ", "25-01-01", "26-12-31"),
                  c.opens)
            << c.name;
    }
}

const std::string kListingTop =
    "                                   Tallyholm\n"
    "                              Statistics Listing\n"
    "                            Printed On: 12-20-2026\n"
    "                              ------------------\n"
    "\n"
    "Course:  OAK HILL            \n"
    "Par:  72 Rating:  71.2 Slope:  125 \n"
    "Golfer:  ANN LEE             \n"
    "\n"
    "\n"
    "\n"
    "--Date--  Fairways  Proximity      Putts    Trouble   BadChips  Penalties \n"
    "--------------------------------------------------------------------------------\n";

// Every round of the course with counters is listed, dated inside the window or not; a round
// whose counters were all 0 is not.
TEST(StatisticsListing, ListsTheCourseRoundsWithCountersAndSumsThemUp) {
    // The first round is dated 24-04-03 and still gets a line, since the listing itself takes no
    // window. Highest and lowest go by column, not by round: 9 fairways come from the first round
    // and 14 proximity from the second. The averages divide by the two listed rounds, as in (31 +
    // 29) / 2 = 30.0 putts.
    RoundTableType rounds = EmptyRounds();
    AddRound(rounds, "24-04-03", {0, 9, 11, 31, 2, 1, 0});
    AddRound(rounds, "26-05-17", {0, 7, 14, 29, 0, 0, 0});
    AddRound(rounds, "26-06-01", {0, 0, 0, 0, 0, 0, 0}, 0);
    AddRound(rounds, "26-06-02", {0, 5, 5, 5, 5, 5, 5}, 1, "PINE VALLEY         ");
    EXPECT_EQ(
        StatisticsListingReport(rounds, OakHill(), kDate).text,
        "\n" + kListingTop +
            "24-04-03       9         11         31          2          1          0       \n"
            "26-05-17       7         14         29          0          0          0       \n"
            "--------------------------------------------------------------------------------\n"
            "Highest =      9         14         31          2          1          0       \n"
            "Lowest  =      7         11         29          0          0          0       \n"
            "Average =    8.0       12.5       30.0        1.0        0.5        0.0      \n"
            "Totals  =   16.0       25.0       60.0        2.0        1.0        0.0     \n"
            "--------------------------------------------------------------------------------\n"
            "\f\n");
}

// The printed form of the round that Listing adds over and over; its counters must stay the same
// as those given there.
const std::string kRoundLine =
    "26-05-17       9         11         31          2          1          0       \n";
// With identical rounds the highest, lowest and average values are the same for any count above
// zero, so this text serves every page length, and the totals line is built apart by Totals.
const std::string kSummary =
    "--------------------------------------------------------------------------------\n"
    "Highest =      9         11         31          2          1          0       \n"
    "Lowest  =      9         11         31          2          1          0       \n"
    "Average =    9.0       11.0       31.0        2.0        1.0        0.0      \n";

// Identical rounds make the number of lines the one thing that varies between the page tests.
std::string Listing(int roundCount) {
    RoundTableType rounds = EmptyRounds();
    for (int i = 0; i < roundCount; ++i) {
        AddRound(rounds, "26-05-17", {0, 9, 11, 31, 2, 1, 0});
    }
    return StatisticsListingReport(rounds, OakHill(), kDate).text;
}

std::string Lines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += kRoundLine;
    }
    return lines;
}

// The end of the summary from the totals line on, with the closing rule and the form feed that
// ends the last page.
std::string Totals(int count) {
    const auto total = [count](int value) {
        std::string text = std::to_string(value * count) + ".0";
        // Right-aligns the total in six characters: 42 rounds of 9 give " 378.0", and 47 of 31
        // give "1457.0" with no blank. The subtraction is unsigned, so a total must stay below
        // 10000 here.
        return std::string(6 - text.size(), ' ') + text;
    };
    return "Totals  = " + total(9) + "     " + total(11) + "     " + total(31) + "     " +
           total(2) + "     " + total(1) + "     " + total(0) + "     \n" +
           "--------------------------------------------------------------------------------\n"
           "\f\n";
}

// 42 is the largest count that keeps the summary on the same page; one more line moves it. The
// summary takes six lines, its two rules included.
TEST(StatisticsListing, FortyTwoRoundLinesLeaveRoomForTheSummary) {
    EXPECT_EQ(Listing(42), "\n" + kListingTop + Lines(42) + kSummary + Totals(42));
}

TEST(StatisticsListing, FortyThreeToFortySixRoundLinesSendTheSummaryToANewPage) {
    // The two ends of the range in which the page still has room for round lines but not for the
    // summary after them.
    for (const int count : {43, 46}) {
        // The new page repeats the full headings without any round line below them. The empty line
        // before the headings is printed once, ahead of the first page.
        EXPECT_EQ(Listing(count), "\n" + kListingTop + Lines(count) + "\f\n" + kListingTop +
                                      kSummary + Totals(count))
            << count;
    }
}

// The full page has already brought a form feed and new headings, so the summary must go straight
// below them. A second page break here would leave a page with headings alone.
TEST(StatisticsListing, FortySevenRoundLinesFillAPageAndTheSummaryFollowsTheNextHeadings) {
    EXPECT_EQ(Listing(47),
              "\n" + kListingTop + Lines(47) + "\f\n" + kListingTop + kSummary + Totals(47));
}

// Eleven rounds of 999 putts total 10989, one digit more than "####.#" holds: the total drops
// its decimal and the columns stay in place.
TEST(StatisticsListing, ATotalTooLargeForItsFieldKeepsTheColumns) {
    // Ten such rounds would total 9990.0, which still fits the field, so eleven is the smallest
    // count that overflows it. The average stays at 999.0 and keeps its decimal.
    RoundTableType rounds = EmptyRounds();
    for (int i = 0; i < 11; ++i) {
        AddRound(rounds, "26-05-17", {0, 0, 0, 999, 0, 0, 0});
    }
    // The search text begins with a line end, which pins both lines to their first column; a
    // shifted column anywhere in them makes the search fail.
    const std::string text = StatisticsListingReport(rounds, OakHill(), kDate).text;
    EXPECT_NE(text.find("\nAverage =    0.0        0.0      999.0        0.0        0.0        0.0"
                        "      \n"
                        "Totals  =    0.0        0.0      10989        0.0        0.0        0.0"
                        "     \n"),
              std::string::npos)
        << text;
}

// A round flagged with counters in a way the listing does not list (a damaged file) can open
// it without a round line: the average of no rounds is 0, not a division by zero.
TEST(StatisticsListing, NoRoundListedGivesAnAverageOfZero) {
    RoundTableType rounds = EmptyRounds();
    AddRound(rounds, "26-05-17", {0, 9, 11, 31, 2, 1, 0}, 2);
    // Makes sure the round really opens the listing; otherwise the report below would not stand
    // for a case that can be reached.
    ASSERT_TRUE(HasStatisticsInWindow(rounds, "OAK HILL            ", "25-01-01", "26-12-31"));
    // With no round to change them, the highest values print as 0 and the lowest as 999, while the
    // average and the totals stay at 0.0.
    EXPECT_EQ(
        StatisticsListingReport(rounds, OakHill(), kDate).text,
        "\n" + kListingTop +
            "--------------------------------------------------------------------------------\n"
            "Highest =      0          0          0          0          0          0       \n"
            "Lowest  =    999        999        999        999        999        999       \n"
            "Average =    0.0        0.0        0.0        0.0        0.0        0.0      \n"
            "Totals  =    0.0        0.0        0.0        0.0        0.0        0.0     \n"
            "--------------------------------------------------------------------------------\n"
            "\f\n");
}

TEST(StatisticsListing, ACounterNameOverTenCharactersShiftsTheHeading) {
    std::array<std::string, 7> names = kNames;
    // Thirteen characters, three more than the heading's column. The name is printed whole, so it
    // uses up the gap after the date and pushes the headings behind it three columns to the right.
    names[1] = "Greens In Reg";
    RoundTableType rounds = EmptyRounds();
    AddRound(rounds, "26-05-17", {0, 9, 11, 31, 2, 1, 0});
    const std::string text = StatisticsListingReport(rounds, OakHill(names), kDate).text;
    EXPECT_NE(text.find("\n--Date--Greens In Reg  Proximity      Putts    Trouble   BadChips"
                        "  Penalties \n"),
              std::string::npos);
}

TEST(NameTitlesForm, SevenBlocksOfTheSixNamesOnOnePage) {
    // Each entry is a name right-aligned in 10 characters, a colon, a blank and 13 underscores, 25
    // in all. Three of them with two blanks between make 79 columns, just short of the printer's
    // own line ending.
    std::string block =
        "  Fairways: _____________    Fairways: _____________    Fairways: _____________\n"
        " Proximity: _____________   Proximity: _____________   Proximity: _____________\n"
        "     Putts: _____________       Putts: _____________       Putts: _____________\n"
        "   Trouble: _____________     Trouble: _____________     Trouble: _____________\n"
        "  BadChips: _____________    BadChips: _____________    BadChips: _____________\n"
        " Penalties: _____________   Penalties: _____________   Penalties: _____________\n"
        "\n"
        "\n";
    std::string page;
    // Seven blocks of eight lines make 56 lines, followed by one form feed for the whole form.
    for (int i = 0; i < 7; ++i) {
        page += block;
    }
    EXPECT_EQ(NameTitlesFormReport(kNames).text, page + "\f\n");
}

TEST(NameTitlesForm, ANameOverTenCharactersRunsPastTheLineAndThePrinterWrapsIt) {
    std::array<std::string, 7> names = kNames;
    names[1] = "Greens In Reg";
    const std::string text = NameTitlesFormReport(names).text;
    // Cuts the text at the second name to leave the first row. Its entries are 28 characters wide,
    // so the row needs 3 * 28 + 4 = 88 columns: the printer breaks it after 80, and the last 8
    // underscores go on the next line.
    EXPECT_EQ(text.substr(0, text.find(" Proximity")),
              "Greens In Reg: _____________  Greens In Reg: _____________  Greens In Reg: _____"
              "\n________\n");
}

}  // namespace
}  // namespace tlh
