// The rounds distribution on the headless console: the deviation menu, the graph of one round,
// totals beyond the last column, eighteens' nines among the nines, and the way back to the
// Rounds menu.
#include <gtest/gtest.h>

#include <string>

#include "graphs/dist.h"
#include "platform/keycodes.h"
#include "shell/menu_tables.h"
#include "shell/menus.h"
#include "tests/graphs/graphs_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

// The graph window's top-left corner; window rows and columns count from it.
constexpr int kTop = 6;
constexpr int kLeft = 22;

class BellCurveTest : public GraphsTest {
protected:
    std::string GraphRow(int windowRow) const { return ScreenAt(kTop + windowRow, kLeft, 54); }
    std::string At(int windowRow, int windowCol, int count) const {
        return ScreenAt(kTop + windowRow, kLeft + windowCol, count);
    }
    // The two cells of score column f on a window row.
    std::string Column(int f, int windowRow) const { return At(windowRow, 2 * f + 11, 2); }
    // How many rows above the base line score column f reaches.
    int ColumnHeight(int f) const {
        int height = 0;
        while (height < 10 && Column(f, 12 - height) == "░░") {
            ++height;
        }
        return height;
    }
};

TEST_F(BellCurveTest, OneRoundIsAHundredPercentOnAScaleInStepsOfTen) {
    AddNine("Pine Hill", "24-01-01", "F", NineOfTotal(38));
    console.Type("f");
    RunToTheWait(ShowRoundsDistribution);
    std::string graph;
    for (int row = 0; row <= 16; ++row) {
        graph += GraphRow(row) + (row < 16 ? "\n" : "");
    }
    EXPECT_EQ(graph,
              "╔═══════════════╡Rounds Distribution╞════════════════╗\n"
              "║Percent              Front Nines                    ║\n"
              "║────────────────────────────────────────────────────║\n"
              "║100.0  │    ░░                                      ║\n"
              "║ 90.0  │    ░░                                      ║\n"
              "║ 80.0  │    ░░                                      ║\n"
              "║ 70.0  │    ░░                                      ║\n"
              "║ 60.0  │    ░░                                      ║\n"
              "║ 50.0  │    ░░                                      ║\n"
              "║ 40.0  │    ░░                                      ║\n"
              "║ 30.0  │    ░░                                      ║\n"
              "║ 20.0  │    ░░                                      ║\n"
              "║ 10.0  │    ░░                                      ║\n"
              "║  0.0  │░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║\n"
              "║────────────────────────────────────────────────────║\n"
              "║Scores  36         Average =  38.0               57 ║\n"
              "╚════════════════════════════════════════════════════╝");
    EXPECT_EQ(ScreenAttrs(kTop + 3, kLeft + 13, 2), "70 70");
    // The deviation menu stays open under the graph, its window above the Rounds menu's.
    EXPECT_EQ(ScreenAt(5, 34, 11), "Front Nines");
    EXPECT_EQ(WindowCount, 2);
}

// Eighteens of 72, 73, 75 and 200: a column covers two totals, 72 and 73 in the first (50 %),
// 74 and 75 in the second (25 %); 200 lies beyond the last column (110 and 111) but still
// counts among the four rounds.
TEST_F(BellCurveTest, TotalsBeyondTheLastColumnLowerTheOthersShares) {
    for (const int total : {72, 73, 75, 200}) {
        AddEighteenOfTotal("Pine Hill", DateOf(total), total);
    }
    console.Type("e");
    RunToTheWait(ShowRoundsDistribution);
    EXPECT_EQ(At(3, 1, 8), " 50.0  │");
    EXPECT_EQ(At(10, 1, 8), " 15.0  │");
    EXPECT_EQ(ColumnHeight(1), 10);
    EXPECT_EQ(ColumnHeight(2), 5);
    for (int f = 3; f <= 20; ++f) {
        EXPECT_EQ(ColumnHeight(f), 0) << f;
        EXPECT_EQ(Column(f, 13), "░░") << f;
    }
    EXPECT_EQ(At(15, 8, 4), " 68 ");
    EXPECT_EQ(At(15, 49, 4), " 110");
    EXPECT_EQ(At(15, 20, 15), "Average = 105.0");
    EXPECT_EQ(At(1, 22, 9), "Eighteens");
}

