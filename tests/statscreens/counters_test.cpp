// The counter screens on the headless console: the "View Statistics" table with its pause and
// summary, the six charts and their scales, the zoom, the two date windows, and the Rounds
// menu items that open them.
#include "statscreens/counters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keycodes.h"
#include "shell/menu_tables.h"
#include "tests/statscreens/statscreens_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

using Counters = std::array<int16_t, 6>;

// Pine Hill (slot 1) selected and Oak Vale (slot 2), golfer ANN, the window over the 2020s.
class CounterScreenTest : public StatsScreenTest {
protected:
    CounterScreenTest() { AddCourses(); }

    static void AddCourses() {
        SelectCourse(AddCourse("Pine Hill"));
        AddCourse("Oak Vale");
    }
    // Empty tables and the two courses again, for the next case.
    static void StartOver() {
        ResetStatsData();
        AddCourses();
    }

    // An eighteen of the total with the counters, on Pine Hill unless said otherwise.
    static void AddCounted(const std::string& date, int total, const Counters& counters,
                           const std::string& course = "Pine Hill") {
        AddEighteenOfTotal(course, date, total);
        SetCounters(counters);
    }
    // The last round added gets the counters and its statistics flag.
    static void SetCounters(const Counters& counters) {
        RoundRecord& round = RoundTable[static_cast<size_t>(RoundCount())];
        for (size_t k = 0; k < 6; ++k) {
            round.statistics[k + 1] = counters[k];
        }
        round.statisticsPresent = 1;
    }
    // The same value in every counter of `rounds` eighteens of 80 from DateOf(0) on.
    static void AddAlike(int rounds, int16_t value) {
        for (int k = 0; k < rounds; ++k) {
            AddCounted(DateOf(k), 80, {value, value, value, value, value, value});
        }
    }

    // The number of blocks of each bar from the column on, bars standing on the bottom row,
    // as digits ("a" for ten).
    std::string Bars(int bottomRow, int firstCol, int count, int rows) const {
        std::string out;
        for (int col = firstCol; col < firstCol + count; ++col) {
            int height = 0;
            while (height < rows && ScreenAt(bottomRow - height, col, 1) == "▓") {
                ++height;
            }
            out += height == 10 ? 'a' : static_cast<char>('0' + height);
        }
        return out;
    }
    // The scale of a small chart: its four marks from the bottom up.
    std::string Scale(int bottomRow, int leftCol) const {
        return ScreenAt(bottomRow, leftCol - 5, 5) + "|" + ScreenAt(bottomRow - 3, leftCol - 5, 5) +
               "|" + ScreenAt(bottomRow - 6, leftCol - 5, 5) + "|" +
               ScreenAt(bottomRow - 9, leftCol - 5, 5);
    }
    void RunToTheWait(void (*screen)()) { EXPECT_THROW(screen(), HeadlessInputExhausted); }
};

// ---- The table ----------------------------------------------------------------------------

