// The golfer rankings on the headless console: the first pass over golfers with round files
// on disk, Esc during it, the sort window, the redisplay from the stored rows, and the report
// as the printer receives it, also from a printer that fails.
#include "statscreens/rankings.h"
#include "platform/keycodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/files.h"
#include "graphs/dist.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "tests/statscreens/statscreens_fixture.h"
#include "ui/errors.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

constexpr uint8_t kHome = Scan::Home, kUp = Scan::Up, kPgUp = Scan::PgUp, kEnd = Scan::End,
                  kDown = Scan::Down, kPgDn = Scan::PgDn;

// The golfers, listed in this order, all on courses of the test pars (72, rating 0):
//   ANN five eighteens on Pine Hill, fronts 44 to 52 and backs of par: +12, 0, +12;
//       par 4s 5.2; deviations 2.4, 0, 2.4; differentials 8 to 16 give 8, nines 0.
//   BOB two eighteens of 90 on Oak Vale: +18, 0, +18; par 4s 5.8; too few for a handicap,
//       four nines give 0.
//   CAL three front nines of 39 on Pine Hill and no eighteen: +3, 0, 0; par 4s 4.6; nines 3.
//   DAN no rounds: not listed.
//   EVE five eighteens of par on Pine Hill: all 0, handicaps 0.
constexpr const char* kAnn =
    "ANN                 │  12   0  12│  3.0  5.2  5.0│  2.4  0.0  2.4│  8.0   0.0";
constexpr const char* kBob =
    "BOB                 │  18   0  18│  3.0  5.8  5.0│  0.0  0.0  0.0│   NA   0.0";
constexpr const char* kCal =
    "CAL                 │   3   0   0│  3.0  4.6  5.0│  0.0  0.0  0.0│   NA   3.0";
constexpr const char* kEve =
    "EVE                 │   0   0   0│  3.0  4.0  5.0│  0.0  0.0  0.0│  0.0   0.0";

// Pine Hill selected, golfer BOB selected with his rounds loaded.
class RankingsTest : public StatsScreenTest {
protected:
    RankingsTest() {
        SelectCourse(AddCourse("Pine Hill"));
        AddCourse("Oak Vale");
        ListGolfer("Ann", [] {
            for (int k = 0; k < 5; ++k) {
                AddEighteenOfTotal("Pine Hill", DateOf(k), 80 + 2 * k);
            }
        });
        ListGolfer("Bob", [] {
            AddEighteenOfTotal("Oak Vale", DateOf(0), 90);
            AddEighteenOfTotal("Oak Vale", DateOf(1), 90);
        });
        ListGolfer("Cal", [] {
            for (int k = 0; k < 3; ++k) {
                AddNine("Pine Hill", DateOf(k), "F", NineOfTotal(39));
            }
        });
        ListGolfer("Dan", [] {});
        ListGolfer("Eve", [] {
            for (int k = 0; k < 5; ++k) {
                AddEighteenOfTotal("Pine Hill", DateOf(k), 72);
            }
        });
        SelectGolfer(2);
    }

    // Lists the golfer after the others and writes the round file of the rounds `add` puts
    // in the round table.
    static void ListGolfer(const std::string& name, const std::function<void()>& add) {
        GolferRecord& golfer = GolferTable[static_cast<size_t>(GolferCount() + 1)];
        golfer.name = Padded(name);
        std::string base = name;
        base.resize(8, ' ');
        golfer.fileName = base + ".GLF";
        UpperCase(golfer.fileName);
        ClearRounds();
        add();
        for (int16_t slot = 1; slot <= RoundCount(); ++slot) {
            RoundTable[static_cast<size_t>(slot)].golfer = golfer.name;
        }
        CurrentSelection.golferFile = golfer.fileName;
        WriteRoundFile();
        ClearRounds();
    }
    static void ClearRounds() {
        for (RoundRecord& round : RoundTable) {
            round = RoundRecord{};
        }
    }
    static void SelectGolfer(size_t slot) {
        CurrentSelection.golferName = GolferTable[slot].name;
        CurrentSelection.golferFile = GolferTable[slot].fileName;
        CurrentSelection.golferChanged = true;
        ReloadRounds();
    }

    // Keys for the prompt come once the first pass is done: a key waiting while the rows
    // come is read, and only Esc there means anything.
    HeadlessConsole& AfterThePass() { return console.Pause(1000); }
    static std::string Repeated(const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) {
            out += text;
        }
        return out;
    }
    void RunToTheWait() { EXPECT_THROW(ShowGolferRankings(), HeadlessInputExhausted); }
    std::string RowAt(int row) const { return ScreenAt(row, 2, 77); }
    std::string Printed() const { return data.Read("printer.txt"); }
};

