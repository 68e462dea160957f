// The Handicap Index window on the headless console: the index and Course Handicap in its top
// frame, a line per differential with the used ones marked, the notes under them, and any key
// giving back the screen it covered.
#include "statscreens/whs_window.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "data/history.h"
#include "data/strokeindex.h"
#include "stats/whs.h"
#include "tests/stats/long_record.h"
#include "tests/stats/stats_fixture.h"
#include "tests/statscreens/statscreens_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

// Pine Hill (rated 70.5 at slope 113, stroke index = hole number in Course.hcp) selected, and
// Oak Vale without a slope. The date window of the statistics tests, the 2020s, is no limit to
// the index: a round of 1998 counts.
class HandicapIndexWindowTest : public StatsScreenTest {
protected:
    HandicapIndexWindowTest() {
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

// A front nine, then 20 eighteens of 84 (13.5) that leave it without a pair, then a back nine
// that waits. The Low Handicap Index, 11.5 from the third eighteen (13.5 - 2.0), stands at the
// end of the heading. The notes fit their row: with a round on Oak Vale too, the reasons give
// way to the count.
TEST_F(HandicapIndexWindowTest, ANineLeftWithoutAPairIsNotCountedAndTheNotesFitTheirRow) {
    const struct {
        bool oakVale;
        std::string notes;
    } cases[] = {
        {false, "║* used ∙ 1 round not counted: nine without a pair ∙ a nine waits for its pair ║"},
        {true, "║* used ∙ 2 rounds not counted ∙ a nine waits for its pair                     ║"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oakVale);
        RoundTable = EmptyRounds();
        AddNine("Pine Hill", DateOf(0), "F", NineOfTotal(40));
        for (int k = 1; k <= 20; ++k) {
            AddEighteenOver("Pine Hill", DateOf(k), 12);
        }
        if (c.oakVale) {
            AddEighteenOver("Oak Vale", DateOf(21), 3);
        }
        AddNine("Pine Hill", DateOf(22), "B", NineOfTotal(40));
        EXPECT_THROW(ShowHandicapIndexWindow(), HeadlessInputExhausted);
        EXPECT_EQ(
            ScreenAt(2, 1, 80),
            "║ Date      Course                Score   Diff  Notes  Low Handicap Index 11.5 ║");
        EXPECT_EQ(ScreenAt(3, 3, 8), DateOf(1));
        EXPECT_EQ(ScreenAt(23, 1, 80), c.notes);
        CloseWindow();
    }
}

// ANN's 250 rounds: the oldest 151 in her history file, the newest 99 in the round table. The
// window shows the index and the newest 20 differentials of the 250 counted as one list. A
// history that ends in part of a record raises the file prompt; going on, the window shows
// the index of the round table alone.
TEST_F(HandicapIndexWindowTest, CountsTheHistoryFileBeforeTheRoundTable) {
    const std::vector<RoundRecord> all = LongRecord(250, {"PINE HILL"});
    const std::span<const RoundRecord> newest = std::span(all).subspan(151);
    const std::vector<RoundRecord> older(all.begin(), all.begin() + 151);
    const struct {
        const char* name;
        std::string history;
        std::span<const RoundRecord> counted;
    } cases[] = {
        {"whole", HistoryBytes(older), all},
        {"unreadable", HistoryBytes(older) + "x", newest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoundTable = EmptyRounds();
        for (size_t k = 0; k < newest.size(); ++k) {
            RoundTable[k + 1] = newest[k];
        }
        CurrentSelection.golferFile = "ANN     .GLF";
        data.Write("ANN.GLH", c.history);
        const HandicapIndexRecord expected =
            ComputeHandicapIndex(c.counted, CourseTable, LoadStrokeIndexes());
        ASSERT_GT(expected.differentials.size(), 20U);
        if (c.counted.size() != all.size()) {
            console.Key('N');  // go on at the prompt
        }
        EXPECT_THROW(ShowHandicapIndexWindow(), HeadlessInputExhausted);
        EXPECT_NE(ScreenAt(1, 1, 80).find("\u2561Handicap Index " + HandicapIndexText(expected) +
                                          " \u2219"),
                  std::string::npos)
            << ScreenAt(1, 1, 80);
        for (size_t k = 0; k < 20; ++k) {
            const WhsDifferential& d =
                expected.differentials[expected.differentials.size() - 20 + k];
            EXPECT_EQ(ScreenAt(static_cast<int>(3 + k), 3, 76)
                          .substr(0, DifferentialLine(d, c.counted).size()),
                      DifferentialLine(d, c.counted))
                << k;
        }
        EXPECT_EQ(console.ScriptLeft(), 0U);
        CloseWindow();
    }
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
