// The list-rounds screen on the headless console: the rounds and figures under the labels of
// the screen library's background, colours by target, the scrolling list, the pause, the Alt
// keys and their clicks, and the selection given back on leaving.
#include "statscreens/listrounds.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/keycodes.h"
#include "platform/services.h"
#include "shell/menu_tables.h"
#include "shell/menus.h"
#include "shell/tlhs.h"
#include "tests/stats/stats_fixture.h"
#include "tests/statscreens/statscreens_fixture.h"
#include "tests/testing/headless_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Repeated(const std::string& utf8, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += utf8;
    }
    return out;
}

// Long enough for the listing to go by before the next key arrives: a key that is already
// waiting while the rounds are listed pauses the listing.
constexpr int64_t kAfterTheListing = 1000;

// Attributes on the window's blue: over the target, at it, under it, and the figures.
constexpr uint8_t kOver = 0x1A;
constexpr uint8_t kAt = 0x1B;
constexpr uint8_t kUnder = 0x1F;

// Pine Hill (slot 1) and Oak Vale (slot 2), both on the test pars 4 3 5 4 4 3 5 4 4 a nine;
// Pine Hill selected, the golfer ANN, compare to bogey, the window over the 2020s.
class ListRoundsTest : public StatsScreenTest {
protected:
    ListRoundsTest() {
        InstallProgramHooks();
        data.Write("tlh.hlp", ReadBytes(TLH_HELP_LIBRARY_PATH));
        SelectCourse(AddCourse("Pine Hill", 70.5F));
        AddCourse("Oak Vale");
        DrawStatusNames();
    }

    // A command key of the screen, pressed once the screen waits for it.
    ListRoundsTest& Then(int16_t scan) {
        console.Pause(kAfterTheListing).Extended(static_cast<uint8_t>(scan));
        return *this;
    }
    // Runs the screen up to the wait where the script runs out, and leaves it standing there.
    void RunToTheWait() { EXPECT_THROW(ListRounds(), HeadlessInputExhausted); }

    std::string Row(int row) const { return ScreenAt(row, 1, 80); }
    // The round numbers shown in the list rows 5..14, blank rows left out.
    std::string ListedNumbers() const {
        std::string out;
        for (int row = 5; row <= 14; ++row) {
            const std::string number = ScreenAt(row, 3, 2);
            if (number != "  ") {
                out += (out.empty() ? "" : ",") + number;
            }
        }
        return out;
    }
};

// Rounds of every kind, and two that are not listed.
//   slot 1  Pine Hill 19-12-31  before the window
//   slot 2  Pine Hill eighteen  front 8 3 5 4 4 3 5 4 4 = 40, back 4 3 5 4 4 3 5 4 4 = 36
//   slot 3  Oak Vale  eighteen  another course
//   slot 4  Pine Hill front     5 4 5 4 4 3 5 4 4 = 38
//   slot 5  Pine Hill back      4 3 6 4 4 3 5 4 6 = 39
// Against bogey (targets 5 4 6 5 5 4 6 5 5): hole 1 is at or under on one front of two, hole
// 18 on one back of two, everything else always. Fronts 40 and 38 average 39.0 (deviation
// 1.0), backs 36 and 39 average 37.5 (1.5), the eighteen 76. Par 3s 25 strokes over 8 holes,
// par 5s 41 over 8, par 4s 87 over 20. Nine differentials 3, 2, 0, 0 (Oak Vale), 4, 0: the
// two lowest give 0; two eighteens give no eighteen-hole handicap.
void AddMixedRounds() {
    AddEighteenOfTotal("Pine Hill", "19-12-31", 72);
    AddEighteen("Pine Hill", "24-01-01", {8, 3, 5, 4, 4, 3, 5, 4, 4}, kNinePars);
    AddEighteen("Oak Vale", "24-01-02", kNinePars, kNinePars);
    AddNine("Pine Hill", "24-01-03", "F", {5, 4, 5, 4, 4, 3, 5, 4, 4});
    AddNine("Pine Hill", "24-01-04", "B", {4, 3, 6, 4, 4, 3, 5, 4, 6});
}

