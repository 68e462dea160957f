// Picking, deleting and modifying rounds on the headless console, alone and from the Rounds
// menu: the list's lines, the moves by date, the fields of each nine, the counters and Esc.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "entry/rounds_modify.h"
#include "shell/menus.h"
#include "tests/entry/rounds_fixture.h"

namespace tlh {
namespace {

using testing::Field;
using testing::RoundBytes;

class ModifyRoundTest : public testing::RoundScreenTest {
protected:
    // Ann's rounds on Oak Hill dated as given, the first scores 3, 4, 5 ... higher each.
    void AnnPlayed(std::initializer_list<const char*> dates) {
        std::string bytes;
        int first = 3;
        for (const char* date : dates) {
            bytes += RoundBytes("OAK HILL", date, "ANN LEE", first++);
        }
        data.Write("ANN.GLF", bytes);
        Select(1, 1);
    }

    // A nine-hole round of fours on the nine played.
    static std::string NineBytes(const std::string& date, const std::string& nine) {
        RoundRecord round;
        round.course = Field("OAK HILL", 20);
        round.date = date;
        round.golfer = Field("ANN LEE", 20);
        for (size_t hole = nine == "F" ? 1 : 10, last = hole + 8; hole <= last; ++hole) {
            round.scores[hole] = 4;
        }
        round.holes = 9;
        round.nine = nine;
        return EncodeRoundRecord(round);
    }

    // Enter through every field of an eighteen-hole round, then "Correct?" answered yes.
    void KeepEverything() {
        for (int field = 0; field < 1 + 18 + 6; ++field) {
            console.Enter();
        }
        console.Type("y");
    }

