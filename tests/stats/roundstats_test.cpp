// The round statistics engine on small hand-built rounds, figures worked out by hand, and the
// check the Rounds and Print menus make before they open a statistics screen.
#include "stats/roundstats.h"

#include <string>

#include "tests/stats/stats_fixture.h"

namespace tlh::testing {
namespace {

class RoundStatisticsTest : public StatsTest {
protected:
    RoundStatisticsTest() { SelectCourse(AddCourse("Alpha")); }

    RoundStatistics Compute() {
        RoundStatistics stats;
        ComputeRoundStatistics(stats);
        return stats;
    }
};

void ExpectNothingCounted(const RoundStatistics& stats) {
    for (size_t h = 1; h <= 18; ++h) {
        EXPECT_EQ(stats.bestHole[h], 999) << "hole " << h;
    }
    RoundStatistics zero;
    zero.bestHole = stats.bestHole;
    for (size_t k = 19; k <= 21; ++k) {
        zero.bestHole[k] = 0;
    }
    EXPECT_EQ(stats.bestHole, zero.bestHole);
    EXPECT_EQ(stats.targetPercent, zero.targetPercent);
    EXPECT_EQ(stats.averageScore, zero.averageScore);
    EXPECT_EQ(stats.parTypeAverage, zero.parTypeAverage);
    EXPECT_EQ(stats.playedCount, zero.playedCount);
    EXPECT_EQ(stats.holeAverage, zero.holeAverage);
    EXPECT_EQ(stats.averageDeviation, zero.averageDeviation);
    EXPECT_EQ(stats.scoreTypePercent, zero.scoreTypePercent);
}

// Pars 4 3 5 4 4 3 5 4 4 on both nines; "B" makes the targets 5 4 6 5 5 4 6 5 5 (45 a nine).
//   eighteen   front 5 3 6 4 5 4 5 4 6 = 42   back 4 4 7 5 4 3 6 5 4 = 42   total 84
//   front nine       4 4 5 5 6 3 6 4 4 = 41
//   back nine                                  6 3 5 4 8 3 5 4 5 = 43
// So 2 fronts, 2 backs, 1 eighteen.
TEST_F(RoundStatisticsTest, EighteenFrontAndBackNineGiveEveryFigure) {
    AddEighteen("Alpha", "24-05-01", {5, 3, 6, 4, 5, 4, 5, 4, 6}, {4, 4, 7, 5, 4, 3, 6, 5, 4});
    AddNine("Alpha", "24-06-01", "F", {4, 4, 5, 5, 6, 3, 6, 4, 4});
    AddNine("Alpha", "24-07-01", "B", {6, 3, 5, 4, 8, 3, 5, 4, 5});
    const RoundStatistics s = Compute();

    // Lowest per hole; 19 = 4+3+5+4+5+3+5+4+4, 20 = 4+3+5+4+4+3+5+4+4.
    EXPECT_EQ(s.bestHole, (std::array<int16_t, 22>{0, 4, 3, 5, 4, 5, 3, 5, 4,  4,  4,
                                                   3, 5, 4, 4, 3, 5, 4, 4, 37, 36, 73}));
    // Two scores a hole; the halves go to the even neighbour: 4.5 -> 4, 3.5 -> 4, 5.5 -> 6.
    EXPECT_EQ(s.holeAverage,
              (std::array<int16_t, 19>{0, 4, 4, 6, 4, 6, 4, 6, 4, 5, 5, 4, 6, 4, 6, 3, 6, 4, 4}));
    // Hole 5 (5, 6 against 5), hole 9 (6, 4), 10 (4, 6), 12 (7, 5), 14 (4, 8) are one of two;
    // every nine and the eighteen is at or under its total target.
    EXPECT_EQ(s.targetPercent,
              (std::array<int16_t, 22>{0,   100, 100, 100, 100, 50,  100, 100, 100, 50,  50,
                                       100, 50,  100, 50,  100, 100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(s.playedCount, (std::array<int16_t, 4>{0, 2, 2, 1}));
    EXPECT_EQ(s.averageScore, (std::array<float, 4>{0.0F, 41.5F, 42.5F, 84.0F}));
    // |42 - 41.5| + |41 - 41.5| = 1 over 2 fronts; the same for backs; one eighteen: 0.
    EXPECT_EQ(s.averageDeviation, (std::array<float, 4>{0.0F, 0.5F, 0.5F, 0.0F}));
    // Par 3s: 3 4 4 3 + 4 3 + 3 3 = 27 over 8; par 5s: 6 5 7 6 + 5 6 + 5 5 = 45 over 8;
    // par 4s: the other 168 - 27 - 45 = 96 strokes over 20 holes.
    EXPECT_EQ(s.parTypeAverage, (std::array<float, 4>{0.0F, 3.375F, 4.8F, 5.625F}));
    // Of 36 holes: 19 pars (52.8), 12 bogeys (33.3), 4 doubles (11.1), and the 8 on a par 4
    // has no type, so the shares add up to 97.
    EXPECT_EQ(s.scoreTypePercent, (std::array<int16_t, 7>{0, 0, 0, 53, 33, 11, 0}));
}

TEST_F(RoundStatisticsTest, NoIncludedRoundLeavesBestAt999AndEverythingElseZero) {
    ExpectNothingCounted(Compute());  // an empty round table

    AddCourse("Beta");
    AddEighteenOfTotal("Beta", "24-05-01", 80);      // another course
    AddEighteenOfTotal("Alpha", "19-12-31", 80);     // before the window
    AddEighteenOfTotal("Alpha", "30-01-01", 80);     // after it
    AddEighteenOfTotal("Alpha  x", "24-05-01", 80);  // a name that only starts alike
    ExpectNothingCounted(Compute());
}

TEST_F(RoundStatisticsTest, ReadsTheRecordAfreshAndIgnoresAnyOldFigures) {
    AddEighteenOfTotal("Alpha", "24-05-01", 80);
    RoundStatistics stats;
    stats.averageDeviation[1] = 7.0F;
    stats.bestHole[19] = 500;
    ComputeRoundStatistics(stats);
    EXPECT_EQ(stats.averageDeviation[1], 0.0F);
    EXPECT_EQ(stats.bestHole[19], 44);  // 12 on hole 1, then par
}

TEST_F(RoundStatisticsTest, BackNinesOnlyLeaveTheFrontFiguresEmpty) {
    AddNine("Alpha", "24-05-01", "B", {5, 4, 6, 5, 5, 4, 6, 5, 5});  // 45
    AddNine("Alpha", "24-06-01", "B", {4, 3, 5, 4, 4, 3, 5, 4, 4});  // 36
    const RoundStatistics s = Compute();
    EXPECT_EQ(s.playedCount, (std::array<int16_t, 4>{0, 0, 2, 0}));
    for (size_t h = 1; h <= 9; ++h) {
        EXPECT_EQ(s.bestHole[h], 999) << "hole " << h;
        EXPECT_EQ(s.targetPercent[h], 0) << "hole " << h;
        EXPECT_EQ(s.holeAverage[h], 0) << "hole " << h;
    }
    EXPECT_EQ(s.bestHole[19], 0);
    EXPECT_EQ(s.bestHole[20], 36);
    EXPECT_EQ(s.bestHole[21], 36);
    EXPECT_EQ(s.targetPercent[19], 0);
    EXPECT_EQ(s.targetPercent[20], 100);  // 45 and 36 against a target of 45
    EXPECT_EQ(s.targetPercent[21], 0);
    EXPECT_EQ(s.averageScore, (std::array<float, 4>{0.0F, 0.0F, 40.5F, 0.0F}));
    EXPECT_EQ(s.averageDeviation, (std::array<float, 4>{0.0F, 0.0F, 4.5F, 0.0F}));
}

TEST_F(RoundStatisticsTest, ANineMarkedNeitherFrontNorBackCountsAsAFront) {
    AddNine("Alpha", "24-05-01", "F", kNinePars);
    RoundTable[1].nine = " ";
    const RoundStatistics s = Compute();
    EXPECT_EQ(s.playedCount, (std::array<int16_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(s.averageScore[1], 36.0F);
}

TEST_F(RoundStatisticsTest, TheWindowIncludesBothItsFirstAndLastDay) {
    const struct {
        const char* date;
        int16_t counted;
    } cases[] = {
        {"19-12-31", 0}, {"20-01-01", 1}, {"24-06-15", 1}, {"29-12-31", 1}, {"30-01-01", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        RoundTable[1] = RoundRecord{};
        RoundTable[1].golfer = std::string(20, ' ');
        AddEighteenOfTotal("Alpha", c.date, 80);
        EXPECT_EQ(Compute().playedCount[3], c.counted);
    }
}

// The DOS window "80-01-01" to "99-12-31", carried over in a default.dft, admits the rounds of
// this century; a window across 2000 admits both sides of it and nothing past its ends.
TEST_F(RoundStatisticsTest, TheDateWindowRunsInTheCalendarAcross2000) {
    AddEighteenOfTotal("Alpha", "94-12-31", 100);
    AddEighteenOfTotal("Alpha", "99-12-31", 90);
    AddEighteenOfTotal("Alpha", "00-01-01", 80);
    AddEighteenOfTotal("Alpha", "24-05-01", 70);
    const struct {
        const char* oldest;
        const char* newest;
        float average;
    } cases[] = {{"80-01-01", "99-12-31", 85.0F},
                 {"95-01-01", "05-12-31", 85.0F},
                 {"00-01-01", "23-12-31", 90.0F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.oldest) + " .. " + c.newest);
        ProgramDefaults.oldestDate = c.oldest;
        ProgramDefaults.newestDate = c.newest;
        EXPECT_EQ(Compute().averageScore[3], c.average);
    }
}

// Hole 1 (par 4) scored 6, par + 2: at or under a double-bogey target only.
TEST_F(RoundStatisticsTest, TheCompareSettingMovesEveryTarget) {
    AddEighteen("Alpha", "24-05-01", {6, 4, 6, 5, 5, 4, 6, 5, 5}, kNinePars);  // front 46
    const struct {
        const char* compareTo;
        int16_t hole1;
        int16_t hole2;     // 4 on a par 3
        int16_t front;     // 46 against 36, 45 and 54
        int16_t back;      // par on every hole
        int16_t eighteen;  // 82 against 72, 90 and 108
    } cases[] = {
        {"P", 0, 0, 0, 100, 0}, {"B", 0, 100, 0, 100, 100}, {"D", 100, 100, 100, 100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compareTo);
        ProgramDefaults.compareTo = c.compareTo;
        const RoundStatistics s = Compute();
        EXPECT_EQ(s.targetPercent[1], c.hole1);
        EXPECT_EQ(s.targetPercent[2], c.hole2);
        EXPECT_EQ(s.targetPercent[19], c.front);
        EXPECT_EQ(s.targetPercent[20], c.back);
        EXPECT_EQ(s.targetPercent[21], c.eighteen);
    }
}

// Against par: front 3 3 5 4 4 3 5 4 9 = 40 is over its 36 on the total though eight of its
// holes are at or under; front 5 4 4 3 4 3 5 4 4 = 36 is at par with two holes over.
TEST_F(RoundStatisticsTest, NinesAreJudgedOnTheirTotalsAndHolesOneByOne) {
    ProgramDefaults.compareTo = "P";
    AddNine("Alpha", "24-05-01", "F", {3, 3, 5, 4, 4, 3, 5, 4, 9});
    AddNine("Alpha", "24-06-01", "F", {5, 4, 4, 3, 4, 3, 5, 4, 4});
    const RoundStatistics s = Compute();
    EXPECT_EQ(s.targetPercent[19], 50);
    EXPECT_EQ(s.targetPercent[1], 50);
    EXPECT_EQ(s.targetPercent[3], 100);
    EXPECT_EQ(s.targetPercent[9], 50);
}

// Percent at or under is rounded down from the exact quotient.
TEST_F(RoundStatisticsTest, TargetPercentsAreRoundedDown) {
    ProgramDefaults.compareTo = "P";
    AddNine("Alpha", "24-05-01", "F", kNinePars);
    AddNine("Alpha", "24-06-01", "F", kNinePars);
    AddNine("Alpha", "24-07-01", "F", {5, 4, 6, 5, 5, 4, 6, 5, 5});
    const RoundStatistics s = Compute();
    EXPECT_EQ(s.targetPercent[1], 66);   // 2 of 3
    EXPECT_EQ(s.targetPercent[19], 66);  // 2 of 3
}

// A 0 on hole 1 of a played nine: no part of the hole's average, but at or under target, a par
// type score of 0 and a best score of 0.
TEST_F(RoundStatisticsTest, AZeroInsideAPlayedNineIsABestScoreButNoAverageScore) {
    ProgramDefaults.compareTo = "P";
    AddNine("Alpha", "24-05-01", "F", {0, 3, 5, 4, 4, 3, 5, 4, 4});
    AddNine("Alpha", "24-06-01", "F", {5, 3, 5, 4, 4, 3, 5, 4, 4});
    const RoundStatistics s = Compute();
    EXPECT_EQ(s.bestHole[1], 0);
    EXPECT_EQ(s.bestHole[19], 32);  // 0 + 3 5 4 4 3 5 4 4
    EXPECT_EQ(s.holeAverage[1], 5);
    EXPECT_EQ(s.targetPercent[1], 50);
    // Par 4s: 0 4 4 4 4 and 5 4 4 4 4 over 10 holes.
    EXPECT_EQ(s.parTypeAverage[2], 3.7F);
}

// Hole averages are held as a single, then rounded half to even.
TEST_F(RoundStatisticsTest, HoleAveragesRoundHalfToEven) {
    const struct {
        int16_t first;
        int16_t second;
        int16_t average;
    } cases[] = {{4, 5, 4}, {5, 6, 6}, {3, 4, 4}, {6, 7, 6}, {2, 9, 6}, {5, 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << " and " << c.second);
        Reset();
        SelectCourse(AddCourse("Alpha"));
        Nine a = kNinePars;
        Nine b = kNinePars;
        a[0] = c.first;
        b[0] = c.second;
        AddNine("Alpha", "24-05-01", "F", a);
        AddNine("Alpha", "24-06-01", "F", b);
        EXPECT_EQ(Compute().holeAverage[1], c.average);
    }
}

// Eight fronts of 72 holes: 9 eagles is 12.5 percent and 27 birdies 37.5; a hole in one on a
// par 4 (three under) and a quadruple bogey are holes played of no type.
TEST_F(RoundStatisticsTest, ScoreTypeSharesRoundHalfToEvenOverAllHolesPlayed) {
    for (int r = 1; r <= 8; ++r) {
        const std::string date = "24-05-0" + std::to_string(r);
        // r 1: eagles on the par 5s, r 2..7 hold the birdies and two odd holes.
        Nine scores = kNinePars;
        if (r == 1) {
            scores = {2, 1, 3, 2, 2, 1, 3, 2, 2};  // nine eagles
        } else if (r <= 4) {
            scores = {3, 2, 4, 3, 3, 2, 4, 3, 3};  // nine birdies each: 27
        } else if (r == 5) {
            scores = {1, 3, 5, 8, 4, 3, 5, 4, 4};  // hole in one, quadruple bogey, 7 pars
        }
        AddNine("Alpha", date, "F", scores);
    }
    const RoundStatistics s = Compute();
    // Pars: 7 + 3 x 9 = 34 of 72 (47.2); no bogeys.
    EXPECT_EQ(s.scoreTypePercent, (std::array<int16_t, 7>{0, 12, 38, 47, 0, 0, 0}));
}

// Two eagles, a bogey, a double and a triple bogey in one eighteen: 1 of 18 is 5.6 -> 6.
TEST_F(RoundStatisticsTest, EachScoreTypeIsTheDifferenceFromPar) {
    AddEighteen("Alpha", "24-05-01", {5, 5, 8, 4, 4, 3, 5, 4, 4}, {4, 1, 3, 4, 4, 3, 5, 4, 4});
    const RoundStatistics s = Compute();
    // Hole 1 +1, hole 2 +2, hole 3 +3, hole 11 -2, hole 12 -2; 13 pars (72.2).
    EXPECT_EQ(s.scoreTypePercent, (std::array<int16_t, 7>{0, 11, 0, 72, 6, 6, 6}));
}

// Fronts of 40, 42 and 47 average 43; |-3| + |-1| + |4| = 8 over 3.
TEST_F(RoundStatisticsTest, DeviationsAreTheMeanDistanceFromTheAverage) {
    AddNine("Alpha", "24-05-01", "F", NineOfTotal(40));
    AddNine("Alpha", "24-06-01", "F", NineOfTotal(42));
    AddNine("Alpha", "24-07-01", "F", NineOfTotal(47));
    const RoundStatistics s = Compute();
    EXPECT_EQ(s.averageScore[1], 43.0F);
    EXPECT_EQ(s.averageDeviation[1], 8.0F / 3.0F);
}

// 99 eighteens at the table's limit: 1782 pars are 178200 percent points, and 99s on every
// hole sum to 98010 strokes on the par 4s; neither may wrap around in 16 bits.
TEST_F(RoundStatisticsTest, NinetyNineRoundsOfLargeScoresGiveExactFigures) {
    for (int k = 0; k < kMaxRounds; ++k) {
        AddEighteen("Alpha", DateOf(k), kNinePars, kNinePars);
    }
    EXPECT_EQ(Compute().scoreTypePercent[3], 100);
    for (size_t slot = 1; slot <= static_cast<size_t>(kMaxRounds); ++slot) {
        RoundTable[slot].scores.fill(99);
    }
    const RoundStatistics s = Compute();
    EXPECT_EQ(s.parTypeAverage, (std::array<float, 4>{0.0F, 99.0F, 99.0F, 99.0F}));
    EXPECT_EQ(s.averageScore, (std::array<float, 4>{0.0F, 891.0F, 891.0F, 1782.0F}));
    EXPECT_EQ(s.holeAverage[18], 99);
}

// The figures of tables that are not the program's, on a course that is not selected, under
// a compare setting and a window that are not the defaults; the program-wide tables, the
// selection and the defaults are empty or other, and stay as they are.
TEST_F(RoundStatisticsTest, TheInputAloneDecidesWhichRoundsAndTargetsCount) {
    AddCourse("Beta");
    AddEighteen("Alpha", "19-12-31", NineOfTotal(54), kNinePars);              // 90, hole 1 22
    AddEighteen("Alpha", "24-05-01", {6, 4, 6, 5, 5, 4, 6, 5, 5}, kNinePars);  // 82, hole 1 6
    AddEighteenOfTotal("Beta", "24-06-01", 80);                                // hole 1 12
    const CourseTableType courses = CourseTable;
    const RoundTableType rounds = RoundTable;
    Reset();
    const SelectionState selection = CurrentSelection;
    const ProgramSettings defaults = ProgramDefaults;

    const struct {
        int16_t courseSlot;
        StatisticsOptions options;
        int16_t eighteens;
        float average;
        int16_t hole1Percent;
    } cases[] = {
        {1, {"B", "20-01-01", "29-12-31"}, 1, 82.0F, 0},
        {1, {"D", "20-01-01", "29-12-31"}, 1, 82.0F, 100},
        {1, {"D", "19-12-31", "29-12-31"}, 2, 86.0F, 50},
        {2, {"P", "20-01-01", "29-12-31"}, 1, 80.0F, 0},
        {2, {"B", "24-06-02", "29-12-31"}, 0, 0.0F, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "course " << c.courseSlot << " " << c.options.compareTo
                                          << " from " << c.options.oldestDate);
        const StatisticsInput input =
            ChooseCourse(StatisticsInput{rounds, courses, "", 0, c.options}, c.courseSlot);
        EXPECT_EQ(input.courseName, courses[static_cast<size_t>(c.courseSlot)].name);
        const RoundStatistics s = ComputeRoundStatistics(input);
        EXPECT_EQ(s.playedCount[3], c.eighteens);
        EXPECT_EQ(s.averageScore[3], c.average);
        EXPECT_EQ(s.targetPercent[1], c.hole1Percent);
    }
    EXPECT_EQ(RoundCount(), 0);
    EXPECT_EQ(CourseCount(), 0);
    EXPECT_EQ(CurrentSelection.courseName, selection.courseName);
    EXPECT_EQ(CurrentSelection.courseSlot, selection.courseSlot);
    EXPECT_EQ(ProgramDefaults.compareTo, defaults.compareTo);
    EXPECT_EQ(ProgramDefaults.oldestDate, defaults.oldestDate);
}

TEST(CompareAllowanceTest, GivesZeroOneOrTwoStrokesOverPar) {
    EXPECT_EQ(CompareAllowance("P"), 0);
    EXPECT_EQ(CompareAllowance("B"), 1);
    EXPECT_EQ(CompareAllowance("D"), 2);
}

class CheckRoundsAvailableTest : public StatsTest {};

TEST_F(CheckRoundsAvailableTest, TellsNothingSelectedFromNoRoundsFromRounds) {
    SelectCourse(AddCourse("Alpha"));
    AddCourse("Beta");
    EXPECT_EQ(CheckRoundsAvailable(), 0);
    AddEighteenOfTotal("Beta", "24-05-01", 80);
    EXPECT_EQ(CheckRoundsAvailable(), 0);
    // Outside the date window still counts: only the golfer and the course matter.
    AddEighteenOfTotal("Alpha", "10-05-01", 80);
    EXPECT_EQ(CheckRoundsAvailable(), 4);

    CurrentSelection.courseName = std::string(20, ' ');
    EXPECT_EQ(CheckRoundsAvailable(), 1);
    SelectCourse(1);
    CurrentSelection.golferName = std::string(20, ' ');
    EXPECT_EQ(CheckRoundsAvailable(), 1);
}

// Every slot to 100 is looked at, even past the first free one.
TEST_F(CheckRoundsAvailableTest, LooksAtEverySlot) {
    SelectCourse(AddCourse("Alpha"));
    RoundTable[100].golfer = Padded("Ann");
    RoundTable[100].course = Padded("Alpha");
    EXPECT_EQ(CheckRoundsAvailable(), 4);
}

}  // namespace
}  // namespace tlh::testing
