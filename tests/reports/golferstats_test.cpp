// The statistics report laid out from given figures: the course block, the round lines and
// their pages, the statistics block and the all-courses summary.
#include "reports/golferstats.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/reports/report_fixture.h"

namespace tlh {
namespace {

constexpr const char* kDate = "12-20-2026";

// Ann Lee on Oak Hill (pars 4 4 3 4 5 4 3 4 5 on both nines, rating 71.2, slope 125),
// compared with par and without handicaps; every figure 0.
GolferReportData OakHill() {
    // Tests that need figures call SetFigures on the result; the others rely on the zeros, which
    // is why kZeroStatistics can be one fixed text.
    GolferReportData d;
    // The names carry their padding to 20 characters, as the tables hold them, while the summary
    // title is expected to end right after "ANN LEE".
    d.golferName = "ANN LEE             ";
    d.courseName = "OAK HILL            ";
    d.course = testing::TestCourse("Oak Hill");
    d.compareTo = "P";
    // The text before the slash is the handicap over all rounds and the text after it the one for
    // the selected rounds. The nine-hole text has nothing before its slash.
    d.handicapText = "NA/NA";
    d.nineHandicapText = "/NA";
    return d;
}

// Figures with a hole never played (12), a hole at target on every back (18) and a nine and
// an eighteen always at target.
void SetFigures(GolferReportData& d) {
    d.compareTo = "B";
    d.handicapText = "14/16";
    d.nineHandicapText = "/7";
    RoundStatistics& s = d.statistics;
    for (size_t h = 1; h <= 18; ++h) {
        // The best scores repeat 4 5 3 from hole 1 on: hole 1 gives 3 + 1 = 4, hole 2 gives 5 and
        // hole 3 gives 3. A figure printed under the wrong hole therefore shows up.
        s.bestHole[h] = static_cast<int16_t>(3 + h % 3);
        // Odd holes average 5 and even holes 4, a different rhythm from the best scores, so the
        // two rows cannot be swapped unnoticed.
        s.holeAverage[h] = static_cast<int16_t>(4 + h % 2);
        s.targetPercent[h] = static_cast<int16_t>(h * 5);
    }
    // kNeverPlayed leaves the column blank in the Best row, while the zeros set below still print
    // as 0 in the Average and Percent rows.
    s.bestHole[12] = kNeverPlayed;
    s.holeAverage[12] = 0;
    s.targetPercent[12] = 0;
    // A hole's column has room for two digits, so 100 prints there as "::". The nine and eighteen
    // columns are wider and print 100 in full.
    s.targetPercent[18] = 100;
    // Slots 19, 20 and 21 follow the eighteen holes and hold the front nine, the back nine and the
    // total, here 36 + 32 = 68.
    s.bestHole[19] = 36;
    s.bestHole[20] = 32;
    s.bestHole[21] = 68;
    s.targetPercent[19] = 100;
    s.targetPercent[20] = 50;
    s.targetPercent[21] = 100;
    // Slot 0 is a filler, since the figures are counted from 1. The Average row prints whole
    // numbers: 41.5 becomes 42, 40.25 becomes 40 and 81.75 becomes 82.
    s.averageScore = {0, 41.5F, 40.25F, 81.75F};
    // These print with one decimal, and an exact tie goes to the even digit: 1.25 prints as 1.2
    // but 3.75 as 3.8. Rounding halves up would break the expected text.
    s.averageDeviation = {0, 1.25F, 2.5F, 3.75F};
    s.parTypeAverage = {0, 3.4F, 4.6F, 5.55F};
    s.scoreTypePercent = {0, 1, 12, 38, 30, 15, 4};
    // The rows are not printed in index order: row 1 is the average against par, row 3 the
    // deviation on the line below it, and row 2 the par 3, 4 and 5 performance after that.
    d.summary[1] = {0, 5.5F, 4.25F, 9.75F};
    d.summary[2] = {0, 3.4F, 4.6F, 5.55F};
    d.summary[3] = {0, -1.25F, 2.5F, 3.75F};
    d.typePercents = {0, 1, 12, 38, 30, 15, 4, 0, 0};
}

TEST(GolferStatistics, TheCourseSummaryFormLaysOutEveryFigure) {
    GolferReportData d = OakHill();
    SetFigures(d);
    EXPECT_EQ(GolferStatisticsReport(kCourseSummaryForm, "Rounds Summary", kDate, d).text,
              "\n"
              "                                   Tallyholm\n"
              "                                Rounds Summary\n"
              "                            Printed On: 12-20-2026\n"
              "                              ------------------\n"
              "\n"
              "Course:  OAK HILL                           Compare to:         Bogey\n"
              "Par:  72 Rating:  71.2 Slope:  125          Handicap, All: 14   Selected: 16\n"
              "Golfer:  ANN LEE                            Handicap, Nines: 7\n"
              "--------------------Front------------Out--------------Back-------------In-Total\n"
              "Average:  5  4  5  4  5  4  5  4  5   42   4  5  0  5  4  5  4  5  4   40    82\n"
              "Best:     4  5  3  4  5  3  4  5  3   36   4  5     4  5  3  4  5  3   32    68\n"
              "Percent:  5 10 15 20 25 30 35 40 45  100  50 55  0 65 70 75 80 85 ::   50   100\n"
              "-------------------------------------------------------------------------------\n"
              "Avg. Deviation: Front Nine:   1.2     Back Nine:    2.5     Total:     3.8\n"
              "   Performance:    Par 3's:   3.4       Par 4's:    4.6   Par 5's:     5.6\n"
              "-------------------------------------------------------------------------------\n"
              "Percent: Eagles:  1  Birdies: 12  Pars: 38  Bogeys: 30  Doubles: 15 Triples:  4\n"
              "-------------------------------------------------------------------------------\n"
              "\n"
              "Summary including all courses for: ANN LEE\n"
              "-------------------------------------------------------------------------------\n"
              "Average +- Par: Front Nine:   5.5     Back Nine:    4.2  Eighteen:     9.8\n"
              "Avg. Deviation: Front Nine:  -1.2     Back Nine:    2.5  Eighteen:     3.8\n"
              "   Performance:    Par 3's:   3.4       Par 4's:    4.6   Par 5's:     5.6\n"
              "      Handicap:        All:  14.0      Selected:   16.0 Nine Hole:     7.0\n"
              "Percent:Eagles:   1  Birdies: 12  Pars: 38  Bogeys: 30  Doubles: 15 Triples:  4\n"
              "-------------------------------------------------------------------------------\n");
}

// "NA/NA" is split at the slash like a pair of numbers. The course block sets NA to the left in
// its field, the summary block to the right, so the spacing differs between the two searches.
TEST(GolferStatistics, HandicapsNotAvailablePrintAsTextInBothBlocks) {
    const std::string text =
        GolferStatisticsReport(kCourseSummaryForm, "Rounds Summary", kDate, OakHill()).text;
    EXPECT_NE(text.find("\nPar:  72 Rating:  71.2 Slope:  125          "
                        "Handicap, All: NA   Selected: NA\n"
                        "Golfer:  ANN LEE                            Handicap, Nines: NA\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n      Handicap:        All:    NA      Selected:     NA "
                        "Nine Hole:      NA\n"),
              std::string::npos);
}

// This form leaves out the course block and the statistics block, although the data passed in
// holds a course.
TEST(GolferStatistics, TheAllCoursesFormIsTheHeaderAndTheSummary) {
    EXPECT_EQ(GolferStatisticsReport(kAllCoursesForm, "All Rounds Summary", kDate, OakHill()).text,
              "\n" + testing::kAllRoundsSummaryTop + testing::ZeroSummary("ANN LEE"));
}

// ---- The rounds listing and its pages ----

const std::string kListingTop =
    "                                   Tallyholm\n"
    "                                Rounds Listing\n"
    "                            Printed On: 12-20-2026\n"
    "                              ------------------\n";

// The block takes six lines, counting the blank one at its start and the column heading at its
// end. With the four lines of kListingTop, ten lines stand above the first round on a page.
const std::string kCourseBlock =
    "\n"
    "Course:  OAK HILL                           Compare to:         Par\n"
    "Par:  72 Rating:  71.2 Slope:  125          Handicap, All: NA   Selected: NA\n"
    "Golfer:  ANN LEE                            Handicap, Nines: NA\n"
    "\n"
    "--Date--------------Front------------Out--------------Back-------------In-Total\n";

// The zeros are expected even under a page of rounds, because the report prints the figures it is
// given and does not work them out from the round lines.
const std::string kZeroStatistics =
    "--------------------Front------------Out--------------Back-------------In-Total\n"
    "Average:  0  0  0  0  0  0  0  0  0    0   0  0  0  0  0  0  0  0  0    0     0\n"
    "Best:     0  0  0  0  0  0  0  0  0    0   0  0  0  0  0  0  0  0  0    0     0\n"
    "Percent:  0  0  0  0  0  0  0  0  0    0   0  0  0  0  0  0  0  0  0    0     0\n"
    "-------------------------------------------------------------------------------\n"
    "Avg. Deviation: Front Nine:   0.0     Back Nine:    0.0     Total:     0.0\n"
    "   Performance:    Par 3's:   0.0       Par 4's:    0.0   Par 5's:     0.0\n"
    "-------------------------------------------------------------------------------\n"
    "Percent: Eagles:  0  Birdies:  0  Pars:  0  Bogeys:  0  Doubles:  0 Triples:  0\n"
    "-------------------------------------------------------------------------------\n" +
    testing::ZeroSummary("ANN LEE");

// A line of WithEighteens: nine fours make 36 for each nine and 72 for the round.
const std::string kEighteenOfFours =
    "26-05-01  4  4  4  4  4  4  4  4  4   36   4  4  4  4  4  4  4  4  4   36    72\n";

GolferReportData WithEighteens(int count) {
    GolferReportData d = OakHill();
    RoundRecord round;
    round.date = "26-05-01";
    round.holes = 18;
    round.nine = "N";
    // Scores are indexed by hole number from 1, so slot 0 stays as it was.
    for (size_t h = 1; h <= 18; ++h) {
        round.scores[h] = 4;
    }
    d.rounds.assign(static_cast<size_t>(count), round);
    return d;
}

std::string Repeated(const std::string& line, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += line;
    }
    return lines;
}

std::string RoundsListing(const GolferReportData& d) {
    return GolferStatisticsReport(kRoundsListingForm, "Rounds Listing", kDate, d).text;
}

TEST(RoundsListing, ANineShowsBlanksForTheNineNotPlayed) {
    GolferReportData d = OakHill();
    RoundRecord back;
    back.date = "26-05-02";
    back.holes = 9;
    back.nine = "B";
    // A back nine keeps its scores at holes 10 to 18 and not at 1 to 9. The report has to leave
    // the front columns and the Out total blank to keep the back nine under its heading.
    for (size_t h = 10; h <= 18; ++h) {
        back.scores[h] = 4;
    }
    // A two-digit score fills the space in front of it, so the columns stay in line. The nine adds
    // up to 8 * 4 + 10 = 42, which is also the round's total.
    back.scores[12] = 10;
    d.rounds.push_back(back);
    EXPECT_EQ(RoundsListing(d), "\n" + kListingTop + kCourseBlock +
                                    "26-05-02                                   "
                                    "4  4 10  4  4  4  4  4  4   42    42\n" +
                                    "\n" + kZeroStatistics + "\f\n");
}

// The largest count that keeps everything on one page: 4 header lines, 6 of the course block, 28
// rounds and a blank line put 39 lines above the statistics, not counting the newline that opens
// the report.
TEST(RoundsListing, TwentyEightRoundLinesLeaveRoomForTheStatistics) {
    EXPECT_EQ(RoundsListing(WithEighteens(28)), "\n" + kListingTop + kCourseBlock +
                                                    Repeated(kEighteenOfFours, 28) + "\n" +
                                                    kZeroStatistics + "\f\n");
}

// One round more than the case above, and the statistics move as a whole. The blank line after the
// rounds is still printed before the form feed, and the new page leaves out the course block
// because no round lines follow.
TEST(RoundsListing, TwentyNineRoundLinesSendTheStatisticsToAPageWithOnlyTheHeader) {
    EXPECT_EQ(RoundsListing(WithEighteens(29)), "\n" + kListingTop + kCourseBlock +
                                                    Repeated(kEighteenOfFours, 29) + "\n" + "\f\n" +
                                                    kListingTop + kZeroStatistics + "\f\n");
}

// The page is full at 4 + 6 + 46 = 56 lines, and the break comes right after the last round,
// before it is known that none is left. That is why the course block is repeated here, unlike in
// the case of 29 rounds.
TEST(RoundsListing, FortySixRoundsFillAPageAndTheNextHasTheHeadingsAndTheStatistics) {
    EXPECT_EQ(RoundsListing(WithEighteens(46)),
              "\n" + kListingTop + kCourseBlock + Repeated(kEighteenOfFours, 46) + "\f\n" +
                  kListingTop + kCourseBlock + "\n" + kZeroStatistics + "\f\n");
}

// The same break after 46 lines, now with a round left to print under the repeated headings.
// Together with the case above this fixes the page size from both sides.
TEST(RoundsListing, FortySevenRoundsPutOneRoundLineOnTheSecondPage) {
    EXPECT_EQ(RoundsListing(WithEighteens(47)),
              "\n" + kListingTop + kCourseBlock + Repeated(kEighteenOfFours, 46) + "\f\n" +
                  kListingTop + kCourseBlock + kEighteenOfFours + "\n" + kZeroStatistics + "\f\n");
}

}  // namespace
}  // namespace tlh