// Three rounds listed: an eighteen, a front nine whose doubled counters are shown as stored
// with its nine-hole total, and a round dated on newestDate itself, which the table lists.
// Oak Vale's round and a Pine Hill round without counters are not listed.
TEST_F(CounterScreenTest, TheTableListsEachRoundAndSummarisesTheColumns) {
    ProgramDefaults.newestDate = "24-12-31";
    ProgramDefaults.statisticNames = {"",        "Fairways", "Proximity", "Putts",
                                      "Trouble", "BadChips", "Penalties"};
    AddCounted("24-01-01", 81, {7, 3, 30, 2, 1, 0});
    AddCounted("24-01-02", 90, {9, 9, 9, 9, 9, 9}, "Oak Vale");
    AddEighteenOfTotal("Pine Hill", "24-01-03", 85);
    AddNine("Pine Hill", "24-01-04", "F", NineOfTotal(40));
    SetCounters({8, 2, 32, 6, 0, 4});
    AddCounted("24-12-31", 76, {10, 4, 28, 1, 2, 1});
    RunToTheWait(ShowStatisticsTable);
    EXPECT_EQ(ScreenText(2, 23),
              " ╔══════════════════════════════╡View Statistics╞══════════════════════════════╗\n"
              " ║ #  Date    Fairways  Proximity   Putts    Trouble  BadChips  Penalties Total║\n"
              " ║─────────────────────────────────────────────────────────────────────────────║\n"
              " ║ 1  24-01-01    7         3        30         2         1         0        81║\n"
              " ║ 4  24-01-04    8         2        32         6         0         4        40║\n"
              " ║ 5  24-12-31   10         4        28         1         2         1        76║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║                                                                             ║\n"
              " ║─────────────────────────────────────────────────────────────────────────────║\n"
              " ║  AVERAGES:   8.3       3.0      30.0       3.0       1.0       1.7      65.7║\n"
              " ║    TOTALS:  25.0       9.0      90.0       9.0       3.0       5.0          ║\n"
              " ║   HIGHEST:    10         4        32         6         2         4        81║\n"
              " ║    LOWEST:     7         2        28         1         0         0        40║\n"
              " ╚═════════════════════════╡Press Any Key to Continue╞═════════════════════════╝");
    EXPECT_EQ(ScreenAttrs(3, 4, 1), "1A");                       // headings
    EXPECT_EQ(ScreenAttrs(4, 3, 1), "1E");                       // the rules
    EXPECT_EQ(ScreenAttrs(5, 3, 2), "1D 1D");                    // the slot
    EXPECT_EQ(ScreenAttrs(5, 7, 8), "1D 1D 1D 1D 1D 1D 1D 1D");  // the date
    EXPECT_EQ(ScreenAttrs(5, 16, 4), "1B 1B 1B 1B");             // a counter
    EXPECT_EQ(ScreenAttrs(5, 76, 4), "1D 1D 1D 1D");             // the stroke total
    EXPECT_EQ(ScreenAttrs(19, 14, 6), "1A 1A 1A 1A 1A 1A");
    EXPECT_EQ(ScreenAt(25, 22, 2), " 5");
}

// The heading of a counter is centred on nine columns, half a blank rounded to even; a name
// longer than nine from a hand-edited default.dft keeps to its nine.
TEST_F(CounterScreenTest, TheTableCentresEachNameOverItsColumn) {
    ProgramDefaults.statisticNames = {"",  "Putts",  "BadChips",       "Trouble",
                                      "A", "Sixsix", "MuchTooLongName"};
    AddCounted(DateOf(0), 80, {1, 2, 3, 4, 5, 6});
    RunToTheWait(ShowStatisticsTable);
    EXPECT_EQ(ScreenAt(3, 15, 65),
              "  Putts   BadChips   Trouble      A       Sixsix  MuchTooLo Total");
}

// Fifteen rounds: the last thirteen stay in view, the summary covers all fifteen.
TEST_F(CounterScreenTest, TheTableKeepsTheLastThirteenRoundsInView) {
    for (int k = 0; k < 15; ++k) {
        AddCounted(DateOf(k), 80 + k, {static_cast<int16_t>(k + 1), 0, 0, 0, 0, 0});
    }
    RunToTheWait(ShowStatisticsTable);
    EXPECT_EQ(ScreenAt(5, 3, 20), " 3  24-01-03    3   ");
    EXPECT_EQ(ScreenAt(17, 3, 20), "15  24-01-15   15   ");
    EXPECT_EQ(ScreenAt(19, 14, 6), "   8.0");  // 1 to 15
    EXPECT_EQ(ScreenAt(20, 14, 6), " 120.0");
    EXPECT_EQ(ScreenAt(22, 16, 4), "   1");
    EXPECT_EQ(ScreenAt(19, 74, 6), "  87.0");  // 80 to 94
}

// Ninety-nine rounds of three-digit counters add up past what 16 bits hold.
TEST_F(CounterScreenTest, TheTableAveragesNinetyNineLargeCountersExactly) {
    AddAlike(99, 400);
    RunToTheWait(ShowStatisticsTable);
    EXPECT_EQ(ScreenAt(19, 14, 6), " 400.0");
    EXPECT_EQ(ScreenAt(21, 16, 4), " 400");
    EXPECT_EQ(ScreenAt(17, 3, 2), "99");
}

// A key waiting while the rounds are listed pauses after the round just drawn; another key
// goes on, Esc closes the table at once without the summary.
TEST_F(CounterScreenTest, AKeyPausesTheTableAndEscThenClosesItWithoutTheSummary) {
    AddAlike(3, 5);
    std::string seen;
    HelpTopicsHook = [&] { seen = ScreenAt(5, 3, 2) + ScreenAt(6, 3, 2) + ScreenAt(19, 14, 6); };
    console.Type("x").Extended(Scan::F1).Esc();  // F1 in the pause shows the screen to the test
    ShowStatisticsTable();
    EXPECT_EQ(seen, " 1  " + std::string(6, ' '));
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(WindowCount, 0);

    console.Type("x").Type("y");
    RunToTheWait(ShowStatisticsTable);
    EXPECT_EQ(ScreenAt(7, 3, 2), " 3");
    EXPECT_EQ(ScreenAt(19, 14, 6), "   5.0");
}