// An eighteen of 40 + 36, a front nine of 38 and a back nine of 39: the eighteen's front nine
// is graphed with the front nines and its back nine with the back nines.
TEST_F(BellCurveTest, AnEighteensNinesCountAmongTheNines) {
    AddEighteen("Pine Hill", "24-01-01", NineOfTotal(40), kNinePars);
    AddNine("Pine Hill", "24-01-02", "F", NineOfTotal(38));
    AddNine("Pine Hill", "24-01-03", "B", NineOfTotal(39));
    struct Case {
        const char* key;
        int secondColumn;  // the column of the higher total; the lower is in column 1
        const char* low;   // the score label two columns left of column 1
        const char* average;
    };
    const Case cases[] = {
        {"f", 3, " 36", " 39.0"},
        {"b", 4, " 34", " 37.5"},
    };
    for (const Case& c : cases) {
        ResetWindows();
        console.Type(c.key);
        RunToTheWait(ShowRoundsDistribution);
        EXPECT_EQ(At(3, 1, 8), " 50.0  │") << c.key;
        for (int f = 1; f <= 20; ++f) {
            EXPECT_EQ(ColumnHeight(f), f == 1 || f == c.secondColumn ? 10 : 0) << c.key << f;
        }
        EXPECT_EQ(At(15, 8, 3), c.low) << c.key;
        EXPECT_EQ(At(15, 30, 5), c.average) << c.key;
    }
}

TEST_F(BellCurveTest, NoRoundsToGraphGoesBackToTheRoundsMenu) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    console.Type("e");
    RunToTheWait(ShowRoundsDistribution);
    EXPECT_NE(ScreenAt(21, 1, 80).find("No Rounds to Graph"), std::string::npos);

    ResetWindows();
    console.Type("e").Type("x");  // the message closes; the deviation menu does not come back
    EXPECT_TRUE(RunMenuCommand(Menu::Rounds, 2));
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(console.ScriptLeft(), 0U);
}

// After a graph the deviation menu comes back until its Quit item, Esc or Left; Left and Right
// close only the sub-menu.
TEST_F(BellCurveTest, TheDeviationMenuComesBackAfterEachGraphUntilItIsLeft) {
    AddEighteenOfTotal("Pine Hill", "24-01-01", 80);
    for (const int16_t leave : {int16_t{'q'}, int16_t{27}, int16_t{-Scan::Left}}) {
        ResetWindows();
        console.Type("f").Type("x").Type("b").Enter();
        leave < 0 ? console.Extended(static_cast<uint8_t>(-leave))
                  : console.Key(static_cast<uint8_t>(leave));
        EXPECT_TRUE(RunMenuCommand(Menu::Rounds, 2)) << leave;
        EXPECT_EQ(WindowCount, 0) << leave;
        EXPECT_EQ(console.ScriptLeft(), 0U) << leave;
        EXPECT_EQ(NeighbourRequest, 0) << leave;
    }
}

// The Rounds menu does not come back: the main loop opens the menu clicked.
TEST_F(BellCurveTest, AClickOnTheMenuBarLeavesForTheClickedMenu) {
    AddEighteenOfTotal("Pine Hill", "24-01-01", 80);
    console.Type("b").LeftClick(1, 13);  // " Course "
    RoundsMenu();
    EXPECT_EQ(BarClickRequest, 2);
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(console.ScriptLeft(), 0U);
}

TEST_F(BellCurveTest, F1OnTheGraphShowsTheHelpTopicList) {
    AddEighteenOfTotal("Pine Hill", "24-01-01", 80);
    console.Type("e").Extended(Scan::F1);
    RunToTheWait(ShowRoundsDistribution);
    EXPECT_NE(ScreenText(1, 25).find("Bell Curve             "), std::string::npos);
    EXPECT_NE(ScreenText(1, 25).find("About Using TLH        "), std::string::npos);
}

}  // namespace
}  // namespace tlh::testing