TEST_F(RankingsTest, TheFirstPassListsEveryGolferWithRoundsAndEndsWithTwoTones) {
    RunToTheWait();
    std::string expected =
        "╔════════════╡Displaying Summaries for all Golfers on all Courses╞═════════════╗\n"
        "║Golfer Name:        │   + - Par  │    Avgerage   │ Avg. Deviation│  Handicaps ║\n"
        "║                    │ Fnt Bak Tot│  3's  4,s  5's│  Fnt  Bak  Tot│  All  Nines║\n"
        "║--------------------│------------│---------------│---------------│------------║\n";
    for (const char* row : {kAnn, kBob, kCal, kEve}) {
        expected += "║" + std::string(row) + " ║\n";
    }
    for (int row = 11; row <= 19; ++row) {
        expected += "║" + std::string(78, ' ') + "║\n";
    }
    expected += "╚" + Repeated("═", 26) + "╡Press any key to continue╞" + Repeated("═", 25) + "╝";
    EXPECT_EQ(ScreenText(3, 20), expected);
    EXPECT_EQ(ScreenAttrs(7, 2, 2), "70 70");
    EXPECT_EQ(console.sounds, (std::vector<std::string>{"tone 400 55", "tone 400 55"}));
}

// Thirteen rows fill the list; each further golfer scrolls it up a line.
TEST_F(RankingsTest, RowsScrollOnceTheListIsFull) {
    for (int g = 0; g < 12; ++g) {
        ListGolfer("Zed" + std::to_string(10 + g),
                   [] { AddEighteenOfTotal("Pine Hill", DateOf(0), 72); });
    }
    RunToTheWait();
    EXPECT_EQ(RowAt(7).substr(0, 5), "EVE  ");  // ANN, BOB and CAL went off the top
    EXPECT_EQ(RowAt(19).substr(0, 5), "ZED21");
}

// A departure from the DOS program: at the prompt the scroll keys move the thirteen rows over
// the whole list; any other key still opens the sort window.
TEST_F(RankingsTest, ScrollKeysAtThePromptShowTheWholeList) {
    for (int g = 0; g < 16; ++g) {  // with ANN, BOB, CAL and EVE, twenty rows
        ListGolfer("Zed" + std::to_string(10 + g),
                   [] { AddEighteenOfTotal("Pine Hill", DateOf(0), 72); });
    }
    struct Case {
        const char* keys;
        std::vector<uint8_t> scans;
        const char* first;  // the golfer on row 7
        const char* last;   // and on row 19
    };
    const Case cases[] = {
        {"none: the last thirteen", {}, "ZED13", "ZED25"},
        {"Home", {kHome}, "ANN  ", "ZED18"},
        {"Home Down", {kHome, kDown}, "BOB  ", "ZED19"},
        {"Home Up: no further", {kHome, kUp}, "ANN  ", "ZED18"},
        {"Home PgDn: up to the last thirteen", {kHome, kPgDn}, "ZED13", "ZED25"},
        {"Up PgUp", {kUp, kPgUp}, "ANN  ", "ZED18"},
        {"Home End", {kHome, kEnd}, "ZED13", "ZED25"},
        {"Down at the end: no further", {kDown}, "ZED13", "ZED25"},
    };
    for (const Case& c : cases) {
        AfterThePass();
        for (const uint8_t scan : c.scans) {
            console.Extended(scan);
        }
        RunToTheWait();
        EXPECT_EQ(RowAt(7).substr(0, 5), c.first) << c.keys;
        EXPECT_EQ(RowAt(19).substr(0, 5), c.last) << c.keys;
        EXPECT_EQ(WindowCount, 1) << c.keys << ": the prompt waits again";
        ResetWindows();
    }
    AfterThePass().Extended(kHome);
    RunToTheWait();
    EXPECT_EQ(RowAt(7), kAnn) << "the first row, whole";

    ResetWindows();
    AfterThePass().Extended(kHome).Type("x");
    RunToTheWait();
    EXPECT_NE(ScreenAt(7, 10, 40).find("Select Sort Criteria"), std::string::npos);
}

// The report's header on the headless clock's day, unsorted.
constexpr const char* kUnsortedHeader =
    "                                   Tallyholm\n"
    "                               Golfer Rankings\n"
    "                            Printed On: 12-20-2026\n"
    "                             Ranked By: Unsorted\n"
    "                             -------------------\n"
    "\n"
    "Golfer Name:        |   + - Par  |    Avgerage   | Avg. Deviation|  Handicaps\n"
    "                    | Fnt Bak Tot|  3's  4,s  5's|  Fnt  Bak  Tot|  All  Nines\n"
    "--------------------|------------|---------------|---------------|------------\n";