TEST_F(ListRoundsTest, ShowsEachIncludedRoundAndEveryFigureUnderItsLabel) {
    AddMixedRounds();
    RunToTheWait();
    EXPECT_EQ(ScreenText(1, 25),
              "                                                 Keys: Alt D,B,P,C,T,N,W        \n"
              " ╔╡ Alt+  P Par  B Bogey  D Double   C All Courses   T Dates   N Next Course ╞═╗\n"
              " ║No   Date    1  2  3  4  5  6  7  8  9 Out 10 11 12 13 14 15 16 17 18  In Tot║\n"
              " ╟─────────────────────────────────────────────────────────────────────────────╢\n"
              " ║ 2 24-01-01  8  3  5  4  4  3  5  4  4  40  4  3  5  4  4  3  5  4  4  36  76║\n"
              " ║ 4 24-01-03  5  4  5  4  4  3  5  4  4  38                                   ║\n"
              " ║ 5 24-01-04                                 4  3  6  4  4  3  5  4  6  39    ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ╟─────────────────────────────────────────────────────────────────────────────╢\n"
              " ║% ≤ Target  50 ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙  ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ 50  ∙∙  ∙∙║\n"
              " ║                               Front 9                Back 9         18 Holes║\n"
              " ║Average Deviation                  1.0                   1.5              0.0║\n"
              " ║Average Score                     39.0                  37.5             76.0║\n"
              " ║Handicap   NA/NA/0     Par 3 Avg   3.1       Par 4 Avg   4.3  Par 5 Avg   5.1║\n"
              " ║           All/Course/Nines      Scores: over, at, under target              ║\n"
              " ║Best Score   5  3  5  4  4  3  5  4  4  37  4  3  5  4  4  3  5  4  4  36  73║\n"
              " ╚═════════════════════════╡Press Any Key to Continue╞═════════════════════════╝\n"
              "                                                                                \n"
              "ANN                 │ 5│                                │B │PINE HILL           ");
    EXPECT_EQ(ScreenAttrs(5, 3, 11), "1D 1D 1E 1D 1D 1D 1D 1D 1D 1D 1D");  // number and date
    EXPECT_EQ(ScreenAttrs(5, 42, 3), "1E 1E 1E");
    EXPECT_EQ(ScreenAttrs(20, 14, 7), "1E 1E 1E 1E 1E 1E 1E");
    EXPECT_EQ(ScreenAttrs(1, 50, 4), "7F 7F 7F 7F");
}

TEST_F(ListRoundsTest, ColoursEachScoreAndBestScoreByTheTargetOfTheCompareSetting) {
    // Hole 1 (par 4) in 4, hole 2 (par 3) in 5, hole 3 (par 5) in 6.
    AddEighteen("Pine Hill", "24-02-01", {4, 5, 6, 4, 4, 3, 5, 4, 4}, kNinePars);
    struct Case {
        const char* before;
        int16_t key;
        const char* letter;
        std::array<uint8_t, 3> attrs;  // holes 1, 2, 3
        std::string percent;           // hole 2 at or under its target
    };
    const Case cases[] = {
        {"B", Scan::AltP, "P", {kAt, kOver, kOver}, " 0"},
        {"P", Scan::AltB, "B", {kUnder, kOver, kAt}, " 0"},
        {"B", Scan::AltD, "D", {kUnder, kAt, kUnder}, "∙∙"},
    };
    for (const Case& c : cases) {
        ResetWindows();
        ProgramDefaults.compareTo = c.before;
        Then(c.key);
        RunToTheWait();
        for (int hole = 1; hole <= 3; ++hole) {
            const uint8_t expected = c.attrs[static_cast<size_t>(hole - 1)];
            EXPECT_EQ(AttrAt(5, 3 * hole + 13), expected) << c.letter << " hole " << hole;
            EXPECT_EQ(AttrAt(22, 3 * hole + 13), expected) << c.letter << " best " << hole;
        }
        EXPECT_EQ(ScreenAt(16, 18, 2), c.percent) << c.letter;
        EXPECT_EQ(ScreenAt(25, 58, 1), c.letter);
        EXPECT_EQ(ProgramDefaults.compareTo, c.letter);
        EXPECT_EQ(ListedNumbers(), " 1") << "the rebuild lists the round once";
    }

    ResetWindows();
    ProgramDefaults.compareTo = "B";
    Then(Scan::AltD);
    console.Pause(kAfterTheListing).Esc();
    ListRounds();
    EXPECT_EQ(ProgramDefaults.compareTo, "D");  // the setting outlives the screen
    EXPECT_EQ(ScreenAt(25, 58, 1), "D");
    EXPECT_FALSE(data.Has("default.dft"));
}

