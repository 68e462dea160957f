// The rounds chart on the headless console: its prompt, the rows of every round of the golfer
// over or under par, the bar lengths at both limits, the scroll and the pause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphs/dist.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "tests/graphs/graphs_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

// The chart window's top-left corner; window rows and columns count from it.
constexpr int kTop = 3;
constexpr int kLeft = 2;
// A key given only after the rows that come before it are drawn: a key already waiting while
// they are drawn pauses the chart.
constexpr int64_t kLater = 1000;

class RoundsChartTest : public GraphsTest {
protected:
    std::string ChartRow(int windowRow) const { return ScreenAt(kTop + windowRow, kLeft, 79); }
    std::string Course(int windowRow) const { return ScreenAt(kTop + windowRow, kLeft + 1, 20); }
    // The bar and the number after it, up to the window's right edge.
    std::string BarAndValue(int windowRow) const {
        std::string text = ScreenAt(kTop + windowRow, kLeft + 23, 55);
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        return text;
    }
    std::string BottomTitle() const { return ScreenAt(kTop + 17, kLeft, 79); }
    static std::string Bar(int length) {
        std::string bar;
        for (int i = 0; i < length; ++i) {
            bar += "≡";
        }
        return bar;
    }
    // Eighteens on Pine Hill (par 72), each `first`, `first` + 1, ... strokes over par.
    static void AddRoundsOver(int count, int first = 0) {
        for (int k = 0; k < count; ++k) {
            AddEighteenOfTotal("Pine Hill", DateOf(k), 72 + first + k);
        }
    }
};

TEST_F(RoundsChartTest, WithoutAMatchingRoundOnlyTheHeadingsAreShown) {
    AddNine("Pine Hill", "24-01-01", "F", kNinePars);
    console.Type("e");
    RunToTheWait(ShowRoundsChart);
    std::string chart;
    for (int row = 0; row <= 17; ++row) {
        chart += ChartRow(row) + (row < 17 ? "\n" : "");
    }
    EXPECT_EQ(chart,
              "╔═════════════════════╡Displaying Rounds for Golfer: ANN╞═════════════════════╗\n"
              "║Eighteen Hole Rounds:+40  +35  +30  +25  +20  +15  +10  +05  +00  -05  -10   ║\n"
              "║--------------------------------------------------------------------------   ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "║                                                                             ║\n"
              "╚═════════════════════════╡Press any key to continue╞═════════════════════════╝");
    EXPECT_EQ(WindowCount, 1);  // the prompt has gone
}

// Every round of the golfer in table order, whatever its date and course; the front or back
// nine of an eighteen counts as a nine; a round of a course no longer listed gives no row.
TEST_F(RoundsChartTest, ThePromptKeyChoosesTheRoundsCharted) {
    AddNine("Oak Vale", "19-05-05", "F", NineOfTotal(40));  // before the date window
    AddEighteen("Pine Hill", "24-01-01", NineOfTotal(44), kNinePars);
    AddEighteenOfTotal("Gone Course", "24-01-02", 90);
    AddNine("Pine Hill", "24-01-03", "B", NineOfTotal(39));
    struct Case {
        const char* name;
        bool enter;
        const char* key;
        std::string heading;
        std::vector<std::string> rows;  // course and value
    };
    const Case cases[] = {
        {"E", false, "e", "Eighteen Hole Rounds:", {"PINE HILL            +8"}},
        {"Enter", true, "", "Eighteen Hole Rounds:", {"PINE HILL            +8"}},
        {"F",
         false,
         "F",
         "Front Nine Rounds:   ",
         {"OAK VALE             +4", "PINE HILL            +8"}},
        {"B",
         false,
         "b",
         "Back Nine Rounds:    ",
         {"PINE HILL            +0", "PINE HILL            +3"}},
        {"other", false, "x", std::string(21, ' '), {}},
    };
    for (const Case& c : cases) {
        ResetWindows();
        c.enter ? console.Enter() : console.Type(c.key);
        RunToTheWait(ShowRoundsChart);
        EXPECT_EQ(ScreenAt(kTop + 1, kLeft + 1, 21), c.heading) << c.name;
        for (size_t k = 0; k < 3; ++k) {
            const int row = 3 + static_cast<int>(k);
            const std::string value = BarAndValue(row);
            const std::string shown =
                value.empty() ? "" : Course(row) + value.substr(value.size() - 3);
            EXPECT_EQ(shown, k < c.rows.size() ? c.rows[k] : "") << c.name << " row " << row;
        }
    }
}

// The bar is 40 less the value, at least 1 and at most 52 long; the number follows it.
TEST_F(RoundsChartTest, BarLengthsStopAtBothLimits) {
    struct Case {
        int overPar;
        int length;
        const char* text;
    };
    const Case cases[] = {{40, 1, "+40"},  {39, 1, "+39"},   {38, 2, "+38"},  {0, 40, " +0"},
                          {-3, 43, " -3"}, {-12, 52, "-12"}, {-13, 52, "-13"}};
    int k = 0;
    for (const Case& c : cases) {
        AddEighteenOfTotal("Pine Hill", DateOf(k++), 72 + c.overPar);
    }
    console.Type("e");
    RunToTheWait(ShowRoundsChart);
    int row = 3;
    for (const Case& c : cases) {
        EXPECT_EQ(BarAndValue(row), Bar(c.length) + c.text) << c.overPar;
        ++row;
    }
}