TEST_F(RankingsTest, WithoutASelectedCourseTheListIsEmpty) {
    CurrentSelection.courseName = std::string(20, ' ');
    AfterThePass().Type("x").Type("p");
    RunToTheWait();
    EXPECT_EQ(RowAt(7), std::string(77, ' '));
    EXPECT_EQ(console.sounds.size(), 2U);
    EXPECT_EQ(Printed(), std::string(kUnsortedHeader) + "\f\n");
}

// Esc read while the rows come leaves at once, with the golfer selected before and his
// rounds back in the round table; so does Esc at the prompt after the list.
TEST_F(RankingsTest, EscLeavesAndGivesTheSelectedGolferAndHisRoundsBack) {
    struct Case {
        const char* when;
        size_t tones;
    };
    const Case cases[] = {{"during the first pass", 0}, {"at the prompt", 2}};
    for (const Case& c : cases) {
        console.sounds.clear();
        if (c.tones > 0) {
            AfterThePass();
        }
        console.Esc();
        ShowGolferRankings();
        EXPECT_EQ(console.sounds.size(), c.tones) << c.when;
        EXPECT_EQ(WindowCount, 0) << c.when;
        EXPECT_EQ(CurrentSelection.golferName, Padded("Bob")) << c.when;
        EXPECT_EQ(CurrentSelection.golferFile, "BOB     .GLF") << c.when;
        EXPECT_EQ(RoundCount(), 2) << c.when;
        EXPECT_EQ(RoundTable[1].golfer, Padded("Bob")) << c.when;
    }
}

TEST_F(RankingsTest, TheSortWindowOffersTheEightCriteriaAndPrinting) {
    std::string window;
    HelpTopicsHook = [&] {
        for (int row = 7; row <= 21; ++row) {
            window += ScreenAt(row, 10, 40) + "\n";
        }
    };
    AfterThePass().Type("x").Extended(59).Esc();  // F1 shows the window to the test
    RunToTheWait();
    EXPECT_EQ(window,
              "╔════════╡Select Sort Criteria╞════════╗\n"
              "║1.  Front + - Par                     ║\n"
              "║2.  Back + - Par                      ║\n"
              "║3.  Eighteen + - Par                  ║\n"
              "║4.  Front Average Deviation           ║\n"
              "║5.  Back Average Deviation            ║\n"
              "║6.  Eighteen Average Deviation        ║\n"
              "║7.  Eighteen Hole Handicap            ║\n"
              "║8.  Nine Hole Handicap                ║\n"
              "║                                      ║\n"
              "║ Options:                             ║\n"
              "║     Enter Your Selection (1-8,P):    ║\n"
              "║     Enter P to print                 ║\n"
              "║     Enter ESC to Exit                ║\n"
              "╚══════════════════════════════════════╝\n");
    EXPECT_EQ(WindowCount, 1);
}

// Sorting by 3 puts CAL, who played no eighteen and so stands at 0, among the even-par
// golfers: CAL before EVE, as the sort leaves them. By 7 the golfers without a handicap come
// last, CAL now before BOB. The rows are shown from what the first pass kept: a course
// changed meanwhile changes nothing.
TEST_F(RankingsTest, SortingShowsTheStoredRowsInTheCriterionsOrder) {
    HelpTopicsHook = [] { CourseTable[1].par[1] = 5; };
    AfterThePass().Type("x").Extended(59).Type("3");
    AfterThePass().Type("x").Type("7");
    RunToTheWait();
    EXPECT_EQ(RowAt(7), kEve);
    EXPECT_EQ(RowAt(8), kAnn);
    EXPECT_EQ(RowAt(9), kCal);
    EXPECT_EQ(RowAt(10), kBob);
    EXPECT_EQ(RowAt(11), std::string(77, ' '));

    ResetWindows();
    CourseTable[1].par[1] = 4;
    HelpTopicsHook = nullptr;
    AfterThePass().Type("x").Type("3");
    RunToTheWait();
    EXPECT_EQ(RowAt(7), kCal);
    EXPECT_EQ(RowAt(8), kEve);
    EXPECT_EQ(RowAt(9), kAnn);
    EXPECT_EQ(RowAt(10), kBob);
}

// With the window over 2028 only Fay played: she ranks first, and the golfers without a round
// in the window follow in the order they were listed, whatever the criterion.
TEST_F(RankingsTest, GolfersWithoutARoundInTheWindowFollowThoseWithOne) {
    ListGolfer("Fay", [] { AddEighteenOfTotal("Pine Hill", "28-06-01", 95); });
    ProgramDefaults.oldestDate = "28-01-01";
    for (const char* criterion : {"1", "3", "6", "7"}) {
        SCOPED_TRACE(criterion);
        ResetWindows();
        AfterThePass().Type("x").Type(criterion);
        RunToTheWait();
        std::string names;
        for (int row = 7; row <= 11; ++row) {
            names += RowAt(row).substr(0, 4);
        }
        EXPECT_EQ(names, "FAY ANN BOB CAL EVE ");
    }
}

