// The all-courses summary under the name the screens call it by: the window with each
// course's figures and then the table, closed by any key or click, and the silent mode.
#include "statscreens/summary_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/services.h"
#include "tests/stats/summary_fixture.h"
#include "tests/statscreens/statscreens_fixture.h"
#include "ui/state.h"

namespace tlh::testing {
namespace {

// Alpha with three eighteens and Beta with one, Alpha selected, the golfer ANN LEE.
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
    // Beta's averages are written over Alpha's as progress, then the table over both: the par
    // 4s are the 43 played, 208 strokes.
    EXPECT_EQ(ScreenText(12, 14),
              "    ║AVERAGE DEVIATION: Front Nine:  1.0   Back Nine:  1.0   Eighteen:   2.0║   \n"
              "    ║ AVERAGES + - PAR: Front Nine:  5.5   Back Nine:  4.0   Eighteen:   9.5║   \n"
              "    ║    HOLES AVERAGE:    Par 3's:  3.1     Par 4's:  4.8    Par 5's:   5.1║   ");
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

// Any mode but 0 clears the caller's table, fills it from the program-wide tables and shows
// nothing.
TEST_F(CourseSummaryWindowTest, AnyOtherModeOnlyFillsTheTable) {
    const std::string before = ScreenText(1, 25);
    CourseSummaryTableType table{};
    table[0][0] = 99.0F;
    CourseSummary(1, table);
    EXPECT_EQ(table[0][0], 0.0F);
    EXPECT_EQ(table[1][1], 5.5F);
    EXPECT_EQ(ScreenText(1, 25), before);
    EXPECT_EQ(CurrentSelection.courseSlot, 1);
}

}  // namespace
}  // namespace tlh::testing
