// The hole-by-hole chart on the headless console: the frame, labels and pars, the range bars,
// the average marks and the target highlight as the compare letter changes, the keys and
// clicks of its key hint, and what is left after it closes.
#include <gtest/gtest.h>

#include <string>

#include "graphs/dist.h"
#include "platform/keycodes.h"
#include "shell/menu_tables.h"
#include "tests/graphs/graphs_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

constexpr uint8_t kRangeAttr = 0x16;    // brown on blue
constexpr uint8_t kAverageAttr = 0x1B;  // light cyan on blue
constexpr uint8_t kTargetAttr = 0x7F;   // white on light grey

const std::string kRange = "▓▓▓";
const std::string kAverage = "▒▒▒";
const std::string kTarget = "███";
const std::string kNothing = "   ";

int HoleCol(int hole) {
    return 4 * hole + 1;
}

int ScoreRow(int score) {
    return 22 - 2 * score;
}

class HoleByHoleTest : public GraphsTest {
protected:
    std::string Cell(int hole, int score) const {
        return ScreenAt(ScoreRow(score), HoleCol(hole), 3);
    }
    uint8_t CellAttr(int hole, int score) const { return AttrAt(ScoreRow(score), HoleCol(hole)); }
};

TEST_F(HoleByHoleTest, WithoutARoundInTheWindowOnlyTheFrameLabelsAndParsAreDrawn) {
    AddEighteenOfTotal("Pine Hill", "19-12-31", 72);  // before the window
    AddEighteenOfTotal("Oak Vale", "24-01-01", 72);   // another course
    RunToTheWait(ShowHoleByHole);
    EXPECT_EQ(ScreenText(1, 24),
              "                                                 Keys: Alt D,B,P                \n"
              " ┌ Score                                                                Score ┐ \n"
              "  ╔═══════════════════════╡Hole by Hole Distribution╞═══════════════════════╗   \n"
              " 9║                                                                         ║ 9 \n"
              "  ║                                                                         ║   \n"
              " 8║                                                                         ║ 8 \n"
              "  ║                                                                         ║   \n"
              " 7║                                                                         ║ 7 \n"
              "  ║                                                                         ║   \n"
              " 6║                                                                         ║ 6 \n"
              "  ║                                                                         ║   \n"
              " 5║                                                                         ║ 5 \n"
              "  ║                                                                         ║   \n"
              " 4║                                                                         ║ 4 \n"
              "  ║                                                                         ║   \n"
              " 3║                                                                         ║ 3 \n"
              "  ║                                                                         ║   \n"
              " 2║                                                                         ║ 2 \n"
              "  ║                                                                         ║   \n"
              " 1║                                                                         ║ 1 \n"
              "  ╚═══════════════════════╡Press Any Key to Continue╞═══════════════════════╝   \n"
              "     1   2   3   4   5   6   7   8   9   10  11  12  13  14  15  16  17  18     \n"
              "   ┌────────────────────────────┤Course Par├───────────────────────────────┐    \n"
              "     4   3   5   4   4   3   5   4   4   4   3   5   4   4   3   5   4   4      ");
    EXPECT_EQ(ScreenAttrs(1, 50, 1), "7F");
    EXPECT_EQ(ScreenAttrs(2, 2, 1), "1A");   // the score labels light green
    EXPECT_EQ(ScreenAttrs(22, 6, 1), "1C");  // the hole numbers light red
    EXPECT_EQ(ScreenAttrs(24, 6, 1), "1A");  // the pars light green
    EXPECT_EQ(ScreenAttrs(23, 4, 1), "1E");
    EXPECT_EQ(ScreenAt(25, 58, 1), "B");
}

// Two front nines (pars 4 3 5 4 4 3 5 4 4):
//   hole 1  10 and 12: both above 9, the bar is the one cell of 9 and there is no mark;
//   hole 2   3 and 3:  average 3, par;
//   hole 3   4 and 5:  average 4.5, which rounds to 4 (halves to the even neighbour);
//   hole 4   4 and 4:  average 4, par;
//   hole 5   5 and 5:  average 5, bogey.
// The back nine is never played and shows nothing.
TEST_F(HoleByHoleTest, TheMarksFollowTheCompareLetterAsAltKeysChangeIt) {
    AddNine("Pine Hill", "24-01-01", "F", {10, 3, 4, 4, 5, 3, 5, 4, 4});
    AddNine("Pine Hill", "24-01-02", "F", {12, 3, 5, 4, 5, 3, 5, 4, 4});
    struct Case {
        std::vector<int16_t> keys;
        const char* letter;
        std::string hole2;  // on the row of 3
        std::string hole4;  // on the row of 4
        std::string hole5;  // on the row of 5
    };
    const Case cases[] = {
        {{}, "B", kAverage, kAverage, kTarget},
        {{Scan::AltP}, "P", kTarget, kTarget, kAverage},
        {{Scan::AltP, Scan::AltB}, "B", kAverage, kAverage, kTarget},
        {{Scan::AltD}, "D", kAverage, kAverage, kAverage},
    };
    for (const Case& c : cases) {
        ResetWindows();
        ProgramDefaults.compareTo = "B";
        for (const int16_t key : c.keys) {
            console.Extended(static_cast<uint8_t>(key));
        }
        RunToTheWait(ShowHoleByHole);
        EXPECT_EQ(Cell(2, 3), c.hole2) << c.letter;
        EXPECT_EQ(Cell(4, 4), c.hole4) << c.letter;
        EXPECT_EQ(Cell(5, 5), c.hole5) << c.letter;
        EXPECT_EQ(CellAttr(5, 5), c.hole5 == kTarget ? kTargetAttr : kAverageAttr) << c.letter;
        EXPECT_EQ(ScreenAt(25, 58, 1), c.letter);
        EXPECT_EQ(ProgramDefaults.compareTo, c.letter);

        EXPECT_EQ(Cell(1, 9), kRange) << c.letter;
        EXPECT_EQ(CellAttr(1, 9), kRangeAttr);
        EXPECT_EQ(ScreenAt(5, HoleCol(1), 3), kNothing) << "a bar of one cell";
        EXPECT_EQ(Cell(1, 8), kNothing);
        EXPECT_EQ(Cell(3, 5), kRange) << "4.5 gives 4, not 5";
        EXPECT_EQ(ScreenAt(13, HoleCol(3), 3), kRange);
        EXPECT_EQ(Cell(3, 4), kAverage);
        EXPECT_EQ(Cell(3, 6), kNothing);
        for (int hole = 10; hole <= 18; ++hole) {
            for (int row = 4; row <= 20; ++row) {
                EXPECT_EQ(ScreenAt(row, HoleCol(hole), 3), kNothing) << hole << "," << row;
            }
        }
    }
}

