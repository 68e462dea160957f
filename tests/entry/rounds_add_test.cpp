// "Add a Golf Round" on the headless console: holes, nines, dates, single-key and field
// scores, the summary, the counters with their doubling, corrections, "N=Next", and the 99
// rounds of a full round file, whose oldest may move to the golfer's history, and a round older
// than the history, which goes there.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "entry/rounds_add.h"
#include "tests/entry/rounds_fixture.h"

namespace tlh {
namespace {

constexpr const char* kFinishQuestion = "Finished, Statistics, or Corrections? - Press F, s, or c";

class AddRoundTest : public testing::RoundScreenTest {
protected:
    // The scores of the holes as the round file's record holds them, 1 to 18.
    static std::string Scores(const RoundRecord& round) {
        std::string out;
        for (size_t hole = 1; hole <= 18; ++hole) {
            out += std::to_string(round.scores[hole]) + (hole < 18 ? " " : "");
        }
        return out;
    }

    // Counters typed one field after the other, then "Correct?" answered yes.
    void TypeCounters(const std::vector<std::string>& counters) {
        console.Type("s");
        for (const std::string& counter : counters) {
            console.Type(counter).Enter();
        }
        console.Type("y");
    }
};

TEST_F(AddRoundTest, ShouldStoreABackNineOfFivesBehindNineBlankHolesAndSumIt) {
    console.Type("1").Enter().Type("b").Enter().Type("555555555");
    RunUntilScriptEnds(AddRound);
    EXPECT_NE(ScreenText(21, 21).find(kFinishQuestion), std::string::npos) << ScreenText(12, 22);
    EXPECT_EQ(ScreenAt(13, 56, 15), "╡Round Summary╞");
    EXPECT_EQ(ScreenAt(14, 48, 29), "Score For the Front Nine: 0  ");
    EXPECT_EQ(ScreenAt(15, 48, 29), " Score For the Back Nine: 45 ");
    EXPECT_EQ(ScreenAt(17, 48, 29), "            Round Totals: 45 ");
    EXPECT_EQ(ScreenAt(11, 42, 33), "5 │ 5 │ 5 │ 5 │ 5 │ 5 │ 5 │ 5 │ 5");
    ResetWindows();

    console.Type("1").Enter().Type("b").Enter().Type("555555555").Type("f");
    AddRound();
    std::string scores;
    for (int hole = 1; hole <= 18; ++hole) {
        scores += testing::Word(hole <= 9 ? 0 : 5);
    }
    EXPECT_EQ(data.Read("ANN.GLF"), testing::Field("OAK HILL", 20) + "26-12-20" +
                                        testing::Field("ANN LEE", 20) + scores +
                                        testing::Words({9, 0, 0, 0, 0, 0, 0, 0}) + "B");
    EXPECT_EQ(RoundCount(), 1);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(AddRoundTest, ShouldDrawTheScoreCardUnderTheDialog) {
    RunUntilScriptEnds(AddRound);
    EXPECT_EQ(ScreenAt(9, 4, 12), "║ 1 │ 2 │ 3 ");
    EXPECT_EQ(ScreenAt(12, 30, 11), "╡Add Round╞");
    EXPECT_EQ(ScreenAt(13, 9, 43), "Nine or Eighteen Holes? (1=9, 2=18, N=Next)");
    EXPECT_EQ(ScreenAt(13, 54, 1), "2");
    EXPECT_EQ(ScreenAt(15, 9, 22), "Round Date (yy-mm-dd):");
}

TEST_F(AddRoundTest, ShouldEndWithoutTheScreenLibrary) {
    std::filesystem::remove(data.File("tlh.hlp"));
    console.Enter();
    AddRound();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(RoundCount(), 0);
}

TEST_F(AddRoundTest, ShouldTakeSingleKeysOneToNineAndPassOverEverythingElse) {
    // "1" then "0" is a one and a passed-over key, never a ten.
    console.Enter().Enter().Type("10").Type("a").Enter().Type("2222222222222222").Type("9");
    console.Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 1);
    EXPECT_EQ(Scores(RoundTable[1]), "1 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 9");
}

TEST_F(AddRoundTest, ShouldTakeScoresUpToNinetyNineInFieldsWhenNotNinesOrBetter) {
    ProgramDefaults.ninesOrBetter = "N";
    console.Type("1").Enter().Type("f").Enter();
    console.Type("10").Enter();
    console.Type("0").Enter().Type("  ").Enter().Type("99").Enter();  // 0 and blanks: again
    console.Type("7x").Enter().Type("3").Tab();                       // x refused: again
    for (int hole = 4; hole <= 9; ++hole) {
        console.Type("4").Enter();
    }
    console.Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 1);
    EXPECT_EQ(Scores(RoundTable[1]), "10 99 3 4 4 4 4 4 4 0 0 0 0 0 0 0 0 0");
}

TEST_F(AddRoundTest, ShouldGoBackAHoleWithShiftTabButNotBeforeTheFirst) {
    // Single keys: Shift+Tab on the first hole does nothing.
    console.Type("1").Enter().Type("b").Enter();
    console.ShiftTab().Type("5").ShiftTab().Type("6").Type("7").ShiftTab().ShiftTab().Type("3");
    console.Type("4444444").Type("4").Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 1);
    EXPECT_EQ(Scores(RoundTable[1]), "0 0 0 0 0 0 0 0 0 3 4 4 4 4 4 4 4 4");