// The list keeps the last ten rounds listed in view, numbered by their slots; a full round
// table lists its last slot too.
TEST_F(ListRoundsTest, TheListScrollsToLeaveTheLastTenRoundsInView) {
    struct Case {
        int others;  // Oak Vale rounds before the Pine Hill ones
        int rounds;
        std::string numbers;
        std::string lastTotal;
    };
    const Case cases[] = {
        {1, 14, " 6, 7, 8, 9,10,11,12,13,14,15", "  93"},
        {0, 99, "90,91,92,93,94,95,96,97,98,99", " 178"},
    };
    for (const Case& c : cases) {
        ResetWindows();
        ResetStatsData();
        SelectCourse(AddCourse("Pine Hill"));
        AddCourse("Oak Vale");
        for (int k = 0; k < c.others; ++k) {
            AddEighteenOfTotal("Oak Vale", "23-12-31", 80);
        }
        for (int k = 0; k < c.rounds; ++k) {
            AddEighteenOfTotal("Pine Hill", DateOf(k), 80 + k);
        }
        RunToTheWait();
        EXPECT_EQ(ListedNumbers(), c.numbers) << c.rounds;
        EXPECT_EQ(ScreenAt(14, 6, 8), DateOf(c.rounds - 1)) << c.rounds;
        EXPECT_EQ(ScreenAt(14, 76, 4), c.lastTotal) << c.rounds;
        EXPECT_EQ(ScreenAt(25, 22, 2), c.numbers.substr(c.numbers.size() - 2)) << c.rounds;
    }
}

TEST_F(ListRoundsTest, BackNinesOnlyLeaveEveryFrontFigureBlank) {
    AddNine("Pine Hill", "24-03-01", "B", kNinePars);
    AddNine("Pine Hill", "24-03-02", "B", NineOfTotal(40));
    RunToTheWait();
    EXPECT_EQ(ScreenAt(16, 14, 31), std::string(31, ' '));
    EXPECT_EQ(ScreenAt(22, 14, 31), std::string(31, ' '));
    EXPECT_EQ(ScreenAt(16, 45, 35), " 50 ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙ ∙∙  ∙∙    ");
    EXPECT_EQ(ScreenAt(22, 45, 35), "  4  3  5  4  4  3  5  4  4  36    ");
    EXPECT_EQ(ScreenAt(6, 42, 3), "   ");  // no front total
}

// A key waiting while the rounds are listed pauses the listing after the round just drawn;
// the next key goes on, Esc leaves at once without the statistics.
TEST_F(ListRoundsTest, AKeyPausesTheListingAndEscThenLeavesWithoutTheStatistics) {
    for (int k = 0; k < 3; ++k) {
        AddEighteenOfTotal("Pine Hill", DateOf(k), 80 + k);
    }
    std::string seen;
    HelpTopicsHook = [&] { seen = ListedNumbers() + "|" + Row(16) + "|" + Row(23); };
    console.Type("x").Extended(Scan::F1).Esc();  // F1 in the pause shows the screen to the test
    ListRounds();
    EXPECT_EQ(seen, " 1| ║% ≤ Target" + std::string(67, ' ') + "║| ╚" + Repeated("═", 77) + "╝");
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(WindowCount, 0);

    console.Type("x").Type("y");  // paused and resumed
    RunToTheWait();
    EXPECT_EQ(ListedNumbers(), " 1, 2, 3");
    EXPECT_NE(Row(23).find("Press Any Key to Continue"), std::string::npos);
}