// ---- Availability ---------------------------------------------------------------------------

// Both screens ask for a round with counters on the course inside the window; without one
// they only say so, and any key closes the message.
TEST_F(CounterScreenTest, BothScreensNeedARoundWithCountersInTheWindow) {
    struct Case {
        const char* what;
        void (*screen)();
        void (*rounds)();
    };
    const Case cases[] = {
        {"table, all after newestDate", ShowStatisticsTable,
         [] {
             AddCounted("30-01-01", 80, {1, 1, 1, 1, 1, 1});
         }},
        {"graph, all before oldestDate", ShowStatisticsGraph,
         [] {
             AddCounted("19-12-31", 80, {1, 1, 1, 1, 1, 1});
         }},
        {"graph, no counters entered", ShowStatisticsGraph,
         [] { AddEighteenOfTotal("Pine Hill", DateOf(0), 80); }},
        {"table, counters on another course", ShowStatisticsTable,
         [] {
             AddCounted(DateOf(0), 80, {1, 1, 1, 1, 1, 1}, "Oak Vale");
         }},
    };
    for (const Case& c : cases) {
        StartOver();
        c.rounds();
        std::string shown;
        HelpTopicsHook = [&] { shown = ScreenAt(21, 28, 25); };
        console.Extended(Scan::F1).Type("x");
        c.screen();
        EXPECT_EQ(shown, "│No Statistics Available│") << c.what;
        EXPECT_EQ(WindowCount, 0) << c.what;
        EXPECT_EQ(console.ScriptLeft(), 0U) << c.what;
    }
}

// ---- The charts -------------------------------------------------------------------------------

// Counter k of round r is r + k - 1: twenty rounds show rounds 2 to 20 in 19 bars, scaled
// from their own minimum to their maximum.
TEST_F(CounterScreenTest, TheChartsShowTheLastNineteenRoundsOfEachCounter) {
    ProgramDefaults.statisticNames = {"",        "Fairways", "Proximity", "Putts",
                                      "Trouble", "BadChips", "Penalties"};
    for (int r = 1; r <= 20; ++r) {
        const auto v = static_cast<int16_t>(r);
        AddCounted(DateOf(r), 80,
                   {v, static_cast<int16_t>(v + 1), static_cast<int16_t>(v + 2),
                    static_cast<int16_t>(v + 3), static_cast<int16_t>(v + 4),
                    static_cast<int16_t>(v + 5)});
    }
    RunToTheWait(ShowStatisticsGraph);
    EXPECT_EQ(ScreenAt(1, 50, 21), "Keys: Alt 1,2,3,4,5,6");
    EXPECT_EQ(ScreenAttrs(1, 50, 1), "7F");
    EXPECT_EQ(ScreenAt(2, 6, 21), "╒═════╡Fairways╞════╕");
    EXPECT_EQ(ScreenAt(14, 60, 21), "╒════╡Penalties╞════╕");
    EXPECT_EQ(ScreenAt(25, 60, 21), "╘═══════════════════╛");
    // Counter 1, values 2..20: thresholds 2 4 6 7 9 11 13 15 16 18.
    EXPECT_EQ(Scale(12, 6), "  2.0|  8.0| 14.0| 20.0");
    EXPECT_EQ(Bars(12, 7, 20, 10), "1122344556677899aaa0");
    EXPECT_EQ(Scale(24, 60), "  7.0| 13.0| 19.0| 25.0");  // counter 6, values 7..25
    EXPECT_EQ(Bars(24, 61, 20, 10), Bars(12, 7, 20, 10));
    EXPECT_EQ(ScreenAttrs(12, 7, 1), "1F");
    EXPECT_EQ(ScreenAttrs(12, 1, 1), "1B");
    EXPECT_EQ(StatsGraphOpen, 1);

    ResetWindows();
    StartOver();
    AddAlike(18, 5);  // eighteen show all eighteen
    RunToTheWait(ShowStatisticsGraph);
    EXPECT_EQ(Bars(12, 7, 19, 10), std::string(18, 'a') + "0");
}