    // Fields: the field gone back to starts with what was typed there.
    ProgramDefaults.ninesOrBetter = "N";
    console.Type("1").Enter().Type("f").Enter();
    console.ShiftTab().Type("5").Enter().Type("12").ShiftTab();
    console.Enter().Enter();  // hole 1 keeps 5, hole 2 keeps the 12 left there
    for (int hole = 3; hole <= 9; ++hole) {
        console.Type("6").Enter();
    }
    console.Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 2);
    EXPECT_EQ(Scores(RoundTable[2]), "5 12 6 6 6 6 6 6 6 0 0 0 0 0 0 0 0 0");
}

TEST_F(AddRoundTest, ShouldStoreTheCountersDoubledOnANineWhenTheDefaultsSaySo) {
    struct Case {
        const char* holesKeys;
        const char* doubleStats;
        std::string scores;
        int16_t firstCounter;
    };
    const Case cases[] = {
        {"1f", "Y", "555555555", 14},
        {"1b", "y", "555555555", 14},
        {"1f", "N", "555555555", 7},
        {"2", "Y", "555555555555555555", 7},
    };
    for (const Case& c : cases) {
        StartOver();
        ProgramDefaults.doubleStatsForNines = c.doubleStats;
        const std::string keys = c.holesKeys;
        console.Type(keys.substr(0, 1)).Enter();
        if (keys.size() > 1) {
            console.Type(keys.substr(1));
        }
        console.Enter().Type(c.scores);
        TypeCounters({"7", "0", "0", "0", "0", "0"});
        console.Type("f");
        AddRound();
        const auto rounds = FileRounds("ANN.GLF");
        ASSERT_FALSE(rounds.empty()) << c.holesKeys;
        const RoundRecord& round = rounds.back();
        EXPECT_EQ(round.statistics[1], c.firstCounter) << c.holesKeys << c.doubleStats;
        for (size_t i = 2; i <= 6; ++i) {
            EXPECT_EQ(round.statistics[i], 0);
        }
        EXPECT_EQ(round.statisticsPresent, 1) << c.holesKeys;
    }
}

TEST_F(AddRoundTest, ShouldLabelTheCountersByTheirNamesAndRetypeThemAfterNo) {
    ProgramDefaults.statisticNames[3] = "  Putts  ";
    console.Type("2").Enter().Enter().Type("444444444444444444").Type("s");
    console.Type("9").Enter().ShiftTab().Type("3").Enter();  // back to the first, retyped
    for (int i = 2; i <= 6; ++i) {
        console.Type("1").Enter();
    }
    console.Type("n").Enter();  // not correct: the counters start blank again
    RunUntilScriptEnds(AddRound);
    EXPECT_EQ(ScreenAt(15, 37, 15), "  Fairways:    ");
    EXPECT_EQ(ScreenAt(17, 37, 11), "     Putts:");
    ResetWindows();

    console.Type("2").Enter().Enter().Type("444444444444444444").Type("s");
    console.Type("9").Enter().ShiftTab().Type("3").Enter();
    for (int i = 2; i <= 6; ++i) {
        console.Type("1").Enter();
    }
    console.Type("y").Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 1);
    EXPECT_EQ(RoundTable[1].statistics, (std::array<int16_t, 7>{0, 3, 1, 1, 1, 1, 1}));
}

TEST_F(AddRoundTest, ShouldGiveARoundTodaysDateWhenTheTypedDateIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"26-5-17", "26-12-20"},   // seven characters end in a blank
        {"26/05/17", "26-12-20"},  // a character outside the date's set
        {"25-07-04", "25-07-04"},
    };
    for (auto [typed, stored] : cases) {
        StartOver();
        console.Enter().Type(typed).Enter().Type("444444444444444444").Type("f");
        AddRound();
        ASSERT_EQ(RoundCount(), 1) << typed;
        EXPECT_EQ(RoundTable[1].date, stored) << typed;
    }
}

