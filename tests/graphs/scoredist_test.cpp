// The score distribution on the headless console: the table and graph of the selected course,
// holes without a type, all courses with Alt A, the course step of Alt N, the keys and clicks
// of its key hint, and the report mode that only computes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphs/dist.h"
#include "platform/keycodes.h"
#include "shell/menu_tables.h"
#include "tests/graphs/graphs_fixture.h"
#include "ui/numform.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

// Against the test pars 4 3 5 4 4 3 5 4 4: a double eagle, a par, a birdie, a bogey, a double
// bogey, two triple bogeys, an other and a par.
const Nine kEveryType = {1, 3, 4, 5, 6, 6, 8, 9, 4};

class ScoreDistributionTest : public GraphsTest {
protected:
    static void ShowScreen() {
        AllCoursesTypePercents percents{};
        ShowScoreDistribution(0, percents);
    }
    // Count and percentage of score type t (1..8), or of the total for t = 9.
    std::string Figures(int t) const { return ScreenAt(t <= 8 ? 11 + t : 21, 67, 10); }
    std::string Bar(int t) const { return ScreenAt(6 + t, 19, 34); }
    static std::string BarOf(int length) {
        std::string bar;
        for (int i = 0; i < length; ++i) {
            bar += "≡";
        }
        return bar + std::string(static_cast<size_t>(34 - length), ' ');
    }
};

TEST_F(ScoreDistributionTest, ShowsTheCountsPercentagesAndBarsOfTheSelectedCourse) {
    AddNine("Pine Hill", "24-01-01", "F", kEveryType);
    AddEighteenOfTotal("Oak Vale", "24-01-02", 72);
    RunToTheWait(ShowScreen);
    EXPECT_EQ(ScreenText(6, 22),
              "  ╔════════════╡Score Distribution Graph╞═══════════╗                           \n"
              "  ║Double Eagles │≡≡≡≡≡                             ║                           \n"
              "  ║       Eagles │≡                                 ║                           \n"
              "  ║      Birdies │≡≡≡≡≡                             ║══╡Score Distribution╞═══╗ \n"
              "  ║         Pars │≡≡≡≡≡≡≡≡                          ║     Type   Count Percent║ \n"
              "  ║       Bogies │≡≡≡≡≡                             ║ ────────── ───── ───────║ \n"
              "  ║Double Bogies │≡≡≡≡≡                             ║Double Eagles   1   11   ║ \n"
              "  ║Triple Bogies │≡≡≡≡≡≡≡≡                          ║       Eagles   0    0   ║ \n"
              "  ║       Others │≡≡≡≡≡                             ║      Birdies   1   11   ║ \n"
              "  ║─────────────────────────────────────────────────║         Pars   2   22   ║ \n"
              "  ║ Percentage   - 0 10 20 30 40 50 60 70 80 90 100 ║       Bogies   1   11   ║ \n"
              "  ╚═════════════════════════════════════════════════╝Double Bogies   1   11   ║ \n"
              "                                                    ║Triple Bogies   2   22   ║ \n"
              "                                                    ║       Others   1   11   ║ \n"
              "                                                    ║             ────  ───   ║ \n"
              "                                                    ║  Total Count   9  100   ║ \n"
              "                                                    ╚═════════════════════════╝ ");
    EXPECT_EQ(ScreenAt(1, 50, 17), "Keys: Alt A,N,R,G");
    EXPECT_EQ(ScreenAttrs(1, 50, 1), "7F");
    EXPECT_EQ(ScreenAttrs(12, 67, 1), "70");
}

// A hole four under par is counted in the total but in no type, so the percentages add up to
// less than 100; a nine-hole round gives only its nine holes.
TEST_F(ScoreDistributionTest, AHoleFourUnderParCountsInTheTotalOnly) {
    AddNine("Pine Hill", "24-01-01", "B", {4, 3, 1, 4, 4, 3, 5, 4, 4});  // 1 on the par-5 12th
    RunToTheWait(ShowScreen);
    EXPECT_EQ(Figures(4), "   8   89 ");
    EXPECT_EQ(Figures(1), "   0    0 ");
    EXPECT_EQ(Figures(9), "   9   89 ");
}