    static void ModifySlot1() { ModifyRound(1); }
};

TEST_F(ModifyRoundTest, ShouldListEveryRoundOfEveryCourseOldestFirst) {
    data.Write("ANN.GLF", RoundBytes("PINE NINE", "25-08-30", "ANN LEE") +
                              RoundBytes("OAK HILL", "26-01-01", "ANN LEE", 4));
    Select(1, 1);
    int16_t slot = -1;
    console.Extended(80).Enter();
    PickRound(slot);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(ScreenAt(4, 16, 32), "╡Select Round for Modify/Delete╞");
    EXPECT_EQ(ScreenAt(5, 10, 45), "  PINE NINE             25-08-30  108    18  ");
    EXPECT_EQ(ScreenAt(6, 10, 45), "  OAK HILL              26-01-01   90    18  ");
    EXPECT_EQ(WindowCount, 1);  // the caller closes the list
    CloseWindow();

    console.Esc();
    PickRound(slot);
    EXPECT_EQ(slot, 0);
    CloseWindow();

    // Without rounds nothing opens and the slot is left alone.
    data.Write("ANN.GLF", "");
    Select(1, 1);
    slot = 7;
    PickRound(slot);
    EXPECT_EQ(slot, 7);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(ModifyRoundTest, ShouldDeleteARoundOnlyWhenTheAnswerIsYes) {
    AnnPlayed({"26-01-01", "26-02-01", "26-03-01"});
    const std::string before = data.Read("ANN.GLF");
    for (auto keys :
         {+[](HeadlessConsole& c) { c.Type("n"); }, +[](HeadlessConsole& c) { c.Esc(); }}) {
        keys(console);
        DeleteRound(2);
        EXPECT_EQ(data.Read("ANN.GLF"), before);
    }
    DeleteRound(0);
    EXPECT_EQ(console.ScriptLeft(), 0U);  // slot 0 asks nothing

    console.Enter();  // Enter answers yes
    DeleteRound(2);
    const auto rounds = FileRounds("ANN.GLF");
    ASSERT_EQ(rounds.size(), 2U);
    EXPECT_EQ(rounds[0].date, "26-01-01");
    EXPECT_EQ(rounds[1].date, "26-03-01");
    EXPECT_EQ(RoundCount(), 2);
}

TEST_F(ModifyRoundTest, ShouldMoveARoundByItsNewDateAndKeepTheFileInDateOrder) {
    AnnPlayed({"26-01-01", "26-02-01", "26-03-01"});
    console.Type("26-02-15");
    KeepEverything();
    ModifyRound(1);
    const auto rounds = FileRounds("ANN.GLF");
    ASSERT_EQ(rounds.size(), 3U);
    EXPECT_EQ(rounds[0].date, "26-02-01");
    EXPECT_EQ(rounds[1].date, "26-02-15");
    EXPECT_EQ(rounds[1].scores[1], 4);  // the moved round, its strokes as they were
    EXPECT_EQ(rounds[2].date, "26-03-01");
    EXPECT_EQ(RoundTable[2].date, "26-02-15");
    EXPECT_EQ(WindowCount, 0);
}

// A date typed that is no day of the calendar is answered "Invalid Date" and edited again; the
// date a round was stored with passes as it is, whatever it is.
TEST_F(ModifyRoundTest, ShouldAnswerInvalidDateAndKeepAStoredDateAsItIs) {
    struct Case {
        const char* stored;
        const char* typed;       // "" keeps the field as it starts
        const char* fieldAgain;  // what the field starts with again, "" when not refused
        const char* then;        // typed into it then
        const char* saved;
    };
    const Case cases[] = {
        {"26-03-01", "26-3-1", "26-03-01", "", "26-03-01"},
        {"26-03-01", "26-02-30", "26-02-30", "26-02-28", "26-02-28"},
        {"26-03-01", "26-02-28", "", "", "26-02-28"},
        {"26-02-30", "", "", "", "26-02-30"},
        {"26-02-30", "26-02-31", "26-02-31", "26-03-02", "26-03-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + c.typed);
        AnnPlayed({c.stored});
        shown.clear();
        HelpTopicsHook = [this] {
            const WindowRecord& box = TopWindow();
            shown.push_back(ScreenAt(21, box.left + 1, box.width - 2));
        };
        const bool refused = *c.fieldAgain != '\0';
        console.Type(c.typed);
        if (refused) {
            console.Enter();
            console.Extended(59).Enter();
            RunUntilScriptEnds(ModifySlot1);
            EXPECT_EQ(shown, std::vector<std::string>{"Invalid Date"});
            EXPECT_EQ(ScreenAt(6, 36, 8), c.fieldAgain);
            ResetWindows();
            console.Type(c.typed).Enter().Enter().Type(c.then);
        }
        KeepEverything();
        ModifyRound(1);
        EXPECT_EQ(FileRounds("ANN.GLF")[0].date, c.saved);
        EXPECT_EQ(console.ScriptLeft(), 0U);
    }
}

TEST_F(ModifyRoundTest, ShouldStoreEditedStrokesOnBothNinesAndCountersAsTyped) {
    AnnPlayed({"26-01-01"});
    console.Enter();
    console.Type("10").Enter().Type("0").Enter().Type("2").Enter();  // hole 2: 0 is edited again
    for (int hole = 3; hole <= 11; ++hole) {
        console.Enter();
    }
    console.Type("10").Enter();  // a ten on the back nine as well
    for (int hole = 13; hole <= 18; ++hole) {
        console.Enter();
    }
    console.Type("7").Enter().Type("0").Enter().Enter().Enter().Enter().Enter().Type("y");
    ModifyRound(1);
    const auto rounds = FileRounds("ANN.GLF");
    ASSERT_EQ(rounds.size(), 1U);
    EXPECT_EQ(rounds[0].scores[1], 10);
    EXPECT_EQ(rounds[0].scores[2], 2);
    EXPECT_EQ(rounds[0].scores[3], 3 + 3 % 3);
    EXPECT_EQ(rounds[0].scores[12], 10);
    // Counters are not doubled here, and the round has statistics while one is above 0.
    EXPECT_EQ(rounds[0].statistics, (std::array<int16_t, 7>{0, 7, 0, 30, 0, 1, 0}));
    EXPECT_EQ(rounds[0].statisticsPresent, 1);
}

TEST_F(ModifyRoundTest, ShouldClearTheStatisticsFlagWhenEveryCounterIsZero) {
    AnnPlayed({"26-01-01"});
    for (int field = 0; field < 1 + 18; ++field) {
        console.Enter();
    }
    // Back over a counter with Shift+Tab: the flag follows the counters as they end up.
    console.Type("0").Enter().Type("9").ShiftTab().Type("0").Enter().Type("0").Enter();
    for (int i = 3; i <= 6; ++i) {
        console.Type("0").Enter();
    }
    console.Type("y");
    ModifyRound(1);
    const RoundRecord round = FileRounds("ANN.GLF").at(0);
    EXPECT_EQ(round.statistics, (std::array<int16_t, 7>{}));
    EXPECT_EQ(round.statisticsPresent, 0);
}

TEST_F(ModifyRoundTest, ShouldLeaveTheRoundAsItWasAfterEscInAnyField) {
    struct Case {
        const char* where;
        int fieldsBefore;  // fields left with a changed value before the Esc
    };
    const Case cases[] = {
        {"date", 0},     {"hole 1", 1},     {"hole 9", 9},     {"hole 10", 10},
        {"hole 18", 18}, {"counter 1", 19}, {"counter 6", 24},
    };
    AnnPlayed({"26-01-01", "26-02-01"});
    const std::string before = data.Read("ANN.GLF");
    for (const Case& c : cases) {
        if (c.fieldsBefore > 0) {
            console.Type("26-09-09").Enter();
        }
        for (int field = 1; field < c.fieldsBefore; ++field) {
            console.Type("2").Enter();
        }
        console.Esc();
        if (c.fieldsBefore > 0) {
            console.Type("y");  // "Abandon This Round?" after the change
        }
        ModifyRound(1);
        EXPECT_EQ(data.Read("ANN.GLF"), before) << c.where;
        EXPECT_EQ(RoundTable[1].date, "26-01-01") << c.where;
        EXPECT_EQ(WindowCount, 0) << c.where;
    }
    // "No" at the question goes round the fields again; Esc there still changes nothing.
    console.Type("26-09-09");
    for (int field = 0; field < 1 + 18 + 6; ++field) {
        console.Enter();
    }
    console.Type("n").Esc().Type("y");
    ModifyRound(1);
    EXPECT_EQ(data.Read("ANN.GLF"), before);
}

// Esc after a change asks before dropping it: anything but Yes goes back to the field. An
// unchanged round closes at once.
TEST_F(ModifyRoundTest, ShouldAskBeforeDroppingAChange) {
    struct Case {
        const char* what;
        const char* before;  // the keys before Esc
        const char* answer;  // "" when no question is asked
        int16_t hole2;
    };
    const Case cases[] = {
        {"nothing changed", "\r\r", "", 5},
        {"a score changed, No", "\r\r7\r", "n", 7},
        {"a score changed, Enter", "\r\r7\r", "\r", 7},
        {"a score changed, Esc", "\r\r7\r", "\x1B", 7},
        {"a score changed, Yes", "\r\r7\r", "y", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnnPlayed({"26-01-01"});
        shown.clear();
        HelpTopicsHook = [this] {
            const WindowRecord& box = TopWindow();
            shown.push_back(ScreenAt(21, box.left + 1, box.width - 2));
        };
        console.Type(c.before).Esc();
        const bool asked = *c.answer != '\0';
        if (asked) {
            console.Extended(59).Type(c.answer);
        }
        if (asked && *c.answer != 'y') {
            // back in the field Esc was pressed in (hole 3): the rest of the holes and counters
            for (int field = 3; field < 1 + 18 + 6; ++field) {
                console.Enter();
            }
            console.Type("y");
        }
        ModifyRound(1);
        EXPECT_EQ(shown, asked ? std::vector<std::string>{"Abandon This Round? (yes/No)"}
                               : std::vector<std::string>{});
        EXPECT_EQ(FileRounds("ANN.GLF")[0].scores[2], c.hole2);
        EXPECT_EQ(console.ScriptLeft(), 0U);
        EXPECT_EQ(WindowCount, 0);
    }
}

TEST_F(ModifyRoundTest, ShouldShowAndEditOnlyTheNinePlayed) {
    data.Write("ANN.GLF", NineBytes("26-01-01", "F") + NineBytes("26-02-01", "B"));
    Select(1, 1);
    RunUntilScriptEnds(ModifySlot1);
    EXPECT_EQ(ScreenAt(6, 22, 22), " Round Date:  26-01-01");
    EXPECT_EQ(ScreenAt(7, 22, 41), " Front Nine:  4  4  4  4  4  4  4  4  4  ");
    EXPECT_EQ(ScreenAt(8, 22, 41), std::string("  Back Nine:") + std::string(29, ' '));
    EXPECT_EQ(ScreenAt(10, 23, 16), "  Fairways: 0   ");
    ResetWindows();

    // The back nine's first field is hole 10, right after the date.
    console.Enter().Type("7").Enter();
    for (int hole = 11; hole <= 18; ++hole) {
        console.Enter();
    }
    for (int i = 1; i <= 6; ++i) {
        console.Enter();
    }
    console.Type("y");
    ModifyRound(2);
    const RoundRecord round = FileRounds("ANN.GLF").at(1);
    EXPECT_EQ(round.scores[10], 7);
    EXPECT_EQ(round.scores[11], 4);
    EXPECT_EQ(round.scores[1], 0);
    EXPECT_EQ(round.holes, 9);
    EXPECT_EQ(round.nine, "B");
    EXPECT_EQ(console.ScriptLeft(), 0U);
}

// After a failed write the table keeps the change; the next write brings the file in line.
// Ann's history holds a round of 26-06-01: a round whose date is changed to one before it
// moves into the history, and the screen says so; one changed within the round file stays.
TEST_F(ModifyRoundTest, ShouldMoveARoundDatedBeforeTheHistoryIntoItAndSaySo) {
    struct Case {
        const char* date;
        size_t historyRounds;
        size_t fileRounds;
        bool told;
    };
    const Case cases[] = {
        {"26-01-15", 2, 1, true},
        {"26-09-01", 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        shown.clear();
        data.Write("ANN.GLH", RoundBytes("OAK HILL", "26-06-01", "ANN LEE"));
        AnnPlayed({"26-07-01", "26-08-01"});
        HelpTopicsHook = [this] {
            const WindowRecord& box = TopWindow();
            shown.push_back(ScreenAt(21, box.left + 1, box.width - 2));
        };
        console.Type(c.date);
        KeepEverything();
        if (c.told) {
            console.Extended(59).Enter();
        }
        ModifyRound(1);
        ASSERT_EQ(shown.size(), c.told ? 1U : 0U);
        if (c.told) {
            EXPECT_NE(shown[0].find("Round Stored in History"), std::string::npos) << shown[0];
        }
        EXPECT_EQ(FileRounds("ANN.GLH").size(), c.historyRounds);
        EXPECT_EQ(FileRounds("ANN.GLF").size(), c.fileRounds);
        EXPECT_EQ(static_cast<size_t>(RoundCount()), c.fileRounds);
        EXPECT_EQ(console.ScriptLeft(), 0U);
        EXPECT_EQ(WindowCount, 0);
        HelpTopicsHook = nullptr;
    }
}

TEST_F(ModifyRoundTest, ShouldKeepTheChangeInTheTableWhenTheFileCannotBeWritten) {
    AnnPlayed({"26-01-01", "26-02-01"});
    const std::string before = data.Read("ANN.GLF");
    machine.dos.failStep = [](std::string_view step) { return step == "write" ? ENOSPC : 0; };
    console.Type("26-03-01");
    KeepEverything();
    Stay();
    ModifyRound(1);
    console.Type("y");
    Stay();
    DeleteRound(1);
    machine.dos.failStep = nullptr;
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(data.Read("ANN.GLF"), before);
    ASSERT_EQ(RoundCount(), 1);
    EXPECT_EQ(RoundTable[1].date, "26-03-01");

    console.Enter();
    DeleteRound(1);
    EXPECT_EQ(data.Read("ANN.GLF"), "");
}

TEST_F(ModifyRoundTest, ShouldReportNoRoundsAfterDeletingTheOnlyRoundOfTheCourse) {
    data.Write("ANN.GLF", RoundBytes("OAK HILL", "26-01-01", "ANN LEE") +
                              RoundBytes("PINE NINE", "26-02-01", "ANN LEE"));
    Select(1, 1);
    console.Ctrl('D').Enter().Type("y");  // Delete Round: the first round, Oak Hill's
    console.Type("m");                    // Modify Rounds
    RunUntilScriptEnds(RoundsMenu);
    EXPECT_NE(ScreenText(21, 21).find("No Rounds Entered"), std::string::npos);
    const auto rounds = FileRounds("ANN.GLF");
    ASSERT_EQ(rounds.size(), 1U);
    EXPECT_EQ(rounds[0].course, Field("PINE NINE", 20));
}

TEST_F(ModifyRoundTest, ShouldCloseTheRoundListAfterTheCommandFromTheMenu) {
    AnnPlayed({"26-01-01", "26-02-01"});
    const std::string before = data.Read("ANN.GLF");
    console.Type("m").Enter().Esc();  // Modify Rounds, the first round, Esc in its date
    console.Type("m").Esc();          // the list left without a round
    console.Ctrl('D').Esc();
    console.Esc();  // out of the Rounds menu
    RoundsMenu();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(data.Read("ANN.GLF"), before);
    EXPECT_EQ(console.ScriptLeft(), 0U);
}

}  // namespace
}  // namespace tlh