// Fourteen rows fill window rows 3 to 16 without a wait; the fifteenth first asks for a key,
// then the block scrolls up a line and the row goes on the last one.
TEST_F(RoundsChartTest, TheFifteenthRowWaitsForAKeyAndScrolls) {
    AddRoundsOver(14);
    console.Type("e");
    RunToTheWait(ShowRoundsChart);
    EXPECT_NE(BottomTitle().find("╡Press any key to continue╞"), std::string::npos);
    EXPECT_EQ(BarAndValue(16), Bar(27) + "+13");

    ResetWindows();
    ResetStatsData();
    SelectCourse(AddCourse("Pine Hill"));
    AddRoundsOver(15);
    console.Type("e");
    const int64_t before = TickCount();
    RunToTheWait(ShowRoundsChart);
    EXPECT_NE(BottomTitle().find("╡ Press any key to scroll ╞"), std::string::npos);
    EXPECT_EQ(BarAndValue(16), Bar(27) + "+13");  // not scrolled yet
    EXPECT_GE(TickCount() - before, 2);

    ResetWindows();
    console.Type("e").Pause(kLater).Type("x");
    RunToTheWait(ShowRoundsChart);
    EXPECT_EQ(BarAndValue(3), Bar(39) + " +1");  // the first row has scrolled off
    EXPECT_EQ(BarAndValue(15), Bar(27) + "+13");
    EXPECT_EQ(BarAndValue(16), Bar(26) + "+14");
    EXPECT_EQ(ChartRow(2).substr(0, 6), "║---");  // the headings stay
    EXPECT_NE(BottomTitle().find("╡Press any key to continue╞"), std::string::npos);
}

// A key waiting while the rows are drawn pauses the chart after the row just drawn; the next
// key goes on.
TEST_F(RoundsChartTest, AKeyPausesTheChartUntilTheNext) {
    AddRoundsOver(3);
    console.Type("e").Type("x");
    RunToTheWait(ShowRoundsChart);
    EXPECT_NE(BottomTitle().find("╡ Press any key to scroll ╞"), std::string::npos);
    EXPECT_EQ(BarAndValue(3), Bar(40) + " +0");
    EXPECT_EQ(BarAndValue(4), "");

    ResetWindows();
    console.Type("e").Type("x").Type("y");
    RunToTheWait(ShowRoundsChart);
    EXPECT_EQ(BarAndValue(5), Bar(38) + " +2");
    EXPECT_NE(BottomTitle().find("╡Press any key to continue╞"), std::string::npos);
}

// A departure from the DOS program: Esc at either pause closes the chart at once. Esc while
// the rows are drawn only pauses it, as any key does.
TEST_F(RoundsChartTest, EscAtAPauseClosesTheChart) {
    struct Case {
        const char* pause;
        int rounds;
        std::function<void(HeadlessConsole&)> script;
    };
    const Case cases[] = {
        {"the fifteenth row's", 15, [](HeadlessConsole& c) { c.Type("e").Pause(kLater).Esc(); }},
        {"a key's", 3, [](HeadlessConsole& c) { c.Type("e").Type("x").Esc(); }},
    };
    for (const Case& c : cases) {
        ResetStatsData();
        SelectCourse(AddCourse("Pine Hill"));
        AddRoundsOver(c.rounds);
        c.script(console);
        ShowRoundsChart();
        EXPECT_EQ(WindowCount, 0) << c.pause;
        EXPECT_EQ(ScreenAt(kTop, kLeft, 1), " ") << c.pause;
    }

    console.Type("e").Esc().Type("y");
    RunToTheWait(ShowRoundsChart);
    EXPECT_EQ(BarAndValue(5), Bar(38) + " +2");
    EXPECT_NE(BottomTitle().find("╡Press any key to continue╞"), std::string::npos);
}

TEST_F(RoundsChartTest, EscOrTheRightButtonAtThePromptLeavesWithoutAChart) {
    AddRoundsOver(1);
    for (const bool click : {false, true}) {
        click ? console.RightClick(10, 10) : console.Esc();
        ShowRoundsChart();
        EXPECT_EQ(WindowCount, 0) << click;
        EXPECT_EQ(ScreenAt(kTop, kLeft, 1), " ") << click;
    }
}

TEST_F(RoundsChartTest, F1ShowsTheHelpTopicList) {
    AddRoundsOver(1);
    console.Type("e").Pause(kLater).Extended(Scan::F1);
    RunToTheWait(ShowRoundsChart);
    EXPECT_NE(ScreenText(1, 25).find("About Using TLH        "), std::string::npos);
    EXPECT_NE(ScreenText(1, 25).find("About Using TLH        "), std::string::npos);
}

}  // namespace
}  // namespace tlh::testing
