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
#include "ui/statusline.h"

namespace tlh {
namespace {

// Queues key presses on a headless console, runs AddRound on them, then checks the screen cells,
// the round table and the bytes of the golfers' files. The keys come first because AddRound
// consumes them while it runs. A script that leaves a question unanswered goes through
// RunUntilScriptEnds, which keeps the windows up for ScreenAt and ScreenText, so ResetWindows has
// to follow before the next run. Rounds stored by one run stay in the table for the next one in
// the same test unless StartOver clears them.
constexpr const char* kFinishQuestion = "Finished, Statistics, or Corrections? - Press F, s, or c";

class AddRoundTest : public testing::RoundScreenTest {
protected:
    // The scores of the holes as the round file's record holds them, 1 to 18.
    static std::string Scores(const RoundRecord& round) {
        // Slot 0 of the scores is skipped, as holes count from 1. Holes not played come out as 0,
        // so a back nine of fives reads as nine zeros and nine fives.
        std::string out;
        for (size_t hole = 1; hole <= 18; ++hole) {
            out += std::to_string(round.scores[hole]) + (hole < 18 ? " " : "");
        }
        return out;
    }

    // Counters typed one field after the other, then "Correct?" answered yes.
    void TypeCounters(const std::vector<std::string>& counters) {
        // Needs the dialog to stand at kFinishQuestion, where "s" opens the counters. Six values
        // are expected, one per field; with fewer, the "y" would land in a counter. The dialog
        // then returns to the same question, so the caller still has to answer it.
        console.Type("s");
        for (const std::string& counter : counters) {
            console.Type(counter).Enter();
        }
        console.Type("y");
    }
};

TEST_F(AddRoundTest, ShouldStoreABackNineOfFivesBehindNineBlankHolesAndSumIt) {
    // "b" takes no Enter; the one after it accepts the date on offer. Nine keys fill holes 10 to
    // 18, and the script ends at the question.
    console.Type("1").Enter().Type("b").Enter().Type("555555555");
    RunUntilScriptEnds(AddRound);
    EXPECT_NE(ScreenText(21, 21).find(kFinishQuestion), std::string::npos) << ScreenText(12, 22);
    EXPECT_EQ(ScreenAt(13, 56, 15), "╡Round Summary╞");
    EXPECT_EQ(ScreenAt(14, 48, 29), "Score For the Front Nine: 0  ");
    // 9 x 5 = 45, and with holes 1 to 9 at 0 the round total is 45 too.
    EXPECT_EQ(ScreenAt(15, 48, 29), " Score For the Back Nine: 45 ");
    EXPECT_EQ(ScreenAt(17, 48, 29), "            Round Totals: 45 ");
    EXPECT_EQ(ScreenAt(11, 42, 33), "5 │ 5 │ 5 │ 5 │ 5 │ 5 │ 5 │ 5 │ 5");
    ResetWindows();

    // The same keys with "f" added, which is what stores the round. The run above must have stored
    // nothing, or the count below would be 2.
    console.Type("1").Enter().Type("b").Enter().Type("555555555").Type("f");
    AddRound();
    std::string scores;
    for (int hole = 1; hole <= 18; ++hole) {
        scores += testing::Word(hole <= 9 ? 0 : 5);
    }
    // The whole record in file order: course, date, golfer, 18 scores, 9 holes played, seven zero
    // words as no counters were typed, and the letter of the nine.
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
    // The field starts with "2", so a bare Enter here means eighteen holes in the other tests.
    EXPECT_EQ(ScreenAt(13, 54, 1), "2");
    EXPECT_EQ(ScreenAt(15, 9, 22), "Round Date (yy-mm-dd):");
}

TEST_F(AddRoundTest, ShouldEndWithoutTheScreenLibrary) {
    std::filesystem::remove(data.File("tlh.hlp"));
    console.Enter();
    AddRound();
    EXPECT_EQ(WindowCount, 0);
    // The one Enter has to be consumed, so AddRound waits for a key before it gives up.
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(RoundCount(), 0);
}

TEST_F(AddRoundTest, ShouldTakeSingleKeysOneToNineAndPassOverEverythingElse) {
    console.Enter().Enter().Type("3").Type("a").Enter().Type("2222222222222222").Type("9");
    console.Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 1);
    EXPECT_EQ(Scores(RoundTable[1]), "3 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 9");
}

// With single keys a 0 right after a 1 makes that hole a 10, on the last hole at the summary's
// question; a 0 anywhere else is passed over.
TEST_F(AddRoundTest, ShouldMakeAOneFollowedByAZeroATen) {
    struct Case {
        const char* what;
        const char* holes;  // "2" or "1f"
        const char* keys;   // the score keys, then any answers to the summary's question
        std::string scores;
        std::string card;  // the front nine's cells, holes 1 to 9
        const char* total;
    };
    const Case cases[] = {
        {"on the first hole", "2", "1044444444444444444", "10 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4",
         "10│ 4 │ 4 │ 4 │ 4 │ 4 │ 4 │ 4 │ 4 ", "78"},
        {"twice in a row", "1f", "1010444444400", "10 10 4 4 4 4 4 4 4 0 0 0 0 0 0 0 0 0",
         "10│ 10│ 4 │ 4 │ 4 │ 4 │ 4 │ 4 │ 4 ", "48"},
        {"on the last hole, at the summary", "1f", "4444444410",
         "4 4 4 4 4 4 4 4 10 0 0 0 0 0 0 0 0 0", "4 │ 4 │ 4 │ 4 │ 4 │ 4 │ 4 │ 4 │ 10", "42"},
        {"a 0 not right after a 1", "1f", "0401a04444444", "4 1 4 4 4 4 4 4 4 0 0 0 0 0 0 0 0 0",
         "4 │ 1 │ 4 │ 4 │ 4 │ 4 │ 4 │ 4 │ 4 ", "33"},
        {"a 0 after a 10 is no 100", "1f", "100444444440", "10 4 4 4 4 4 4 4 4 0 0 0 0 0 0 0 0 0",
         "10│ 4 │ 4 │ 4 │ 4 │ 4 │ 4 │ 4 │ 4 ", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string holes = c.holes;
        for (const bool finish : {false, true}) {
            StartOver();
            console.Type(holes.substr(0, 1)).Enter().Type(holes.substr(1)).Enter().Type(c.keys);
            if (!finish) {
                RunUntilScriptEnds(AddRound);
                EXPECT_EQ(ScreenAt(11, 6, 34), c.card);
                EXPECT_EQ(ScreenAt(17, 48, 29),
                          "            Round Totals: " + std::string(c.total) + " ");
                ResetWindows();
                continue;
            }
            console.Type("f");
            AddRound();
            ASSERT_EQ(RoundCount(), 1);
            EXPECT_EQ(Scores(RoundTable[1]), c.scores);
        }
    }
}

TEST_F(AddRoundTest, ShouldTellOnTheStatusLineHowATenAndMoreAreTyped) {
    console.Enter().Enter().Type("4");
    RunUntilScriptEnds(AddRound);
    EXPECT_EQ(ScreenAt(25, 25, 32), "1 0=10  11+: Nine or Better No  ");
    ResetWindows();
    ProgramDefaults.ninesOrBetter = "N";
    ClearStatusLine();
    console.Enter().Enter().Type("11");
    RunUntilScriptEnds(AddRound);
    EXPECT_EQ(ScreenAt(25, 25, 32), std::string(32, ' '));
}

TEST_F(AddRoundTest, ShouldTakeScoresUpToNinetyNineInFieldsWhenNotNinesOrBetter) {
    // With "N" each score is a field left with Enter or Tab, which makes scores of ten and more
    // possible.
    ProgramDefaults.ninesOrBetter = "N";
    console.Type("1").Enter().Type("f").Enter();
    console.Type("10").Enter();
    // All three entries are for hole 2; only the 99 moves on to hole 3.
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
    // Hole 10 gets 5, then 6 after going back, hole 11 gets 7, and two steps back lead to hole 10
    // again, which ends as 3. The eight 4s that follow start at hole 11 and overwrite the 7.
    console.ShiftTab().Type("5").ShiftTab().Type("6").Type("7").ShiftTab().ShiftTab().Type("3");
    console.Type("4444444").Type("4").Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 1);
    EXPECT_EQ(Scores(RoundTable[1]), "0 0 0 0 0 0 0 0 0 3 4 4 4 4 4 4 4 4");

    // Fields: the field gone back to starts with what was typed there.
    ProgramDefaults.ninesOrBetter = "N";
    console.Type("1").Enter().Type("f").Enter();
    // The 12 is left in hole 2 with Shift+Tab, not Enter, and must survive that for the bare Enter
    // on the way forward to keep it.
    console.ShiftTab().Type("5").Enter().Type("12").ShiftTab();
    console.Enter().Enter();  // hole 1 keeps 5, hole 2 keeps the 12 left there
    for (int hole = 3; hole <= 9; ++hole) {
        console.Type("6").Enter();
    }
    console.Type("f");
    AddRound();
    ASSERT_EQ(RoundCount(), 2);
    // Both rounds have the same date, so the later one stands in slot 2.
    EXPECT_EQ(Scores(RoundTable[2]), "5 12 6 6 6 6 6 6 6 0 0 0 0 0 0 0 0 0");
}

TEST_F(AddRoundTest, ShouldStoreTheCountersDoubledOnANineWhenTheDefaultsSaySo) {
    struct Case {
        const char* holesKeys;
        const char* doubleStats;
        std::string scores;
        int16_t firstCounter;
    };
    // Only a nine is doubled, 7 to 14, and "y" counts like "Y". Eighteen holes keep the 7 even
    // with doubling on.
    const Case cases[] = {
        {"1f", "Y", "555555555", 14},
        {"1b", "y", "555555555", 14},
        {"1f", "N", "555555555", 7},
        {"2", "Y", "555555555555555555", 7},
    };
    for (const Case& c : cases) {
        // Empties the files, so the last round read back below is this case's own.
        StartOver();
        ProgramDefaults.doubleStatsForNines = c.doubleStats;
        const std::string keys = c.holesKeys;
        console.Type(keys.substr(0, 1)).Enter();
        // The holes field needs its Enter, while the key for the nine acts at once. "2" has no
        // second key, as eighteen holes skip that question.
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
    // The blanks around the name must not reach the screen: the label is trimmed and set flush
    // against its colon.
    ProgramDefaults.statisticNames[3] = "  Putts  ";
    console.Type("2").Enter().Enter().Type("444444444444444444").Type("s");
    console.Type("9").Enter().ShiftTab().Type("3").Enter();  // back to the first, retyped
    for (int i = 2; i <= 6; ++i) {
        console.Type("1").Enter();
    }
    console.Type("n").Enter();  // not correct: the counters start blank again
    RunUntilScriptEnds(AddRound);
    // Nothing stands after the colon although 3 had been typed before the "n", so the old value is
    // gone.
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
    // Index 0 is unused. The first counter is the retyped 3, not the 9 it replaced.
    EXPECT_EQ(RoundTable[1].statistics, (std::array<int16_t, 7>{0, 3, 1, 1, 1, 1, 1}));
}

// A date that is no day of the calendar, or shorter than the field, is answered "Invalid
// Date" and edited again; the field starts again with the date typed, or with today's when
// the editor refused the text.
TEST_F(AddRoundTest, ShouldAnswerInvalidDateAndEditTheDateAgain) {
    struct Case {
        const char* typed;
        bool refused;
        const char* fieldAgain;  // what the field shows when edited again
    };
    const Case cases[] = {
        {"26-5-17", true, "26-12-20"},   // seven characters end in a blank
        {"26/05/17", true, "26-12-20"},  // a character outside the date's set
        {"26-02-30", true, "26-02-30"}, {"26-13-01", true, "26-13-01"},
        {"25-07-04", false, ""},        {"24-02-29", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StartOver();
        shown.clear();
        HelpTopicsHook = [this] { shown.push_back(ScreenText(21, 21)); };
        console.Enter().Type(c.typed).Enter();
        if (c.refused) {
            console.Extended(59).Enter();
            RunUntilScriptEnds(AddRound);
            ASSERT_EQ(shown.size(), 1U);
            EXPECT_NE(shown[0].find("│Invalid Date│"), std::string::npos) << shown[0];
            EXPECT_EQ(ScreenAt(15, 33, 8), c.fieldAgain);
            ResetWindows();
            continue;
        }
        console.Type("444444444444444444").Type("f");
        AddRound();
        ASSERT_EQ(RoundCount(), 1);
        EXPECT_EQ(RoundTable[1].date, c.typed);
        EXPECT_TRUE(shown.empty());
    }
}

TEST_F(AddRoundTest, ShouldKeepRoundsOfOneDateInTheOrderTheyWereEntered) {
    data.Write("ANN.GLF", testing::RoundBytes("OAK HILL", "26-05-01", "ANN LEE") +
                              testing::RoundBytes("OAK HILL", "26-09-01", "ANN LEE"));
    // Loads the two rounds just written into the table; without it AddRound would work on an empty
    // one.
    Select(1, 1);
    for (const char* scores : {"555555555555555555", "444444444444444444"}) {
        console.Enter().Type("26-06-01").Enter().Type(scores).Type("f");
        AddRound();
    }
    const auto rounds = FileRounds("ANN.GLF");
    ASSERT_EQ(rounds.size(), 4U);
    EXPECT_EQ(rounds[0].date, "26-05-01");
    EXPECT_EQ(rounds[1].date, "26-06-01");
    // The fives were entered first and stay first: a new round goes behind those of its own date
    // but ahead of 26-09-01.
    EXPECT_EQ(rounds[1].scores[1], 5);
    EXPECT_EQ(rounds[2].date, "26-06-01");
    EXPECT_EQ(rounds[2].scores[1], 4);
    EXPECT_EQ(rounds[3].date, "26-09-01");
}

TEST_F(AddRoundTest, ShouldMoveFromTheLastGolferToTheFirstWithThatGolfersRounds) {
    data.Write("ANN.GLF", testing::RoundBytes("OAK HILL", "26-05-01", "ANN LEE"));
    // Two golfers are listed, so slot 2 is the last and "n" has to wrap round to slot 1.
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
    // Esc drops the dialog but not the move, so the golfer chosen with "N" stays selected.
    AddRound();
    EXPECT_EQ(CurrentSelection.golferName, testing::Field("BOB KING", 20));
}

TEST_F(AddRoundTest, ShouldStartTheScoresAtHoleOneWhenCorrectionsChangeABackNineToEighteen) {
    console.Type("1").Enter().Type("b").Enter().Type("555555555").Type("c");
    console.Type("2").Enter().Enter().Type("444444444444444444").Type("f");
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
    // The scores are typed anew but the counters are not, so those stored must come from before
    // the "c".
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

constexpr const char* kAbandonQuestion = "Abandon This Round? (yes/No)";

// The text of each message box F1 is pressed at.
class AbandonTest : public AddRoundTest {
protected:
    AbandonTest() {
        HelpTopicsHook = [this] {
            const WindowRecord& box = TopWindow();
            shown.push_back(ScreenAt(21, box.left + 1, box.width - 2));
        };
    }
};

// A card without a score closes at once; one with a score typed asks first, and goes on Yes.
TEST_F(AbandonTest, ShouldStoreNothingAfterEscAtAnyStep) {
    struct Case {
        const char* step;
        bool scoresTyped;
        void (*script)(HeadlessConsole&);
    };
    const Case cases[] = {
        {"holes", false, [](HeadlessConsole& c) { c.Esc(); }},
        {"front or back", false, [](HeadlessConsole& c) { c.Type("1").Enter().Esc(); }},
        {"date", false, [](HeadlessConsole& c) { c.Enter().Esc(); }},
        {"first score", false, [](HeadlessConsole& c) { c.Enter().Enter().Esc(); }},
        {"score", true, [](HeadlessConsole& c) { c.Enter().Enter().Type("444").Esc(); }},
        {"score click", true,
         [](HeadlessConsole& c) { c.Enter().Enter().Type("4").RightClick(11, 6); }},
        {"summary", true,
         [](HeadlessConsole& c) { c.Enter().Enter().Type("444444444444444444").Esc(); }},
        {"counter", true,
         [](HeadlessConsole& c) { c.Enter().Enter().Type("444444444444444444s5").Enter().Esc(); }},
        {"after counters", true,
         [](HeadlessConsole& c) {
             c.Enter().Enter().Type("444444444444444444s");
             for (int i = 0; i < 6; ++i) {
                 c.Enter();
             }
             c.Type("y").Esc();
         }},
        {"date of the corrections", true,
         [](HeadlessConsole& c) { c.Enter().Enter().Type("444444444444444444c").Enter().Esc(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        shown.clear();
        c.script(console);
        if (c.scoresTyped) {
            console.Extended(59).Type("y");
        }
        AddRound();
        EXPECT_EQ(shown, c.scoresTyped ? std::vector<std::string>{kAbandonQuestion}
                                       : std::vector<std::string>{});
        EXPECT_EQ(data.Read("ANN.GLF"), "");
        EXPECT_EQ(RoundCount(), 0);
        EXPECT_EQ(WindowCount, 0);
        EXPECT_EQ(console.ScriptLeft(), 0U);
    }
}

// Anything but Yes goes back to where Esc was pressed, with everything typed kept.
TEST_F(AbandonTest, ShouldGoBackWhereItWasOnAnythingButYes) {
    struct Case {
        const char* step;
        const char* toEsc;  // from the date on
        const char* rest;   // after the answer, to the end
        std::string scores;
    };
    const Case cases[] = {
        {"a score", "\r4", "44444444444444444f", "4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4"},
        {"the summary", "\r444444444444444445", "f", "4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 5"},
        {"a counter", "\r444444444444444444s7\r", "\r\r\r\r\ryf",
         "4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4"},
    };
    for (const Case& c : cases) {
        for (const char* answer : {"n", "\r", "\x1B"}) {
            SCOPED_TRACE(std::string(c.step) + " " +
                         (answer[0] == 'n'  ? "N"
                          : answer[0] == 13 ? "Enter"
                                            : "Esc"));
            StartOver();
            shown.clear();
            console.Enter().Type(c.toEsc).Esc().Extended(59).Type(answer).Type(c.rest);
            AddRound();
            EXPECT_EQ(shown, std::vector<std::string>{kAbandonQuestion});
            ASSERT_EQ(RoundCount(), 1);
            EXPECT_EQ(Scores(RoundTable[1]), c.scores);
            EXPECT_EQ(console.ScriptLeft(), 0U);
        }
    }
    ASSERT_EQ(RoundTable[1].statistics[1], 7);
}

// Corrections bring back the card as typed: Enter keeps a hole's score and steps on, so only
// the wrong one is typed again; the holes and the date are offered as typed, and so is the
// back nine.
TEST_F(AddRoundTest, ShouldOfferEverythingAsTypedAtCorrections) {
    const std::string keepAll(17, '\r');
    struct Case {
        const char* what;
        bool singleKeys;
        std::string first;  // the keys of the first pass, to the summary's question
        std::string again;  // those of the corrections
        const char* date;
        std::string scores;
    };
    const Case cases[] = {
        {"one hole typed again with single keys", true, "1\rb26-05-03\r445544554",
         "\r\r\r\r\r\r6\r\r\r\r\r", "26-05-03", "0 0 0 0 0 0 0 0 0 4 4 5 6 4 4 5 5 4"},
        {"a 10 on the last hole kept", true, "2\r\r10444444444444444410", "\r\r" + keepAll + "9",
         "26-12-20", "10 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 9"},
        {"the whole card typed again", true, "2\r\r444444444444444444", "1\rf25-01-02\r555555555",
         "25-01-02", "5 5 5 5 5 5 5 5 5 0 0 0 0 0 0 0 0 0"},
        {"one field typed again", false, "1\rf\r12\r3\r4\r4\r4\r4\r4\r4\r4\r",
         "\r\r\r\r11\r\r\r\r\r\r\r\r", "26-12-20", "12 11 4 4 4 4 4 4 4 0 0 0 0 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        ProgramDefaults.ninesOrBetter = c.singleKeys ? "Y" : "N";
        console.Type(c.first).Type("c").Type(c.again).Type("f");
        AddRound();
        ASSERT_EQ(RoundCount(), 1);
        EXPECT_EQ(RoundTable[1].date, c.date);
        EXPECT_EQ(Scores(RoundTable[1]), c.scores);
        EXPECT_EQ(console.ScriptLeft(), 0U);
    }
}

TEST_F(AddRoundTest, ShouldTakeTheRoundOutAgainWhenItsFileCannotBeWritten) {
    data.Write("ANN.GLF", testing::RoundBytes("OAK HILL", "26-05-01", "ANN LEE"));
    Select(1, 1);
    const std::string before = data.Read("ANN.GLF");
    // Only the "write" step fails, with a full disk; 0 lets the other steps through.
    machine.dos.failStep = [](std::string_view step) { return step == "write" ? ENOSPC : 0; };
    console.Enter().Enter().Type("444444444444444444").Type("f");
    Stay();
    AddRound();
    machine.dos.failStep = nullptr;
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(RoundCount(), 1);
    // Table and file both keep just the old round. ModifyRound differs: after a failed write its
    // change stays in the table.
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
    // A card with scores on it is abandoned on Yes to "Abandon This Round?".
    const char* const abandons[] = {"\x1B", "333333333333333333c\r\x1By"};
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