// Five Pine Hill rounds of 72 against its rating 70.5 (1.5 each) and two Oak Vale rounds of
// 80 against par 72 (8 each). All courses: seven, the two lowest, 1.5 x 0.96 gives 1. Pine
// Hill alone: five, the lowest gives 1; Oak Vale alone: two, NA. Nines: 14 differentials,
// the six lowest all 0.
TEST_F(ListRoundsTest, TheHandicapsOfAllCoursesTheSelectedCourseAndTheNines) {
    for (int k = 0; k < 5; ++k) {
        AddEighteen("Pine Hill", DateOf(k), kNinePars, kNinePars);
    }
    AddEighteenOfTotal("Oak Vale", DateOf(5), 80);
    AddEighteenOfTotal("Oak Vale", DateOf(6), 80);
    SelectCourse(2);
    Then(Scan::AltN);  // to Pine Hill: a shorter text leaves nothing of the longer one
    std::string seen;
    HelpTopicsHook = [&] { seen = ScreenAt(20, 14, 12); };
    console.Type("x").Extended(Scan::F1).Type("y");  // a look while the list is paused
    RunToTheWait();
    EXPECT_EQ(seen, "1/NA/0      ");
    EXPECT_EQ(ScreenAt(20, 14, 12), "1/1/0       ");
}

