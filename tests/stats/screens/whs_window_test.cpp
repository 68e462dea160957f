// The Handicap Index window on the headless console: the index and Course Handicap in its top
// frame, a line per differential with the used ones marked, the notes under them, and any key
// giving back the screen it covered.
#include "stats/screens/whs_window.h"

#include <gtest/gtest.h>

#include <string>

#include "data/strokeindex.h"
#include "tests/stats/screens/stats_screens_fixture.h"
#include "tests/stats/stats_fixture.h"
#include "ui/state.h"

namespace tlh::testing {
namespace {

// Pine Hill (rated 70.5 at slope 113, stroke index = hole number in Course.hcp) selected, and
// Oak Vale without a slope.
class HandicapIndexWindowTest : public StatsScreenTest {
protected:
    HandicapIndexWindowTest() {
        ProgramDefaults.oldestDate = "00-01-01";
        ProgramDefaults.newestDate = "99-12-31";
        SelectCourse(AddCourse("Pine Hill", 70.5F));
        CourseTable[1].slope = 113;
        AddCourse("Oak Vale", 71.0F);
        CourseStrokeIndex entry{Padded("Pine Hill"), {}};
        for (int16_t h = 1; h <= 18; ++h) {
            entry.strokeIndex[static_cast<size_t>(h)] = h;
        }
        data.Write(kStrokeIndexFile, StrokeIndexLine(entry));
    }
};

// Four eighteens of 80, 84, 79, 90 on Pine Hill: differentials 9.5, 13.5, 8.5, 19.5. Four give
// the lowest less 1.0: 7.5, a Course Handicap of 7.5 - 1.5 = 6. A nine waits, and a round on
// Oak Vale cannot count.
TEST_F(HandicapIndexWindowTest, ShowsTheIndexTheDifferentialsAndWhatDidNotCount) {
    AddEighteenOver("Pine Hill", "24-05-01", 12);
    AddEighteenOver("Oak Vale", "24-05-02", 3);
    AddEighteenOver("Pine Hill", "24-05-03", 7);
    AddEighteenOver("Pine Hill", "24-05-04", 18);
    AddNine("Pine Hill", "24-05-05", "F", NineOfTotal(40));
    AddEighteenOver("Pine Hill", "98-04-02", 8);  // the table holds the dates in text order
    EXPECT_THROW(ShowHandicapIndexWindow(), HeadlessInputExhausted);
    EXPECT_EQ(ScreenText(1, 8),
              "╔═══════════════════╡Handicap Index 7.5 ∙ Course Handicap 6╞═══════════════════╗\n"
              "║ Date      Course                Score   Diff  Notes                          ║\n"
              "║ 98-04-02  PINE HILL                80    9.5                                 ║\n"
              "║ 24-05-01  PINE HILL                84   13.5                                 ║\n"
              "║ 24-05-03  PINE HILL                79 *  8.5                                 ║\n"
              "║ 24-05-04  PINE HILL                90   19.5                                 ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║");
    EXPECT_EQ(ScreenAt(23, 1, 80),
              "║* used ∙ 1 round not counted: slope not 55-155 ∙ a nine waits for its pair    ║");
    EXPECT_NE(ScreenAt(24, 1, 80).find("╡Press Any Key to Continue╞"), std::string::npos);
    EXPECT_EQ(AttrAt(5, 3), 0x71);  // the used one in blue on the grey
    EXPECT_EQ(AttrAt(4, 3), 0x70);
}

TEST_F(HandicapIndexWindowTest, WithoutAnIndexItTellsTheHolesSoFar) {
    AddEighteenOver("Pine Hill", "24-05-01", 12);
    AddNine("Pine Hill", "24-05-05", "F", NineOfTotal(40));
    EXPECT_THROW(ShowHandicapIndexWindow(), HeadlessInputExhausted);
    EXPECT_NE(ScreenAt(1, 1, 80).find("╡Handicap Index NH (27 of 54 holes)╞"), std::string::npos);
}

TEST_F(HandicapIndexWindowTest, AnyKeyOrClickClosesItAndGivesBackTheScreen) {
    const std::string before = ScreenText(1, 25);
    console.Type("x");
    ShowHandicapIndexWindow();
    EXPECT_EQ(ScreenText(1, 25), before);
    console.RightClick(10, 10);
    ShowHandicapIndexWindow();
    EXPECT_EQ(ScreenText(1, 25), before);
    EXPECT_EQ(console.ScriptLeft(), 0U);
}

}  // namespace
}  // namespace tlh::testing