// Alike values scale from 0 so that every bar reaches the top; values all 0 give a scale of
// zeros and full bars too. Nine-hole rounds count with their counters as stored.
TEST_F(CounterScreenTest, AlikeAndZeroCountersFillEveryBar) {
    struct Case {
        int16_t value;
        const char* scale;
    };
    const Case cases[] = {
        {2, "  0.0|  0.7|  1.3|  2.0"},
        {0, "  0.0|  0.0|  0.0|  0.0"},
    };
    for (const Case& c : cases) {
        ResetWindows();
        StartOver();
        AddAlike(3, c.value);
        AddNine("Pine Hill", DateOf(3), "B", NineOfTotal(40));
        SetCounters({c.value, c.value, c.value, c.value, c.value, c.value});
        RunToTheWait(ShowStatisticsGraph);
        EXPECT_EQ(Scale(12, 6), c.scale) << c.value;
        EXPECT_EQ(Bars(12, 7, 5, 10), "aaaa0") << c.value;
        EXPECT_EQ(Scale(24, 33), c.scale) << c.value;
        EXPECT_EQ(Bars(24, 34, 5, 10), "aaaa0") << c.value;
    }
}

// The table, the charts and the zoom count a round on either day of the window, as List Rounds
// does; a newest date cut short runs to the end of the year or month it names.
TEST_F(CounterScreenTest, EveryCounterScreenCountsARoundOnEitherDayOfTheWindow) {
    struct Window {
        const char* oldest;
        const char* newest;
        const char* date;  // of the one round
    };
    const Window windows[] = {
        {"20-01-01", "29-12-31", "29-12-31"},
        {"20-01-01", "29      ", "29-12-31"},
        {"20-01-01", "29-05   ", "29-05-31"},
        {"24-03-01", "29-12-31", "24-03-01"},
    };
    struct Screen {
        const char* what;
        void (*show)();
        bool zoom;
    };
    const Screen screens[] = {
        {"table", ShowStatisticsTable, false},
        {"charts", ShowStatisticsGraph, false},
        {"zoom", ShowStatisticsGraph, true},
    };
    for (const Window& w : windows) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.what) + " of " + w.date + " in " + w.oldest + " .. " +
                         w.newest);
            ResetWindows();
            StartOver();
            ProgramDefaults.oldestDate = w.oldest;
            ProgramDefaults.newestDate = w.newest;
            AddCounted(w.date, 80, {7, 7, 7, 7, 7, 7});
            if (screen.zoom) {
                console.Extended(Scan::Alt1);
            }
            RunToTheWait(screen.show);
            const std::string shown = ScreenText(2, 25);
            EXPECT_EQ(shown.find("No Statistics Available"), std::string::npos) << shown;
            if (screen.show == ShowStatisticsTable) {
                EXPECT_NE(shown.find(w.date), std::string::npos) << shown;
            } else {
                EXPECT_EQ(ScreenAt(screen.zoom ? 23 : 12, 7, 1), "▓") << shown;
            }
        }
    }
}

