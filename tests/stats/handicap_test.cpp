// The handicap texts on hand-built round tables: how many differentials count, the reference
// of a course, the caps, the date window and the newest-first collection.
#include "stats/handicap.h"

#include <string>

#include "stats/roundstats.h"
#include "tests/stats/stats_fixture.h"
#include "tests/testing/headless_fixture.h"

namespace tlh::testing {
namespace {

class HandicapTest : public StatsTest {
protected:
    HandicapTest() { SelectCourse(AddCourse("Alpha")); }

    static std::string Eighteens() {
        std::string text;
        HandicapText(text);
        return text;
    }
    static std::string Nines() {
        std::string text;
        NineHandicapText(text);
        return text;
    }
};

TEST_F(HandicapTest, AnEmptyRoundTableGivesNA) {
    EXPECT_EQ(Eighteens(), "NA/NA");
    EXPECT_EQ(Nines(), "/NA");
}

// Four eighteens are too few; the fifth gives the single lowest differential: the course has
// no rating, so par 72 is the reference, and 80 - 72 = 8 x 0.96 = 7.68 gives 8.
TEST_F(HandicapTest, TheFifthEighteenGivesTheFirstHandicap) {
    const int totals[] = {90, 85, 88, 92};
    for (int k = 0; k < 4; ++k) {
        AddEighteenOfTotal("Alpha", DateOf(k), totals[k]);
    }
    EXPECT_EQ(Eighteens(), "NA/NA");
    AddEighteenOfTotal("Alpha", DateOf(4), 80);
    EXPECT_EQ(Eighteens(), "8/8");
}

// Round k of n (oldest first) has the differential 2k, so the m lowest average m + 1, and
// (m + 1) x 0.96 rounds back to m + 1: the handicap tells how many differentials were used.
TEST_F(HandicapTest, TheNumberOfDifferentialsDecidesHowManyLowestCount) {
    const struct {
        int n;
        const char* eighteens;
        const char* nines;
    } cases[] = {{0, "NA/NA", "/NA"},  {2, "NA/NA", "/NA"},  {3, "NA/NA", "/2"},
                 {4, "NA/NA", "/2"},   {5, "2/2", "/3"},     {6, "2/2", "/3"},
                 {7, "3/3", "/4"},     {8, "3/3", "/4"},     {9, "4/4", "/5"},
                 {10, "4/4", "/5"},    {11, "5/5", "/6"},    {12, "5/5", "/6"},
                 {13, "6/6", "/7"},    {14, "6/6", "/7"},    {15, "7/7", "/8"},
                 {16, "7/7", "/8"},    {17, "8/8", "/9"},    {18, "9/9", "/10"},
                 {19, "10/10", "/11"}, {20, "11/11", "/11"}, {21, "11/11", "/11"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Reset();
        SelectCourse(AddCourse("Alpha"));
        for (int k = 1; k <= c.n; ++k) {
            AddEighteenOfTotal("Alpha", DateOf(k), 72 + 2 * k);
        }
        EXPECT_EQ(Eighteens(), c.eighteens);
        Reset();
        SelectCourse(AddCourse("Alpha"));
        for (int k = 1; k <= c.n; ++k) {
            AddNine("Alpha", DateOf(k), "F", NineOfTotal(36 + 2 * k));
        }
        EXPECT_EQ(Nines(), c.nines);
    }
}

// Thirty eighteens: only the newest 21 are looked at. The oldest nine (73, the lowest of all)
// are passed over; the 21st newest (81) is among the lowest ten: 81 to 90 give differentials
// 9 to 18, averaging 13.5, x 0.96 = 12.96. Stopping at 20 would give 82 to 91 and 14.
TEST_F(HandicapTest, ThirtyEighteensUseTheNewest21AndTheirLowestTen) {
    for (int k = 0; k < 9; ++k) {
        AddEighteenOfTotal("Alpha", DateOf(k), 73);
    }
    AddEighteenOfTotal("Alpha", DateOf(9), 81);
    const int newest[] = {95,  82, 101, 88, 90, 83, 99, 85, 97, 84,
                          100, 86, 94,  87, 92, 89, 98, 91, 96, 93};
    for (int k = 0; k < 20; ++k) {
        AddEighteenOfTotal("Alpha", DateOf(10 + k), newest[k]);
    }
    EXPECT_EQ(Eighteens(), "13/13");
}

// Five rounds of 80 on a par-72 course: the rating is the reference within 10 strokes of par
// (62 to 82, both ends), else par. 80 - 72.4 = 7.6 x 0.96 = 7.3; 80 - 82 = -2 x 0.96 = -1.92.
TEST_F(HandicapTest, TheRatingIsTheReferenceOnlyWithinTenStrokesOfPar) {
    const struct {
        float rating;
        const char* text;
    } cases[] = {{72.4F, "7/7"},   {0.0F, "8/8"},    {60.0F, "8/8"}, {61.9F, "8/8"},
                 {62.0F, "17/17"}, {82.0F, "-2/-2"}, {82.1F, "8/8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating);
        CourseTable[1].rating = c.rating;
        RoundTable.fill(RoundRecord{});
        RoundTable[1].golfer = std::string(20, ' ');
        for (int k = 0; k < 5; ++k) {
            AddEighteenOfTotal("Alpha", DateOf(k), 80);
        }
        EXPECT_EQ(Eighteens(), c.text);
    }
}

// Differentials averaging 45 give 43.2, capped at 40; 41 gives 39.36, under the cap. Nine
// nines averaging 25 give 24, capped at 20; 20 gives 19.2.
TEST_F(HandicapTest, EighteensAreCappedAt40AndNinesAt20) {
    const struct {
        int eighteenTotal;
        const char* eighteens;
        int nineTotal;
        const char* nines;
    } cases[] = {{117, "40/40", 61, "/20"}, {113, "39/39", 56, "/19"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eighteenTotal);
        Reset();
        SelectCourse(AddCourse("Alpha"));
        for (int k = 0; k < 5; ++k) {
            AddEighteenOfTotal("Alpha", DateOf(k), c.eighteenTotal);
        }
        EXPECT_EQ(Eighteens(), c.eighteens);
        Reset();
        SelectCourse(AddCourse("Alpha"));
        for (int k = 0; k < 9; ++k) {
            AddNine("Alpha", DateOf(k), "F", NineOfTotal(c.nineTotal));
        }
        EXPECT_EQ(Nines(), c.nines);
    }
}

// Nines of 34 on a par-36 nine: -2 x 0.96 = -1.92. No lower bound applies.
TEST_F(HandicapTest, PlayingBelowParGivesANegativeNineHandicap) {
    for (int k = 0; k < 3; ++k) {
        AddNine("Alpha", DateOf(k), "B", NineOfTotal(34));
    }
    EXPECT_EQ(Nines(), "/-2");
}

// Alpha: 80 82 84 86 88 (8 to 16 over par); Beta: 76 78 90 90 90 (4, 6, 18, 18, 18); five
// rounds of a course no longer listed count nowhere. All: ten, the lowest 3 (4, 6, 8) average
// 6, x 0.96 = 5.76.
TEST_F(HandicapTest, AllCoursesAndTheSelectedCourseAreSeparatePasses) {
    AddCourse("Beta");
    const int alpha[] = {80, 82, 84, 86, 88};
    const int beta[] = {76, 78, 90, 90, 90};
    for (int k = 0; k < 5; ++k) {
        AddEighteenOfTotal("Alpha", DateOf(3 * k), alpha[k]);
        AddEighteenOfTotal("Beta", DateOf(3 * k + 1), beta[k]);
        AddEighteenOfTotal("Gone", DateOf(3 * k + 2), 73);
    }
    EXPECT_EQ(Eighteens(), "6/8");  // Alpha alone: 8 x 0.96
    SelectCourse(2);
    EXPECT_EQ(Eighteens(), "6/4");  // Beta alone: 4 x 0.96
}

// Two eighteens give four nines, enough for a nine-hole handicap; nines compare with par even
// where the course has a rating. Fronts 40, 37 and backs 38, 39: the lowest is 37 - 36 = 1.
TEST_F(HandicapTest, TwoEighteensGiveANineHoleHandicap) {
    CourseTable[1].rating = 70.1F;
    AddEighteen("Alpha", DateOf(0), NineOfTotal(40), NineOfTotal(38));
    EXPECT_EQ(Nines(), "/NA");
    AddEighteen("Alpha", DateOf(1), NineOfTotal(37), NineOfTotal(39));
    EXPECT_EQ(Nines(), "/1");
}

// Eleven eighteens: the newest ten give 20 nine differentials of 10; the oldest gives its front
// (the 21st) and its back of -4 is no longer taken. Ten 10s give 9.6; with the -4 it would be 8.
TEST_F(HandicapTest, NineCollectionStopsAfter21TakingAFrontBeforeItsBack) {
    AddEighteen("Alpha", DateOf(0), NineOfTotal(46), NineOfTotal(32));
    for (int k = 1; k <= 10; ++k) {
        AddEighteen("Alpha", DateOf(k), NineOfTotal(46), NineOfTotal(46));
    }
    EXPECT_EQ(Nines(), "/10");
}

// A handicap takes a round only when it is dated after oldestDate (up to newestDate included);
// the statistics take the round on oldestDate too.
TEST_F(HandicapTest, ARoundOnTheOldestDateCountsInTheStatisticsButInNoHandicap) {
    AddEighteenOfTotal("Alpha", "20-01-01", 80);
    for (int k = 0; k < 3; ++k) {
        AddEighteenOfTotal("Alpha", DateOf(k), 80);
    }
    AddEighteenOfTotal("Alpha", "29-12-31", 80);
    AddEighteenOfTotal("Alpha", "30-01-01", 80);
    RoundStatistics stats;
    ComputeRoundStatistics(stats);
    EXPECT_EQ(stats.playedCount[3], 5);
    EXPECT_EQ(Eighteens(), "NA/NA");  // four in the handicap window
    EXPECT_EQ(Nines(), "/0");         // eight nines; the backs are at par

    ProgramDefaults.oldestDate = "19-12-31";
    EXPECT_EQ(Eighteens(), "8/8");
}

// Two golfers' rounds held apart from the program-wide round table, each on any course, with
// the program's selection elsewhere. Ann: five eighteens of 80 on Alpha (8 over par, fronts
// 8 over and backs at par). Bob: four eighteens of 70 on Beta, too few for an eighteen-hole
// handicap; of his eight nines the lowest three are 2 under par.
TEST_F(HandicapTest, EachGolfersRoundsGiveTheirOwnHandicapsOnTheCourseOfTheInput) {
    AddCourse("Beta");
    RoundTableType ann = EmptyRounds();
    RoundTableType bob = EmptyRounds();
    for (int k = 0; k < 5; ++k) {
        AddEighteenOfTotal("Alpha", DateOf(k), 80, ann);
    }
    for (int k = 0; k < 4; ++k) {
        AddEighteenOfTotal("Beta", DateOf(k), 70, bob);
    }
    const StatisticsOptions window{"B", "20-01-01", "29-12-31"};
    const struct {
        const char* golfer;
        const RoundTableType& rounds;
        int16_t courseSlot;
        Handicap all;
        Handicap selected;
        Handicap nines;
        const char* text;
        const char* nineText;
    } cases[] = {
        {"Ann", ann, 1, 8, 8, 0, "8/8", "/0"},
        {"Ann", ann, 2, 8, std::nullopt, 0, "8/NA", "/0"},
        {"Bob", bob, 2, std::nullopt, std::nullopt, -2, "NA/NA", "/-2"},
        {"Bob", bob, 1, std::nullopt, std::nullopt, -2, "NA/NA", "/-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.golfer << " on course " << c.courseSlot);
        const StatisticsInput input =
            ChooseCourse(StatisticsInput{c.rounds, CourseTable, "", 0, window}, c.courseSlot);
        EXPECT_EQ(EighteenHoleHandicap(input, HandicapCourses::All), c.all);
        EXPECT_EQ(EighteenHoleHandicap(input, HandicapCourses::Selected), c.selected);
        EXPECT_EQ(NineHoleHandicap(input), c.nines);
        EXPECT_EQ(HandicapText(input), c.text);
        EXPECT_EQ(NineHandicapText(input), c.nineText);
    }
    EXPECT_EQ(RoundCount(), 0);
    EXPECT_EQ(CurrentSelection.courseSlot, 1);
    EXPECT_EQ(Eighteens(), "NA/NA");  // the program-wide table has no rounds
}

TEST(SortAscendingTest, SortsElementsOneToNInPlace) {
    const struct {
        std::vector<float> in;
        std::vector<float> out;
    } cases[] = {{{}, {}},
                 {{3.0F}, {3.0F}},
                 {{2.0F, 1.0F}, {1.0F, 2.0F}},
                 {{5.0F, -1.5F, 3.0F, 3.0F, 0.0F}, {-1.5F, 0.0F, 3.0F, 3.0F, 5.0F}},
                 {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.size());
        DifferentialList list{};
        list.fill(-99.0F);
        for (size_t i = 0; i < c.in.size(); ++i) {
            list[i + 1] = c.in[i];
        }
        SortAscending(list, static_cast<int16_t>(c.in.size()));
        EXPECT_EQ(list[0], -99.0F);
        EXPECT_EQ(list[c.in.size() + 1], -99.0F);
        EXPECT_EQ(std::vector<float>(list.begin() + 1, list.begin() + 1 + std::ssize(c.out)),
                  c.out);
    }
}

// A round file the DOS program wrote holds the rounds of 2024 before those of 1998 (text order
// of the dates). Loaded, the 2024 rounds are the newest: the newest 21 are the twenty-one 80s
// (differential 8 each, x 0.96 = 7.68, gives 8). Were the five 72s of 1998 taken as the newest,
// the lowest ten would be five 0s and five 8s: 4 x 0.96 gives 4.
class HandicapAcross2000Test : public HeadlessTest {};

TEST_F(HandicapAcross2000Test, TheRoundsOfThisCenturyAreTheNewestOfACarriedOverFile) {
    ResetStatsData();
    ProgramDefaults.oldestDate = "80-01-01";  // the DOS window, as a carried-over default.dft
    ProgramDefaults.newestDate = "99-12-31";
    SelectCourse(AddCourse("Alpha"));
    for (int k = 1; k <= 21; ++k) {
        AddEighteenOfTotal("Alpha", DateOf(k), 80);
    }
    for (int k = 1; k <= 5; ++k) {
        AddEighteenOfTotal("Alpha", "98-06-0" + std::to_string(k), 72);
    }
    CurrentSelection.golferFile = "ANN     .GLF";
    WriteRoundFile();  // in the table's order, as the DOS program had it
    LoadRoundFile(CurrentSelection.golferFile);
    EXPECT_EQ(RoundTable[1].date, "98-06-01");
    std::string text;
    HandicapText(text);
    EXPECT_EQ(text, "8/8");
}

}  // namespace
}  // namespace tlh::testing