TEST_F(AddRoundTest, ShouldKeepRoundsOfOneDateInTheOrderTheyWereEntered) {
    data.Write("ANN.GLF", testing::RoundBytes("OAK HILL", "26-05-01", "ANN LEE") +
                              testing::RoundBytes("OAK HILL", "26-09-01", "ANN LEE"));
    Select(1, 1);
    for (const char* scores : {"555555555555555555", "444444444444444444"}) {
        console.Enter().Type("26-06-01").Enter().Type(scores).Type("f");
        AddRound();
    }
    const auto rounds = FileRounds("ANN.GLF");
    ASSERT_EQ(rounds.size(), 4U);
    EXPECT_EQ(rounds[0].date, "26-05-01");
    EXPECT_EQ(rounds[1].date, "26-06-01");
    EXPECT_EQ(rounds[1].scores[1], 5);
    EXPECT_EQ(rounds[2].date, "26-06-01");
    EXPECT_EQ(rounds[2].scores[1], 4);
    EXPECT_EQ(rounds[3].date, "26-09-01");
}

TEST_F(AddRoundTest, ShouldMoveFromTheLastGolferToTheFirstWithThatGolfersRounds) {
    data.Write("ANN.GLF", testing::RoundBytes("OAK HILL", "26-05-01", "ANN LEE"));
    Select(2, 1);
    ASSERT_EQ(RoundCount(), 0);
    console.Type("n").Enter();
    RunUntilScriptEnds(AddRound);
    EXPECT_EQ(CurrentSelection.golferName, testing::Field("ANN LEE", 20));
    EXPECT_EQ(CurrentSelection.golferFile, "ANN     .GLF");
    EXPECT_EQ(ScreenAt(25, 1, 20), testing::Field("ANN LEE", 20));
    EXPECT_EQ(RoundCount(), 1);
    EXPECT_EQ(RoundTable[1].golfer, testing::Field("ANN LEE", 20));
    ResetWindows();

    // The round entered after it is Ann's, in Ann's file; Bob's file stays empty.
    console.Enter().Enter().Type("333333333333333333").Type("f");
    AddRound();
    EXPECT_EQ(FileRounds("ANN.GLF").size(), 2U);
    EXPECT_EQ(data.Read("BOB.GLF"), "");
    // And "N" on the first golfer goes to the second.
    console.Type("n").Enter().Esc();
    AddRound();
    EXPECT_EQ(CurrentSelection.golferName, testing::Field("BOB KING", 20));
}

TEST_F(AddRoundTest, ShouldStartTheScoresAtHoleOneWhenCorrectionsChangeABackNineToEighteen) {
    console.Type("1").Enter().Type("b").Enter().Type("555555555").Type("c");
    console.Enter().Enter().Type("444444444444444444").Type("f");
    AddRound();
    const auto rounds = FileRounds("ANN.GLF");
    ASSERT_EQ(rounds.size(), 1U);
    EXPECT_EQ(rounds[0].holes, 18);
    EXPECT_EQ(rounds[0].nine, "N");
    EXPECT_EQ(Scores(rounds[0]), "4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4");
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(AddRoundTest, ShouldKeepTheCountersAndTheirFlagThroughCorrections) {
    console.Enter().Enter().Type("555555555555555555");
    TypeCounters({"9", "8", "31", "2", "1", "0"});
    console.Type("c").Enter().Enter().Type("444444444444444444").Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 1);
    EXPECT_EQ(RoundTable[1].statistics, (std::array<int16_t, 7>{0, 9, 8, 31, 2, 1, 0}));
    EXPECT_EQ(RoundTable[1].statisticsPresent, 1);

    // A later dialog that sets every counter to 0 leaves a round without statistics.
    console.Enter().Enter().Type("555555555555555555");
    TypeCounters({"9", "8", "31", "2", "1", "0"});
    TypeCounters({"0", "0", "0", "0", "0", "0"});
    console.Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 2);
    EXPECT_EQ(RoundTable[2].statisticsPresent, 0);
}