// Alt 1 to Alt 6, or a click on the digit of the key hint, zoom a chart and come back to the
// charts; any other key or click leaves them, F1 and its click at the bar's end included.
TEST_F(CounterScreenTest, TheKeyHintAndTheAltDigitsZoomAChartAndAnythingElseLeaves) {
    ProgramDefaults.statisticNames = {"",        "Fairways", "Proximity", "Putts",
                                      "Trouble", "BadChips", "Penalties"};
    AddAlike(2, 3);
    struct Case {
        const char* what;
        void (*input)(HeadlessConsole&);
        const char* title;  // of the zoomed chart; "" when the charts are left
    };
    const Case cases[] = {
        {"Alt 1", [](HeadlessConsole& c) { c.Extended(Scan::Alt1); }, "╡Fairways╞"},
        {"Alt 6", [](HeadlessConsole& c) { c.Extended(Scan::Alt1 + 5); }, "╡Penalties╞"},
        {"click on 1", [](HeadlessConsole& c) { c.LeftClick(1, 60); }, "╡Fairways╞"},
        {"click on 3", [](HeadlessConsole& c) { c.LeftClick(1, 64); }, "╡Putts╞"},
        {"click on 6", [](HeadlessConsole& c) { c.LeftClick(1, 70); }, "╡Penalties╞"},
        {"click on a comma", [](HeadlessConsole& c) { c.LeftClick(1, 61); }, ""},
        {"click on F1", [](HeadlessConsole& c) { c.LeftClick(1, 75); }, ""},
        {"click in a chart", [](HeadlessConsole& c) { c.LeftClick(8, 15); }, ""},
        {"right button", [](HeadlessConsole& c) { c.RightClick(1, 60); }, ""},
        {"F1", [](HeadlessConsole& c) { c.Extended(Scan::F1); }, ""},
        {"Alt 7", [](HeadlessConsole& c) { c.Extended(Scan::Alt1 + 6); }, ""},
        {"a letter", [](HeadlessConsole& c) { c.Type("1"); }, ""},
    };
    for (const Case& c : cases) {
        ResetWindows();
        c.input(console);
        if (c.title[0] == '\0') {
            ShowStatisticsGraph();
            EXPECT_EQ(WindowCount, 0) << c.what;
            EXPECT_EQ(StatsGraphOpen, 0) << c.what;
            EXPECT_EQ(ScreenAt(1, 50, 21), std::string(21, ' ')) << c.what;
            EXPECT_EQ(ScreenAttrs(1, 50, 1), "70") << c.what;
            continue;
        }
        std::string zoomed;
        HelpTopicsHook = [&] { zoomed = ScreenText(3, 3); };
        console.Extended(Scan::F1).Esc().Esc();  // a look inside the zoom, back, and out
        ShowStatisticsGraph();
        EXPECT_NE(zoomed.find(c.title), std::string::npos) << c.what << ": " << zoomed;
        EXPECT_EQ(WindowCount, 0) << c.what;
        EXPECT_EQ(console.ScriptLeft(), 0U) << c.what;
    }
}

// The zoom scales in 21 steps over the last 71 slots of the table: with a spread of 11 or
// more a round at the minimum shows no block, with a smaller one it shows at least one.
TEST_F(CounterScreenTest, TheZoomShowsTheLastSeventyOneSlotsInTwentyOneSteps) {
    struct Case {
        int16_t low;
        int16_t high;
        const char* bars;  // the first three columns: high, low, high
        const char* bottomLabel;
        const char* topLabel;
    };
    const Case cases[] = {
        {0, 21, "k0k", "  0.0", " 21.0"},
        {0, 11, "k0k", "  0.0", " 11.0"},
        {0, 10, "k1k", "  0.0", " 10.0"},
        {5, 10, "k2k", "  5.0", " 10.0"},
    };
    for (const Case& c : cases) {
        ResetWindows();
        StartOver();
        AddCounted(DateOf(0), 80, {99, 0, 0, 0, 0, 0});  // slot 1: too old for the zoom
        for (int k = 1; k < 72; ++k) {
            AddCounted(DateOf(k), 80, {k % 2 == 1 ? c.high : c.low, 0, 0, 0, 0, 0});
        }
        console.Extended(Scan::Alt1);
        RunToTheWait(ShowStatisticsGraph);
        std::string bars;
        for (int col = 7; col <= 9; ++col) {
            int height = 0;
            while (ScreenAt(23 - height, col, 1) == "▓") {
                ++height;
            }
            bars += static_cast<char>(height < 10 ? '0' + height : 'a' + height - 10);
        }
        EXPECT_EQ(bars, c.bars) << c.high;
        EXPECT_EQ(ScreenAt(24, 1, 5), c.bottomLabel) << c.high;
        EXPECT_EQ(ScreenAt(3, 1, 5), c.topLabel) << c.high;
        EXPECT_EQ(ScreenAt(23, 77, 1), "▓") << c.high;  // the 71st slot
        EXPECT_EQ(ScreenAttrs(23, 7, 1), "1F") << c.high;
    }
}

// ---- The Rounds menu ------------------------------------------------------------------------

TEST_F(CounterScreenTest, TheRoundsMenuOpensTheChartsAsItemSixAndTheTableAsItemEight) {
    AddAlike(2, 3);
    EXPECT_THROW(RunMenuCommand(Menu::Rounds, 6), HeadlessInputExhausted);
    EXPECT_EQ(ScreenAt(1, 50, 21), "Keys: Alt 1,2,3,4,5,6");
    ResetWindows();
    EXPECT_THROW(RunMenuCommand(Menu::Rounds, 8), HeadlessInputExhausted);
    EXPECT_NE(ScreenText(2, 2).find("╡View Statistics╞"), std::string::npos);
}

}  // namespace
}  // namespace tlh::testing
