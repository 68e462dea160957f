// The all-courses summary: each course's figures weighted by its share of fronts, backs and
// eighteens, over any golfer's rounds, the selection left alone.
#include "stats/summary.h"

#include <vector>

#include "stats/roundstats.h"
#include "tests/stats/stats_fixture.h"
#include "tests/stats/summary_fixture.h"
#include "ui/numform.h"

namespace tlh::testing {
namespace {

class CourseSummaryTest : public StatsTest {
protected:
    CourseSummaryTest() {
        AddCourse("Alpha");
        AddCourse("Beta", 0.0F, kBetaFront, kBetaBack);
        SelectCourse(2);
    }

    static CourseSummaryTableType Summary() { return CourseSummary(MakeSelectionInput()); }
};

TEST_F(CourseSummaryTest, OneCourseGivesItsOwnFiguresAndTheSelectionStays) {
    AddThreeAlphaEighteens();
    const CourseSummaryTableType t = Summary();
    EXPECT_EQ(t[1], (std::array<float, 4>{0.0F, 6.0F, 4.0F, 10.0F}));
    // Only hole 1 and hole 10 (par 4s) are off par: par 4s 96 + 30 + 24 = 150 over 30 holes.
    EXPECT_EQ(t[2], (std::array<float, 4>{0.0F, 3.0F, 5.0F, 5.0F}));
    EXPECT_EQ(t[3], (std::array<float, 4>{0.0F, 4.0F / 3.0F, 4.0F / 3.0F, 8.0F / 3.0F}));
    EXPECT_EQ(CurrentSelection.courseSlot, 2);
    EXPECT_EQ(CurrentSelection.courseName, Padded("Beta"));
}

// Three eighteens on Alpha and one on Beta (39 + 40 = 79 against 35, 36, 71): every column is
// weighted 0.75 and 0.25.
TEST_F(CourseSummaryTest, TwoCoursesOfThreeAndOneEighteensWeighThreeToOne) {
    AddThreeAlphaEighteens();
    AddEighteen("Beta", DateOf(3), kBetaFront39, kBetaBack40);
    const CourseSummaryTableType t = Summary();
    EXPECT_EQ(t[1][1], 0.75F * 6.0F + 0.25F * 4.0F);
    EXPECT_EQ(t[1][2], 0.75F * 4.0F + 0.25F * 4.0F);
    EXPECT_EQ(t[1][3], 0.75F * 10.0F + 0.25F * 8.0F);
    // The par-type averages are those of every such hole played: Alpha's 12 par 3s in 36
    // strokes, 30 par 4s in 150 and 12 par 5s in 60; Beta's 3 par 3s in 10, 13 par 4s in 58
    // and 2 par 5s in 11.
    EXPECT_FLOAT_EQ(t[2][1], 46.0F / 15.0F);
    EXPECT_FLOAT_EQ(t[2][2], 208.0F / 43.0F);
    EXPECT_FLOAT_EQ(t[2][3], 71.0F / 14.0F);
    // Beta's single eighteen deviates by 0.
    EXPECT_FLOAT_EQ(t[3][1], 1.0F);
    EXPECT_FLOAT_EQ(t[3][2], 1.0F);
    EXPECT_FLOAT_EQ(t[3][3], 2.0F);
}

TEST_F(CourseSummaryTest, ACourseWithEveryRoundOutsideTheWindowHasNoData) {
    AddEighteen("Beta", "10-05-01", kBetaFront39, kBetaBack40);
    AddThreeAlphaEighteens();
    const CourseSummaryTableType t = Summary();
    EXPECT_EQ(t[1], (std::array<float, 4>{0.0F, 6.0F, 4.0F, 10.0F}));
    EXPECT_EQ(t[2], (std::array<float, 4>{0.0F, 3.0F, 5.0F, 5.0F}));
}

TEST_F(CourseSummaryTest, NoRoundsGiveAllZeros) {
    EXPECT_EQ(Summary(), CourseSummaryTableType{});
}

// Back nines only: Alpha 40 and 38 (average 39, 3 over, deviation 1), Beta 40 (4 over). Backs
// weigh 2/3 and 1/3; fronts and eighteens stay 0. Par 3s are 3 on both courses and par 5s 5,
// so their averages stay 3 and 5 (not the sums 6 and 10).
TEST_F(CourseSummaryTest, BackNinesOnlyAreWeightedByTheBacksOfEachCourse) {
    AddNine("Alpha", DateOf(0), "B", NineOfTotal(40));
    AddNine("Alpha", DateOf(1), "B", NineOfTotal(38));
    AddNine("Beta", DateOf(2), "B", kBetaBack40);
    const CourseSummaryTableType t = Summary();
    const float twoThirds = 2.0F / 3.0F;
    const float oneThird = 1.0F / 3.0F;
    EXPECT_EQ(t[1][1], 0.0F);
    EXPECT_FLOAT_EQ(t[1][2], twoThirds * 3.0F + oneThird * 4.0F);
    EXPECT_EQ(t[1][3], 0.0F);
    EXPECT_EQ(t[3][1], 0.0F);
    EXPECT_FLOAT_EQ(t[3][2], twoThirds);
    EXPECT_EQ(t[3][3], 0.0F);
    EXPECT_FLOAT_EQ(t[2][1], 3.0F);
    // Alpha's back par 4s: 46 strokes over 10; Beta's: 32 over 7.
    EXPECT_FLOAT_EQ(t[2][2], 78.0F / 17.0F);
    EXPECT_FLOAT_EQ(t[2][3], 5.0F);
}

// Alpha one eighteen (front 42, back 38), Beta two fronts of 39 and 41 (average 40, 5 over its
// 35, deviation 1) and no eighteen. Beta's fronts still count in the fronts' deviation, and
// Beta takes no share of the backs or the eighteens.
TEST_F(CourseSummaryTest, NinesOfACourseWithoutEighteensStillCountForTheirColumns) {
    AddEighteen("Alpha", DateOf(0), NineOfTotal(42), NineOfTotal(38));
    AddNine("Beta", DateOf(1), "F", kBetaFront39);
    AddNine("Beta", DateOf(2), "F", {5, 4, 3, 6, 4, 4, 5, 5, 5});
    const CourseSummaryTableType t = Summary();
    EXPECT_FLOAT_EQ(t[1][1], 1.0F / 3.0F * 6.0F + 2.0F / 3.0F * 5.0F);
    EXPECT_EQ(t[1][2], 2.0F);
    EXPECT_EQ(t[1][3], 8.0F);
    EXPECT_FLOAT_EQ(t[3][1], 2.0F / 3.0F);
    EXPECT_EQ(t[3][2], 0.0F);
    EXPECT_EQ(t[3][3], 0.0F);
}

// Alpha one eighteen (back 38, 2 over), Beta one back nine of 40 (4 over) and no front: each
// has half of the backs.
TEST_F(CourseSummaryTest, BacksOfACourseWithoutFrontsStillCountForTheBacks) {
    AddEighteen("Alpha", DateOf(0), NineOfTotal(42), NineOfTotal(38));
    AddNine("Beta", DateOf(1), "B", kBetaBack40);
    const CourseSummaryTableType t = Summary();
    EXPECT_EQ(t[1][1], 6.0F);
    EXPECT_EQ(t[1][2], 0.5F * 2.0F + 0.5F * 4.0F);
    EXPECT_EQ(t[1][3], 8.0F);
}

// A course without a par 5 (a par-3 course) leaves the par-5 average to the other courses
// instead of pulling it towards 0.
TEST_F(CourseSummaryTest, ACourseWithoutAParTypeLeavesThatAverageToTheOthers) {
    const Nine threes = {3, 3, 3, 3, 3, 3, 3, 3, 3};
    AddCourse("Gamma", 0.0F, threes, threes);
    AddThreeAlphaEighteens();
    AddEighteen("Gamma", DateOf(3), {4, 4, 4, 4, 4, 4, 4, 4, 4}, threes);
    const CourseSummaryTableType t = Summary();
    EXPECT_FLOAT_EQ(t[2][3], 5.0F);
    EXPECT_FLOAT_EQ(t[2][2], 5.0F);
    // Par 3s: Alpha's 12 in 36 strokes and Gamma's 18 in 63.
    EXPECT_FLOAT_EQ(t[2][1], 99.0F / 30.0F);
}

// Ten fronts and one back on Delta, whose par 5s (two) are all on the back nine, and ten
// eighteens on Alpha. The par 5s played: Delta's back gives 2 of 7 strokes, Alpha's eighteens
// 40 of 5: 214 strokes over 42 holes, 5.1. Weighting Delta by the eleven nines played there
// would give it eleven shares of thirty-one, 5.7.
TEST_F(CourseSummaryTest, TheParTypeAveragesAreThoseOfEveryHoleOfThatParPlayed) {
    AddCourse("Delta", 0.0F, {4, 3, 4, 4, 4, 3, 4, 4, 4}, kNinePars);
    for (int k = 0; k < 10; ++k) {
        AddNine("Delta", DateOf(k), "F", {4, 3, 4, 4, 4, 3, 4, 4, 4});
        AddEighteen("Alpha", DateOf(k), kNinePars, kNinePars);
    }
    AddNine("Delta", DateOf(10), "B", {4, 3, 7, 4, 4, 3, 7, 4, 4});
    const CourseSummaryTableType t = Summary();
    EXPECT_FLOAT_EQ(t[2][3], 214.0F / 42.0F);
    EXPECT_EQ(FormatNumber("###.#", static_cast<double>(t[2][3])), "  5.1");
    EXPECT_FLOAT_EQ(t[2][1], 3.0F);
    EXPECT_FLOAT_EQ(t[2][2], 4.0F);
}

TEST_F(CourseSummaryTest, ResetClearsTheProgramWideTable) {
    AddThreeAlphaEighteens();
    CourseSummaryTable = Summary();
    EXPECT_EQ(CourseSummaryTable[1][3], 10.0F);
    ResetCourseSummaryTable();
    EXPECT_EQ(CourseSummaryTable, CourseSummaryTableType{});
}

// Two golfers' rounds held apart from the program-wide round table, which stays empty, with
// the selection on Beta: Ann's three Alpha eighteens give her Alpha figures, Bob's single Beta
// eighteen his Beta figures (39 + 40 against 35, 36, 71), whatever course is selected.
TEST_F(CourseSummaryTest, EachGolfersRoundsGiveTheirOwnSummaryAndTheSelectionStays) {
    RoundTableType ann = EmptyRounds();
    RoundTableType bob = EmptyRounds();
    AddThreeAlphaEighteens(ann);
    AddEighteen("Beta", DateOf(3), kBetaFront39, kBetaBack40, bob);
    const StatisticsOptions window{"B", "20-01-01", "29-12-31"};
    const struct {
        const char* golfer;
        const RoundTableType& rounds;
        std::array<float, 4> plusMinus;
        std::array<float, 4> deviation;
    } cases[] = {
        {"Ann", ann, {0.0F, 6.0F, 4.0F, 10.0F}, {0.0F, 4.0F / 3.0F, 4.0F / 3.0F, 8.0F / 3.0F}},
        {"Bob", bob, {0.0F, 4.0F, 4.0F, 8.0F}, {0.0F, 0.0F, 0.0F, 0.0F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golfer);
        const CourseSummaryTableType t =
            CourseSummary(StatisticsInput{c.rounds, CourseTable, "", 0, window});
        EXPECT_EQ(t[1], c.plusMinus);
        EXPECT_EQ(t[3], c.deviation);
    }
    EXPECT_EQ(RoundCount(), 0);
    EXPECT_EQ(CurrentSelection.courseSlot, 2);
    EXPECT_EQ(CurrentSelection.courseName, Padded("Beta"));
}

// The progress is told each course with rounds in the window, in course-table order: Alpha's
// three eighteens, not Gamma's round of 2010, then Beta's eighteen.
TEST_F(CourseSummaryTest, ProgressIsToldEachCourseWithRoundsInTheWindow) {
    AddCourse("Gamma");
    AddEighteenOfTotal("Gamma", "10-05-01", 80);
    AddThreeAlphaEighteens();
    AddEighteen("Beta", DateOf(3), kBetaFront39, kBetaBack40);
    std::vector<float> averages;
    CourseSummary(MakeSelectionInput(), [&averages](const RoundStatistics& stats) {
        averages.push_back(stats.averageScore[3]);
    });
    EXPECT_EQ(averages, (std::vector<float>{82.0F, 79.0F}));
}

}  // namespace
}  // namespace tlh::testing