TEST_F(AddRoundTest, ShouldStoreNothingAfterEscAtAnyStep) {
    struct Case {
        const char* step;
        void (*script)(HeadlessConsole&);
    };
    const Case cases[] = {
        {"holes", [](HeadlessConsole& c) { c.Esc(); }},
        {"front or back", [](HeadlessConsole& c) { c.Type("1").Enter().Esc(); }},
        {"date", [](HeadlessConsole& c) { c.Enter().Esc(); }},
        {"score", [](HeadlessConsole& c) { c.Enter().Enter().Type("444").Esc(); }},
        {"score click", [](HeadlessConsole& c) { c.Enter().Enter().RightClick(11, 6); }},
        {"summary", [](HeadlessConsole& c) { c.Enter().Enter().Type("444444444444444444").Esc(); }},
        {"counter",
         [](HeadlessConsole& c) { c.Enter().Enter().Type("444444444444444444s5").Enter().Esc(); }},
        {"after counters",
         [](HeadlessConsole& c) {
             c.Enter().Enter().Type("444444444444444444s");
             for (int i = 0; i < 6; ++i) {
                 c.Enter();
             }
             c.Type("y").Esc();
         }},
    };
    for (const Case& c : cases) {
        c.script(console);
        AddRound();
        EXPECT_EQ(data.Read("ANN.GLF"), "") << c.step;
        EXPECT_EQ(RoundCount(), 0) << c.step;
        EXPECT_EQ(WindowCount, 0) << c.step;
        EXPECT_EQ(console.ScriptLeft(), 0U) << c.step;
    }
}

TEST_F(AddRoundTest, ShouldTakeTheRoundOutAgainWhenItsFileCannotBeWritten) {
    data.Write("ANN.GLF", testing::RoundBytes("OAK HILL", "26-05-01", "ANN LEE"));
    Select(1, 1);
    const std::string before = data.Read("ANN.GLF");
    machine.dos.failStep = [](std::string_view step) { return step == "write" ? ENOSPC : 0; };
    console.Enter().Enter().Type("444444444444444444").Type("f");
    Stay();
    AddRound();
    machine.dos.failStep = nullptr;
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(RoundCount(), 1);
    EXPECT_EQ(data.Read("ANN.GLF"), before);
    EXPECT_EQ(WindowCount, 0);
}

// Bob's round file full: his oldest round of 24-06-01 before 98 of 26-01-01. Ann, selected,
// has room. F1 at a message box notes its text.
class FullRoundFileTest : public AddRoundTest {
protected:
    FullRoundFileTest() {
        full = testing::RoundBytes("OAK HILL", "24-06-01", "BOB KING");
        for (int i = 2; i <= kMaxRounds; ++i) {
            full += testing::RoundBytes("OAK HILL", "26-01-01", "BOB KING");
        }
        data.Write("BOB.GLF", full);
        HelpTopicsHook = [this] {
            const WindowRecord& box = TopWindow();
            shown.push_back(ScreenAt(21, box.left + 1, box.width - 2));
        };
    }

    // The keys that bring the screen to the question: at once for Bob, or after "N" and the
    // holes for Ann.
    void ToTheQuestion(bool atOnce) {
        Select(atOnce ? 2 : 1, 1);
        if (!atOnce) {
            console.Type("n").Enter().Type("2").Enter();
        }
        console.Extended(59);
    }

    std::string full;
};

constexpr const char* kMoveQuestion = "99 Rounds Stored - Move Oldest to History? (Yes/no)";

TEST_F(FullRoundFileTest, ShouldMoveTheOldestRoundToHistoryOnYesAndStoreTheNewOne) {
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "when the screen opens" : "after N");
        shown.clear();
        data.Write("BOB.GLF", full);
        std::filesystem::remove(data.File("BOB.GLH"));
        ToTheQuestion(atOnce);
        console.Type("y");
        if (atOnce) {
            console.Enter();  // eighteen holes
        }
        console.Enter().Type("333333333333333333").Type("f");
        AddRound();
        EXPECT_EQ(shown, (std::vector<std::string>{kMoveQuestion}));
        const auto history = FileRounds("BOB.GLH");
        ASSERT_EQ(history.size(), 1U);
        EXPECT_EQ(history[0].date, "24-06-01");
        const auto rounds = FileRounds("BOB.GLF");
        ASSERT_EQ(rounds.size(), static_cast<size_t>(kMaxRounds));
        EXPECT_EQ(rounds.front().date, "26-01-01");
        EXPECT_EQ(rounds.back().date, "26-12-20");
        EXPECT_EQ(rounds.back().scores[1], 3);
        EXPECT_EQ(RoundCount(), kMaxRounds);
        EXPECT_EQ(data.Read("ANN.GLF"), "");
        EXPECT_EQ(console.ScriptLeft(), 0U);
        EXPECT_EQ(WindowCount, 0);
    }
}