// One round: each hole's bar is the one cell of its score, covered by the average mark, and by
// the highlight where the score is the target.
TEST_F(HoleByHoleTest, AHolePlayedOnceIsOneCellUnderItsMark) {
    AddNine("Pine Hill", "24-01-01", "B", {4, 4, 5, 4, 4, 3, 5, 4, 4});
    RunToTheWait(ShowHoleByHole);
    EXPECT_EQ(Cell(10, 4), kAverage);  // par 4 against bogey 5
    EXPECT_EQ(Cell(11, 4), kTarget);   // par 3, bogey 4
    EXPECT_EQ(CellAttr(11, 4), kTargetAttr);
    EXPECT_EQ(ScreenAt(15, HoleCol(11), 3), kNothing);
    EXPECT_EQ(ScreenAt(13, HoleCol(11), 3), kNothing);
    EXPECT_EQ(Cell(1, 4), kNothing);  // the front nine was not played
}

// A left click on the key hint acts as its letter, at the bar's right end as F1; any other
// click leaves, as does the right button.
TEST_F(HoleByHoleTest, AClickOnTheKeyHintActsAsItsKey) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    struct Case {
        int row;
        int col;
        bool right;
        const char* compareTo;
        bool leaves;
    };
    const Case cases[] = {
        {1, 60, false, "D", false}, {1, 62, false, "B", false}, {1, 64, false, "P", false},
        {1, 61, false, "B", true},  {1, 66, false, "B", true},  {10, 20, false, "B", true},
        {1, 60, true, "B", true},
    };
    for (const Case& c : cases) {
        ResetWindows();
        ProgramDefaults.compareTo = "B";
        c.right ? console.RightClick(c.row, c.col) : console.LeftClick(c.row, c.col);
        if (c.leaves) {
            ShowHoleByHole();
            EXPECT_EQ(WindowCount, 0);
        } else {
            RunToTheWait(ShowHoleByHole);
        }
        EXPECT_EQ(ProgramDefaults.compareTo, c.compareTo) << c.row << "," << c.col;
    }
}

TEST_F(HoleByHoleTest, F1ShowsTheHelpTopicListAndTheChartWaitsAgain) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    for (const bool click : {false, true}) {
        ResetWindows();
        click ? console.LeftClick(1, 75) : console.Extended(Scan::F1);
        RunToTheWait(ShowHoleByHole);
        EXPECT_NE(ScreenText(1, 25).find("High Low Graph         "), std::string::npos) << click;
        EXPECT_NE(ScreenText(1, 25).find("About Using TLH        "), std::string::npos) << click;
    }
    ResetWindows();
    console.Extended(Scan::F1).Esc().Esc();  // Esc closes the topic list, then leaves the chart
    ShowHoleByHole();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(console.ScriptLeft(), 0U);
}

// The compare letter chosen stays for the whole program; the key hint goes with the chart.
TEST_F(HoleByHoleTest, LeavingClosesTheChartAndKeepsTheCompareLetter) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    const std::string before = ScreenText(1, 25);
    console.Alt('d').Esc();
    ShowHoleByHole();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(ProgramDefaults.compareTo, "D");
    EXPECT_EQ(ScreenAt(25, 58, 1), "D");
    EXPECT_EQ(ScreenAt(1, 50, 16), std::string(16, ' '));
    EXPECT_EQ(ScreenAttrs(1, 50, 1), "70");
    EXPECT_EQ(ScreenText(2, 24), before.substr(before.find('\n') + 1, 80 * 23 + 22));
}

TEST_F(HoleByHoleTest, TheRoundsMenuOpensItAsItsFifthItem) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    EXPECT_THROW(RunMenuCommand(Menu::Rounds, 5), HeadlessInputExhausted);
    EXPECT_NE(ScreenText(3, 3).find("Hole by Hole Distribution"), std::string::npos);
}

}  // namespace
}  // namespace tlh::testing