// P before any sort prints the rows as first listed, ranked by "Unsorted"; other keys in
// the sort window change nothing.
TEST_F(RankingsTest, PrintingBeforeAnySortPrintsTheListAsBuilt) {
    AfterThePass().Type("x").Type("9");
    AfterThePass().Type("x").Type("P");
    RunToTheWait();
    EXPECT_EQ(Printed(),
              std::string(kUnsortedHeader) +
                  "ANN                 |  12   0  12|  3.0  5.2  5.0|  2.4  0.0  2.4|  8.0   0.0\n"
                  "BOB                 |  18   0  18|  3.0  5.8  5.0|  0.0  0.0  0.0|   NA   0.0\n"
                  "CAL                 |   3   0   0|  3.0  4.6  5.0|  0.0  0.0  0.0|   NA   3.0\n"
                  "EVE                 |   0   0   0|  3.0  4.0  5.0|  0.0  0.0  0.0|  0.0   0.0\n"
                  "\f\n");
    EXPECT_EQ(RowAt(7), kAnn);  // the screen is whole again
    EXPECT_EQ(WindowCount, 1);
}

// Fifty golfers: 47 rows, a form feed, the header again, 3 rows and the last form feed.
TEST_F(RankingsTest, FiftyGolfersPrintOnTwoPages) {
    ResetStatsData();
    SelectCourse(AddCourse("Pine Hill"));
    std::string rows;
    for (int g = 10; g < 60; ++g) {
        const std::string name = "G" + std::to_string(g);
        ListGolfer(name, [] { AddEighteenOfTotal("Pine Hill", DateOf(0), 72); });
        rows +=
            name + "                 |   0   0   0|  3.0  4.0  5.0|  0.0  0.0  0.0|   NA    NA\n";
    }
    AfterThePass().Type("x").Type("p");
    RunToTheWait();
    const size_t page = 47 * 78;
    EXPECT_EQ(Printed(), kUnsortedHeader + rows.substr(0, page) + "\f\n" + kUnsortedHeader +
                             rows.substr(page) + "\f\n");
}

// A printer that cannot be opened, a device that fails while it takes the report, and a
// command that fails: each is asked about once, "N" goes on, and the rankings stand on the
// screen again.
TEST_F(RankingsTest, AFailingPrinterIsAskedAboutOnceAndTheRankingsComeBack) {
    const std::string targets[] = {data.File("no-such-directory/printer.txt"), "/dev/full",
                                   "|exit 3"};
    for (const std::string& target : targets) {
        ResetWindows();
        machine.config.printer = target;
        std::string question;
        HelpTopicsHook = [&] { question = ScreenAt(21, 19, 44); };
        AfterThePass().Type("x").Type("p").Extended(59).Type("n");
        RunToTheWait();
        EXPECT_EQ(question, "│Device I/O Error - Return to DOS? (Yes/no)│") << target;
        EXPECT_EQ(console.ScriptLeft(), 0U) << target;
        EXPECT_EQ(FileErrorFlag, 0) << target;
        EXPECT_EQ(HandlerInForce, ErrorHandlerKind::File) << target;
        EXPECT_EQ(WindowCount, 1) << target;
        EXPECT_EQ(RowAt(7), kAnn) << target;
        EXPECT_NE(ScreenText(20, 20).find("Press any key to continue"), std::string::npos);
    }
}

// Alt G in the score distribution opens the rankings; Esc there gives the distribution back,
// with the golfer selected before and his rounds.
TEST_F(RankingsTest, AltGInTheScoreDistributionOpensTheRankings) {
    std::string seen;
    HelpTopicsHook = [&] { seen = ScreenText(3, 3); };
    console.Alt('g');
    AfterThePass().Extended(59).Esc();
    AllCoursesTypePercents percents{};
    EXPECT_THROW(ShowScoreDistribution(0, percents), HeadlessInputExhausted);
    EXPECT_NE(seen.find("Displaying Summaries for all Golfers on all Courses"), std::string::npos);
    EXPECT_NE(ScreenText(1, 25).find("Score Distribution Graph"), std::string::npos);
    EXPECT_EQ(ScreenAt(1, 50, 17), "Keys: Alt A,N,R,G");
    EXPECT_EQ(CurrentSelection.golferName, Padded("Bob"));
    EXPECT_EQ(RoundCount(), 2);
}

}  // namespace
}  // namespace tlh::testing