TEST_F(ScoreDistributionTest, AltAWithNoRoundsInTheWindowShowsZerosAndOneCharacterBars) {
    AddNine("Pine Hill", "19-12-31", "F", kEveryType);
    RunToTheWait(ShowScreen);
    EXPECT_EQ(Figures(4), std::string(10, ' '));  // nothing to show on entry
    EXPECT_EQ(Bar(4), std::string(34, ' '));

    ResetWindows();
    console.Alt('a');
    RunToTheWait(ShowScreen);
    for (int t = 1; t <= 9; ++t) {
        EXPECT_EQ(Figures(t), "   0    0 ") << t;
    }
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(Bar(t), BarOf(1)) << t;
    }
    EXPECT_EQ(ScreenAt(21, 17, 22), "All Courses Displayed.");
    EXPECT_EQ(CurrentSelection.courseSlot, 1);
}

TEST_F(ScoreDistributionTest, AltNStepsToTheNextCourseAndWrapsAfterTheLast) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    struct Case {
        int16_t from;
        int16_t to;
        const char* name;
        std::string pars;
        std::string parsBar;
    };
    const Case cases[] = {
        {2, 1, "PINE HILL", "   9  100 ", BarOf(34)},  // the last course wraps to the first
        {1, 2, "OAK VALE", "   0    0 ", BarOf(0)},    // a course without rounds: zeros
    };
    for (const Case& c : cases) {
        ResetWindows();
        SelectCourse(c.from);
        console.Alt('n');
        RunToTheWait(ShowScreen);
        EXPECT_EQ(CurrentSelection.courseSlot, c.to);
        // The name in a window just wide enough for it.
        EXPECT_EQ(ScreenAt(21, 16, 65).find(std::string("│") + c.name + "│"), 0U) << c.name;
        EXPECT_EQ(Figures(4), c.pars) << c.name;
        EXPECT_EQ(Bar(4), c.parsBar) << c.name;

        ResetWindows();
        SelectCourse(c.from);
        console.Alt('n').Esc();
        ShowScreen();
        EXPECT_EQ(CurrentSelection.courseSlot, c.from);
        EXPECT_EQ(CurrentSelection.courseName, CourseTable[static_cast<size_t>(c.from)].name);
    }
}

// The figures of the printed report: Pine Hill's nine of every type and Oak Vale's eighteen
// pars, 27 holes: an eagle 0 %, a birdie 1 of 27 (4 %), pars 20 (74 %), a bogey, a double bogey
// (4 % each), two triple bogeys (7 %) and an other (4 %); the double eagle is not reported.
TEST_F(ScoreDistributionTest, ReportModeDrawsNothingAndGivesTheAllCoursesFigures) {
    AddNine("Pine Hill", "24-01-01", "F", kEveryType);
    AddEighteenOfTotal("Oak Vale", "24-01-02", 72);
    AddEighteenOfTotal("Oak Vale", "19-01-02", 90);  // outside the window
    SelectCourse(2);
    const std::string before = ScreenText(1, 25);
    AllCoursesTypePercents percents;
    percents.fill(-1.0F);
    ShowScoreDistribution(1, percents);
    EXPECT_EQ(percents, (AllCoursesTypePercents{-1, 0, 4, 74, 4, 4, 7, 4, -1}));
    EXPECT_EQ(ScreenText(1, 25), before);
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(CurrentSelection.courseSlot, 2);

    console.Alt('a');
    RunToTheWait(ShowScreen);
    for (int i = 1; i <= 7; ++i) {
        const auto percent = static_cast<double>(percents[static_cast<size_t>(i)]);
        EXPECT_EQ(ScreenAt(12 + i, 72, 4), FormatNumber("####", percent)) << i;
    }
    EXPECT_EQ(Figures(9), "  27  100 ");
}