TEST_F(FullRoundFileTest, ShouldKeepEveryRoundWhereItIsWhenTheOldestStays) {
    // The screen that had the question at its start ends as it did with "Too Many Rounds";
    // after "N" the holes are asked again, and Esc there leaves.
    struct Case {
        const char* what;
        bool atOnce;
        const char* answer;
        std::string history;  // BOB.GLH before, empty for none
        std::vector<std::string> messages;
    };
    const std::string damaged = testing::RoundBytes("OAK HILL", "23-01-01", "BOB KING") + "x";
    const std::string diskError = "Disk Error - Return to DOS? (Yes/no)";
    const Case cases[] = {
        {"No when the screen opens", true, "n", "", {kMoveQuestion}},
        {"Esc when the screen opens", true, "\x1B", "", {kMoveQuestion}},
        {"Yes with a damaged history when the screen opens",
         true,
         "y",
         damaged,
         {kMoveQuestion, diskError}},
        {"No after N", false, "n", "", {kMoveQuestion}},
        {"Esc after N", false, "\x1B", "", {kMoveQuestion}},
        {"Yes with a damaged history after N", false, "y", damaged, {kMoveQuestion, diskError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        std::filesystem::remove(data.File("BOB.GLH"));
        if (!c.history.empty()) {
            data.Write("BOB.GLH", c.history);
        }
        ToTheQuestion(c.atOnce);
        console.Key(static_cast<uint8_t>(c.answer[0]));
        if (!c.history.empty()) {
            console.Extended(59);
            Stay();
        }
        if (!c.atOnce) {
            console.Esc();
        }
        AddRound();
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(data.Read("BOB.GLF"), full);
        EXPECT_EQ(data.Has("BOB.GLH"), !c.history.empty());
        if (!c.history.empty()) {
            EXPECT_EQ(data.Read("BOB.GLH"), c.history);
        }
        EXPECT_EQ(data.Read("ANN.GLF"), "");
        EXPECT_EQ(RoundCount(), kMaxRounds);
        EXPECT_EQ(RoundTable[1].date, "24-06-01");
        EXPECT_EQ(FileErrorFlag, 0);
        EXPECT_EQ(console.ScriptLeft(), 0U);
        EXPECT_EQ(WindowCount, 0);
    }
}

// Yes says the oldest may move; it moves with the round stored, so a round abandoned in the
// score card, or after corrections, moves nothing.
TEST_F(FullRoundFileTest, ShouldMoveNothingWhenTheRoundIsAbandonedAfterYes) {
    const char* const abandons[] = {"\x1B", "333333333333333333c\r\x1B"};
    for (const char* abandon : abandons) {
        SCOPED_TRACE(abandon);
        shown.clear();
        ToTheQuestion(true);
        console.Type("y").Enter().Enter().Type(abandon);
        AddRound();
        EXPECT_EQ(shown, (std::vector<std::string>{kMoveQuestion}));
        EXPECT_EQ(data.Read("BOB.GLF"), full);
        EXPECT_FALSE(data.Has("BOB.GLH"));
        EXPECT_EQ(RoundCount(), kMaxRounds);
        EXPECT_EQ(RoundTable[1].date, "24-06-01");
        EXPECT_EQ(console.ScriptLeft(), 0U);
        EXPECT_EQ(WindowCount, 0);
    }
}

// Ann's history holds a round of 26-06-01: a round dated before it goes into the history, and
// the screen says so; one of its date or later goes into the round file.
TEST_F(AddRoundTest, ShouldStoreARoundOlderThanTheHistoryInTheHistoryAndSaySo) {
    struct Case {
        const char* date;
        size_t historyRounds;
        size_t fileRounds;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"26-01-15", 2, 0, {"Round Stored in History"}},
        {"26-06-01", 1, 1, {}},
    };
    HelpTopicsHook = [this] {
        const WindowRecord& box = TopWindow();
        const std::string text = ScreenAt(21, box.left + 1, box.width - 2);
        const size_t first = text.find_first_not_of(' ');
        shown.push_back(text.substr(first, text.find_last_not_of(' ') + 1 - first));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        shown.clear();
        data.Write("ANN.GLF", "");
        data.Write("ANN.GLH", testing::RoundBytes("OAK HILL", "26-06-01", "ANN LEE"));
        Select(1, 1);
        console.Enter().Type(c.date).Enter().Type("333333333333333333").Type("f");
        if (!c.messages.empty()) {
            console.Extended(59).Enter();
        }
        AddRound();
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(FileRounds("ANN.GLH").size(), c.historyRounds);
        EXPECT_EQ(FileRounds("ANN.GLF").size(), c.fileRounds);
        EXPECT_EQ(static_cast<size_t>(RoundCount()), c.fileRounds);
        EXPECT_EQ(console.ScriptLeft(), 0U);
        EXPECT_EQ(WindowCount, 0);
    }
}

}  // namespace
}  // namespace tlh