TEST_F(ListRoundsTest, AltNStepsTheCourseAndLeavingGivesTheOpeningCourseBack) {
    AddEighteenOfTotal("Pine Hill", DateOf(0), 80);
    AddEighteenOfTotal("Oak Vale", DateOf(1), 90);
    AddEighteenOfTotal("Oak Vale", DateOf(2), 91);
    Then(Scan::AltN);
    RunToTheWait();
    EXPECT_EQ(ListedNumbers(), " 2, 3");
    EXPECT_EQ(ScreenAt(25, 61, 20), "OAK VALE            ");
    EXPECT_EQ(CurrentSelection.courseSlot, 2);

    ResetWindows();
    SelectCourse(1);
    Then(Scan::AltN);
    console.Pause(kAfterTheListing).Esc();
    ListRounds();
    EXPECT_EQ(CurrentSelection.courseSlot, 1);
    EXPECT_EQ(CurrentSelection.courseName, Padded("Pine Hill"));
    EXPECT_EQ(ScreenAt(25, 61, 20), "PINE HILL           ");
    EXPECT_EQ(ScreenAt(1, 50, 21), std::string(21, ' '));
    EXPECT_EQ(ScreenAttrs(1, 50, 1), "70");
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(ListRoundsTest, AltNWithASingleCourseStaysOnIt) {
    ResetStatsData();
    SelectCourse(AddCourse("Pine Hill"));
    AddEighteenOfTotal("Pine Hill", DateOf(0), 80);
    Then(Scan::AltN);
    RunToTheWait();
    EXPECT_EQ(ListedNumbers(), " 1");
    EXPECT_EQ(CurrentSelection.courseSlot, 1);
    EXPECT_EQ(ScreenAt(25, 61, 20), "PINE HILL           ");
}

TEST_F(ListRoundsTest, AltTChangesTheDateWindowForTheRestOfTheRun) {
    for (int k = 0; k < 4; ++k) {
        AddEighteenOfTotal("Pine Hill", DateOf(k), 80 + k);
    }
    Then(Scan::AltT);
    console.Type(DateOf(1)).Enter().Type(DateOf(2)).Enter();
    RunToTheWait();
    EXPECT_EQ(ListedNumbers(), " 2, 3");
    EXPECT_EQ(ScreenAt(19, 74, 6), "  81.5");
    EXPECT_EQ(ProgramDefaults.oldestDate, DateOf(1));
    EXPECT_EQ(ProgramDefaults.newestDate, DateOf(2));
    EXPECT_FALSE(data.Has("default.dft"));
}

TEST_F(ListRoundsTest, AltCShowsTheAllCoursesSummaryAndTheScreenIsBuiltAgain) {
    AddEighteenOfTotal("Pine Hill", DateOf(0), 80);
    AddEighteenOfTotal("Oak Vale", DateOf(1), 90);
    Then(Scan::AltC);
    RunToTheWait();  // the summary waits for any key
    EXPECT_NE(Row(10).find("Summary including all courses for: ANN"), std::string::npos);
    EXPECT_EQ(ScreenAt(13, 72, 5), " 13.0");  // 8 and 18 over par, weighted a half each

    ResetWindows();
    Then(Scan::AltC);
    console.Type("x");
    RunToTheWait();
    EXPECT_EQ(WindowCount, 1);
    EXPECT_EQ(ListedNumbers(), " 1");
    EXPECT_EQ(CurrentSelection.courseSlot, 1);
}

// A left click on the menu bar row acts as the key hint's letter under it, or as F1 at the
// right end; any other click leaves, as does the right button anywhere.
TEST_F(ListRoundsTest, AClickOnTheKeyHintActsAsItsKey) {
    AddEighteenOfTotal("Pine Hill", DateOf(0), 80);
    AddEighteenOfTotal("Oak Vale", DateOf(1), 90);
    struct Case {
        int row;
        int col;
        bool right;
        const char* compareTo;
        int16_t courseSlot;  // while the screen is open
        bool leaves;         // the click itself leaves the screen
    };
    const Case cases[] = {
        {1, 60, false, "D", 1, false}, {1, 62, false, "B", 1, false}, {1, 64, false, "P", 1, false},
        {1, 70, false, "B", 2, false}, {1, 61, false, "B", 1, true},  {1, 56, false, "B", 1, true},
        {12, 40, false, "B", 1, true}, {1, 60, true, "B", 1, true},
    };
    for (const Case& c : cases) {
        ProgramDefaults.compareTo = "B";
        console.Pause(kAfterTheListing);
        c.right ? console.RightClick(c.row, c.col) : console.LeftClick(c.row, c.col);
        if (!c.leaves) {
            RunToTheWait();
            EXPECT_EQ(CurrentSelection.courseSlot, c.courseSlot) << c.col;
            ResetWindows();
            SelectCourse(1);
        } else {
            ListRounds();
        }
        EXPECT_EQ(ProgramDefaults.compareTo, c.compareTo) << c.row << "," << c.col;
    }
}

TEST_F(ListRoundsTest, F1ShowsTheListRoundsHelpAndGivesTheScreenBack) {
    AddEighteenOfTotal("Pine Hill", DateOf(0), 80);
    RunToTheWait();
    const std::string built = ScreenText(1, 25);

    for (const bool click : {false, true}) {
        ResetWindows();
        if (click) {
            console.Pause(kAfterTheListing).LeftClick(1, 75);
        } else {
            Then(Scan::F1);
        }
        RunToTheWait();
        EXPECT_NE(ScreenText(1, 25).find("╡List Rounds Screen╞"), std::string::npos) << click;
    }

    ResetWindows();
    Then(Scan::F1);
    console.Type("x");  // closes the help; the screen waits again as it was
    RunToTheWait();
    EXPECT_EQ(ScreenText(1, 25), built);
}

// Alt W shows the Handicap Index over the whole list; the key that closes it leaves the list
// standing as it was, its key hint unchanged.
TEST_F(ListRoundsTest, AltWShowsTheHandicapIndexAndGivesTheScreenBack) {
    AddEighteenOfTotal("Pine Hill", DateOf(0), 80);
    RunToTheWait();
    const std::string built = ScreenText(1, 25);

    ResetWindows();
    Then(Scan::AltW);
    console.Type("x");
    RunToTheWait();
    EXPECT_EQ(ScreenText(1, 25), built);
    EXPECT_EQ(ScreenAt(1, 50, 23), "Keys: Alt D,B,P,C,T,N,W");

    ResetWindows();
    Then(Scan::AltW);
    RunToTheWait();
    EXPECT_NE(ScreenAt(1, 1, 80).find("╡Handicap Index NH (0 of 54 holes)╞"), std::string::npos);
}

// With the defaults used while default.dft is absent, a round entered this year counts.
TEST_F(ListRoundsTest, TheDefaultDateWindowCountsARoundOfThisCentury) {
    ProgramDefaults.oldestDate = DefaultProgramSettings().oldestDate;
    ProgramDefaults.newestDate = DefaultProgramSettings().newestDate;
    AddEighteenOfTotal("Pine Hill", "26-03-14", 80);
    RunToTheWait();
    EXPECT_EQ(ListedNumbers(), " 1");
    EXPECT_EQ(ScreenAt(19, 74, 6), "  80.0");
}

TEST_F(ListRoundsTest, TheRoundsMenuOpensItAsItsSeventhItem) {
    AddEighteenOfTotal("Pine Hill", DateOf(0), 80);
    EXPECT_THROW(RunMenuCommand(Menu::Rounds, 7), HeadlessInputExhausted);
    EXPECT_EQ(ListedNumbers(), " 1");
}

}  // namespace
}  // namespace tlh::testing