// The computation takes any golfer's round table and any course table: here a golfer who is
// not selected, on a course that is not in the program's course table.
TEST_F(ScoreDistributionTest, TheCountingTakesAnyRoundsAndCourses) {
    const auto courses = std::make_unique<CourseTableType>();
    const auto rounds = std::make_unique<RoundTableType>();
    CourseRecord& course = (*courses)[1];
    course.name = Padded("Elm Park");
    course.par.fill(3);
    for (size_t slot = 1; slot <= 3; ++slot) {
        RoundRecord& round = (*rounds)[slot];
        round.golfer = Padded("Bob");
        round.course = course.name;
        round.date = "24-06-01";
        round.holes = 9;
        round.nine = "F";
        round.scores = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // types 2 .. 8, and two others
    }
    (*rounds)[2].golfer = std::string(20, ' ');  // a free slot, passed over
    (*rounds)[3].date = "25-01-01";              // after the window
    const StatisticsInput input{*rounds, *courses, course.name, 1, {"B", "24-01-01", "24-12-31"}};
    const ScoreTypeCounts counts = CourseScoreTypes(input);
    EXPECT_EQ(counts.count, (std::array<int16_t, 9>{0, 0, 1, 1, 1, 1, 1, 1, 3}));
    EXPECT_EQ(counts.total, 9);

    AllCoursesTypePercents percents{};
    AllCoursesScoreTypePercents(input, percents);
    EXPECT_EQ(percents, (AllCoursesTypePercents{0, 11, 11, 11, 11, 11, 11, 33, 0}));
}

// A left click on a letter of the key hint acts as its Alt key, at the bar's right end as F1;
// each command's screen comes up, and the next key closes any small message it left.
TEST_F(ScoreDistributionTest, EachAltKeyAndItsClickOpenTheirCommand) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    struct Case {
        char key;  // 0: F1
        int col;
        const char* seen;
    };
    const Case cases[] = {
        {'a', 60, "All Courses Displayed."},
        {'n', 62, "PINE HILL"},
        {'r', 64, "Front, Back, or Eighteen? (f,b,E):"},
        {'g', 66, "Displaying Summaries for all Golfers on all Courses"},
        {0, 75, "About Using TLH        "},  // the help-topic list
    };
    for (const Case& c : cases) {
        for (const bool click : {false, true}) {
            ResetWindows();
            if (click) {
                console.LeftClick(1, c.col);
            } else if (c.key != 0) {
                console.Alt(c.key);
            } else {
                console.Extended(Scan::F1);
            }
            RunToTheWait(ShowScreen);
            EXPECT_NE(ScreenText(1, 25).find(c.seen), std::string::npos) << c.seen << click;
        }
    }
    ResetWindows();
    console.Alt('a').Type("x");  // closes the message and leaves
    ShowScreen();
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(ScoreDistributionTest, AnyOtherKeyOrClickLeavesAndPutsEverythingBack) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    const std::string before = ScreenText(2, 25);
    struct Case {
        int row;
        int col;
        bool right;
    };
    const Case cases[] = {{1, 61, false}, {1, 68, false}, {12, 40, false}, {1, 60, true}};
    for (const Case& c : cases) {
        c.right ? console.RightClick(c.row, c.col) : console.LeftClick(c.row, c.col);
        ShowScreen();
        EXPECT_EQ(WindowCount, 0) << c.col;
        EXPECT_EQ(ScreenText(2, 25), before) << c.col;
        EXPECT_EQ(ScreenAt(1, 50, 17), std::string(17, ' '));
        EXPECT_EQ(ScreenAttrs(1, 50, 1), "7F");
    }
}

TEST_F(ScoreDistributionTest, TheRoundsMenuOpensItAsItsFourthItem) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    EXPECT_THROW(RunMenuCommand(Menu::Rounds, 4), HeadlessInputExhausted);
    EXPECT_EQ(Figures(4), "   9  100 ");
}

}  // namespace
}  // namespace tlh::testing
