// The all-courses summary: each course's figures weighted by its share of fronts, backs and
// eighteens, the selection given back, and the summary window.
#include "stats/summary.h"

#include "platform/services.h"
#include "stats/roundstats.h"
#include "tests/stats/stats_fixture.h"
#include "tests/testing/headless_fixture.h"
#include "ui/state.h"

namespace tlh::testing {
namespace {

// Beta: par 35 + 36 = 71, par 3s on holes 3, 8 and 14, par 5s on 4 and 13.
constexpr Nine kBetaFront = {4, 4, 3, 5, 4, 4, 4, 3, 4};
constexpr Nine kBetaBack = {4, 4, 4, 5, 3, 4, 4, 4, 4};
// A Beta front of 39 and back of 40: par 3s 3 4 | 3, par 5s 6 | 5, the 13 par 4s 58 strokes.
constexpr Nine kBetaFront39 = {5, 4, 3, 6, 4, 4, 5, 4, 4};
constexpr Nine kBetaBack40 = {4, 5, 4, 5, 3, 4, 5, 4, 6};

class CourseSummaryTest : public StatsTest {
protected:
    CourseSummaryTest() {
        AddCourse("Alpha");
        AddCourse("Beta", 0.0F, kBetaFront, kBetaBack);
        SelectCourse(2);
    }

    static CourseSummaryTableType Summary() {
        CourseSummaryTableType table{};
        table[1][1] = 99.0F;  // the table is cleared first
        CourseSummary(1, table);
        return table;
    }
};

// Alpha, three eighteens: fronts 42 40 44, backs 42 38 40. Averages 42, 40, 82 against par 36,
// 36, 72; deviations 4/3, 4/3, 8/3.
void AddThreeAlphaEighteens() {
    AddEighteen("Alpha", DateOf(0), NineOfTotal(42), NineOfTotal(42));
    AddEighteen("Alpha", DateOf(1), NineOfTotal(40), NineOfTotal(38));
    AddEighteen("Alpha", DateOf(2), NineOfTotal(44), NineOfTotal(40));
}

TEST_F(CourseSummaryTest, OneCourseGivesItsOwnFiguresAndTheSelectionComesBack) {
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
    // Beta: par 3s 10 / 3, par 4s 58 / 13, par 5s 11 / 2.
    EXPECT_FLOAT_EQ(t[2][1], 0.75F * 3.0F + 0.25F * (10.0F / 3.0F));
    EXPECT_FLOAT_EQ(t[2][2], 0.75F * 5.0F + 0.25F * (58.0F / 13.0F));
    EXPECT_FLOAT_EQ(t[2][3], 0.75F * 5.0F + 0.25F * 5.5F);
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
// weigh 2/3 and 1/3; fronts and eighteens stay 0. The par-type averages take the same shares:
// par 3s are 3 on both courses and par 5s 5, so they stay 3 and 5 (not the sums 6 and 10).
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
    EXPECT_FLOAT_EQ(t[2][2], twoThirds * 4.6F + oneThird * (32.0F / 7.0F));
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
    // Par 3s: Alpha's 3.0 and Gamma's 63 / 18 = 3.5, by nines played, 6 to 2.
    EXPECT_FLOAT_EQ(t[2][1], 0.75F * 3.0F + 0.25F * 3.5F);
}

TEST_F(CourseSummaryTest, ResetClearsTheProgramWideTable) {
    AddThreeAlphaEighteens();
    CourseSummary(1, CourseSummaryTable);
    EXPECT_EQ(CourseSummaryTable[1][3], 10.0F);
    ResetCourseSummaryTable();
    EXPECT_EQ(CourseSummaryTable, CourseSummaryTableType{});
}

// The window on a headless machine; the data store as in the tests above.
class CourseSummaryWindowTest : public StatsScreenTest {
protected:
    CourseSummaryWindowTest() {
        CurrentSelection.golferName = Padded("Ann Lee");
        AddCourse("Alpha");
        AddCourse("Beta", 0.0F, kBetaFront, kBetaBack);
        SelectCourse(1);
        AddThreeAlphaEighteens();
        AddEighteen("Beta", DateOf(3), kBetaFront39, kBetaBack40);
    }
};

// With no key to come, the summary waits with its window open: the title, the table over the
// last course's figures and the "+ - PAR" label over "ROUNDS AVERAGE".
TEST_F(CourseSummaryWindowTest, ShowsTheTableUntilAKeyIsPressed) {
    CourseSummaryTableType table{};
    EXPECT_THROW(CourseSummary(0, table), HeadlessInputExhausted);
    EXPECT_NE(ScreenAt(10, 5, 73).find("╡Summary including all courses for: ANN LEE╞"),
              std::string::npos);
    EXPECT_NE(ScreenAt(16, 5, 73).find("╡Press ESC key to Exit╞"), std::string::npos);
    // Beta's averages are written over Alpha's as progress, then the table over both.
    EXPECT_EQ(ScreenText(12, 14),
              "    ║AVERAGE DEVIATION: Front Nine:  1.0   Back Nine:  1.0   Eighteen:   2.0║   \n"
              "    ║ AVERAGES + - PAR: Front Nine:  5.5   Back Nine:  4.0   Eighteen:   9.5║   \n"
              "    ║    HOLES AVERAGE:    Par 3's:  3.1     Par 4's:  4.9    Par 5's:   5.1║   ");
    EXPECT_EQ(CurrentSelection.courseSlot, 1);
}

TEST_F(CourseSummaryWindowTest, AnyKeyClosesTheWindow) {
    const std::string before = ScreenText(1, 25);
    console.Type("x");
    CourseSummaryTableType table{};
    CourseSummary(0, table);
    EXPECT_EQ(ScreenText(1, 25), before);
    EXPECT_EQ(table[1][1], 5.5F);
    EXPECT_EQ(console.ScriptLeft(), 0U);
}

TEST_F(CourseSummaryWindowTest, EitherMouseButtonClosesTheWindowToo) {
    ASSERT_NE(MouseButtons, 0);
    const std::string before = ScreenText(1, 25);
    for (const bool left : {true, false}) {
        if (left) {
            console.LeftClick(3, 3);
        } else {
            console.RightClick(3, 3);
        }
        CourseSummaryTableType table{};
        CourseSummary(0, table);
        EXPECT_EQ(ScreenText(1, 25), before) << (left ? "left" : "right");
        EXPECT_EQ(console.ScriptLeft(), 0U) << (left ? "left" : "right");
    }
}

}  // namespace
}  // namespace tlh::testing
