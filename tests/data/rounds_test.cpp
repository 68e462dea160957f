// A golfer's record across his round file and history file: a round added, changed or removed
// leaves the two in one calendar order, the oldest moving only when the user agreed, and a
// failure changes neither file; the batch form places a whole record at once.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"
#include "data/rounds.h"
#include "tests/data/record_bytes.h"
#include "ui/state.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// n copies of a date.
std::vector<std::string> Times(size_t n, const std::string& date) {
    return std::vector<std::string>(n, date);
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class GolferRecordTest : public DataTest {
protected:
    GolferRecordTest() { CurrentSelection.golferFile = "ANN     .GLF"; }

    // The files as the dates say, rounds of course OLD, and the round file loaded.
    void Put(const std::vector<std::string>& rounds, const std::vector<std::string>& history) {
        data.Write("ANN.GLF", Bytes(rounds));
        if (!history.empty()) {
            data.Write("ANN.GLH", Bytes(history));
        }
        LoadRoundFile(CurrentSelection.golferFile);
    }

    static std::string Bytes(const std::vector<std::string>& dates) {
        std::string bytes;
        for (const std::string& date : dates) {
            bytes += RoundBytes("OLD", date, "ANN");
        }
        return bytes;
    }

    // A file's dates, the round of course NEW marked with a "*".
    std::vector<std::string> FileDates(const std::string& file) const {
        std::vector<std::string> dates;
        if (!data.Has(file)) {
            return dates;
        }
        const std::string bytes = data.Read(file);
        for (size_t at = 0; at + kRoundRecordSize <= bytes.size(); at += kRoundRecordSize) {
            const RoundRecord round = DecodeRoundRecord(std::string_view(bytes).substr(at));
            dates.push_back(round.date + (round.course.starts_with("NEW") ? "*" : ""));
        }
        return dates;
    }

    static RoundRecord NewRound(const std::string& date) {
        return DecodeRoundRecord(RoundBytes("NEW", date, "ANN", 3));
    }
};

TEST_F(GolferRecordTest, ShouldKeepTheRoundFileAndTheHistoryInOneCalendarOrder) {
    enum class Op : uint8_t { Add, AddAfterYes, Modify, Remove };
    struct Case {
        const char* what;
        std::vector<std::string> rounds;  // the round file before
        std::vector<std::string> history;
        Op op;
        int16_t slot;      // the round modified or removed
        const char* date;  // the round added, or the modified round's new date
        RoundPlace place;  // of Add and Modify
        std::vector<std::string> roundsAfter;
        std::vector<std::string> historyAfter;
    };
    const std::vector<std::string> older = {"84-01-01", "87-01-01"};
    const std::vector<std::string> olderWithNew = {"84-01-01", "85-06-01*", "87-01-01"};
    const Case cases[] = {
        {"a round older than the history's newest, at 98 rounds", Times(98, "88-01-01"), older,
         Op::Add, 0, "85-06-01", RoundPlace::History, Times(98, "88-01-01"), olderWithNew},
        {"the same at 99 rounds, after Yes: nothing needs to move", Times(99, "88-01-01"), older,
         Op::AddAfterYes, 0, "85-06-01", RoundPlace::History, Times(99, "88-01-01"), olderWithNew},
        {"a new round at 99 rounds after Yes: the oldest moves",
         Joined({"88-01-01"}, Times(98, "89-01-01")),
         {"84-01-01"},
         Op::AddAfterYes,
         0,
         "90-01-01",
         RoundPlace::RoundFile,
         Joined(Times(98, "89-01-01"), {"90-01-01*"}),
         {"84-01-01", "88-01-01"}},
        {"a new round at 99 rounds without Yes: nothing is stored",
         Joined({"88-01-01"}, Times(98, "89-01-01")),
         {"84-01-01"},
         Op::Add,
         0,
         "90-01-01",
         RoundPlace::NotStored,
         Joined({"88-01-01"}, Times(98, "89-01-01")),
         {"84-01-01"}},
        {"a round of the history's newest date goes after it, into the round file",
         {"88-01-01"},
         {"87-01-01"},
         Op::Add,
         0,
         "87-01-01",
         RoundPlace::RoundFile,
         {"87-01-01*", "88-01-01"},
         {"87-01-01"}},
        {"without a history the oldest round stays in the round file",
         {"88-01-01"},
         {},
         Op::Add,
         0,
         "80-01-01",
         RoundPlace::RoundFile,
         {"80-01-01*", "88-01-01"},
         {}},
        {"a round of 2000 after a history of the 1990s",
         {"01-01-01"},
         {"99-01-01"},
         Op::Add,
         0,
         "00-06-01",
         RoundPlace::RoundFile,
         {"00-06-01*", "01-01-01"},
         {"99-01-01"}},
        {"a record out of order is put in order by the next round",
         {"83-01-01", "88-01-01"},
         older,
         Op::Add,
         0,
         "89-01-01",
         RoundPlace::RoundFile,
         {"87-01-01", "88-01-01", "89-01-01*"},
         {"83-01-01", "84-01-01"}},
        {"a modified date moved before the history's newest",
         {"88-01-01", "89-01-01"},
         older,
         Op::Modify,
         2,
         "85-06-01",
         RoundPlace::History,
         {"88-01-01"},
         olderWithNew},
        {"a modified date within the round file",
         {"88-01-01", "89-01-01"},
         older,
         Op::Modify,
         1,
         "90-01-01",
         RoundPlace::RoundFile,
         {"89-01-01", "90-01-01*"},
         older},
        {"a record out of order is put in order by a removal",
         {"83-01-01", "88-01-01"},
         older,
         Op::Remove,
         2,
         "",
         RoundPlace::RoundFile,
         {"87-01-01"},
         {"83-01-01", "84-01-01"}},
        {"a removal from a record in order leaves the history alone",
         {"88-01-01", "89-01-01"},
         older,
         Op::Remove,
         1,
         "",
         RoundPlace::RoundFile,
         {"89-01-01"},
         older},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(data.File("ANN.GLH"));
        Put(c.rounds, c.history);
        switch (c.op) {
        case Op::Add:
        case Op::AddAfterYes:
            EXPECT_EQ(StoreRoundInRecord(NewRound(c.date), c.op == Op::AddAfterYes).place, c.place);
            break;
        case Op::Modify:
            EXPECT_EQ(ReplaceRoundInRecord(c.slot, NewRound(c.date)).place, c.place);
            break;
        case Op::Remove: EXPECT_EQ(RemoveRoundFromRecord(c.slot).code, 0); break;
        }
        EXPECT_EQ(FileDates("ANN.GLF"), c.roundsAfter);
        EXPECT_EQ(FileDates("ANN.GLH"), c.historyAfter);
        ASSERT_EQ(static_cast<size_t>(RoundCount()), c.roundsAfter.size());
        EXPECT_EQ(RoundTable[1].date + (RoundTable[1].course.starts_with("NEW") ? "*" : ""),
                  c.roundsAfter.front());
        EXPECT_EQ(FileErrorFlag, 0);
        EXPECT_EQ(console.ScriptLeft(), 0U);
    }
}

// A round that may not be stored is refused before any file is read or written.
TEST_F(GolferRecordTest, ShouldStoreNoRoundThatMayNotBeStored) {
    Put({"88-01-01"}, {"84-01-01"});
    const std::string rounds = data.Read("ANN.GLF");
    RoundRecord round = NewRound("89-01-01");
    round.nine = "X";
    EXPECT_EQ(StoreRoundInRecord(round, true).place, RoundPlace::NotStored);
    round = NewRound("89-01-01");
    round.date = "89-1-1";
    EXPECT_EQ(StoreRoundInRecord(round, true).place, RoundPlace::NotStored);
    EXPECT_EQ(data.Read("ANN.GLF"), rounds);
    EXPECT_EQ(RoundCount(), 1);
    EXPECT_EQ(FileErrorFlag, 0);
}

// A failed change of both files leaves both, and the table, as they were; so does a history
// that cannot be read, which is never written over.
TEST_F(GolferRecordTest, ShouldChangeNothingWhenTheRecordCannotBeWritten) {
    struct Case {
        const char* what;
        std::string history;  // ANN.GLH's bytes
        bool failWrites;
    };
    const Case cases[] = {
        {"a full disk", Bytes({"84-01-01", "87-01-01"}), true},
        {"a history that ends in part of a record", Bytes({"84-01-01"}) + "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put({"88-01-01", "89-01-01"}, {});
        data.Write("ANN.GLH", c.history);
        const std::string rounds = data.Read("ANN.GLF");
        if (c.failWrites) {
            machine.dos.failStep = [](std::string_view step) {
                return step == "write" ? ENOSPC : 0;
            };
        }
        Stay();
        EXPECT_EQ(StoreRoundInRecord(NewRound("85-06-01"), true).place, RoundPlace::NotStored);
        Stay();
        EXPECT_EQ(ReplaceRoundInRecord(2, NewRound("85-06-01")).place, RoundPlace::NotStored);
        machine.dos.failStep = nullptr;
        EXPECT_EQ(FileErrorFlag, 1);
        FileErrorFlag = 0;
        EXPECT_EQ(data.Read("ANN.GLF"), rounds);
        EXPECT_EQ(data.Read("ANN.GLH"), c.history);
        ASSERT_EQ(RoundCount(), 2);
        EXPECT_EQ(RoundTable[2].date, "89-01-01");
        EXPECT_EQ(console.ScriptLeft(), 0U);
    }
}

// Each service gives back the failure it told the handler in force: a history that cannot be
// read, and a round file that cannot be written, named as the step named them.
TEST_F(GolferRecordTest, ShouldGiveTheFailureItTold) {
    ToldFailures failures;
    std::vector<FileFailure>& told = failures.told;
    const struct {
        const char* what;
        std::function<FileFailure()> step;
    } steps[] = {
        {"the check of the record", [] { return GolferRecordUnchangeable(); }},
        {"a new round", [] { return StoreRoundInRecord(NewRound("90-01-01"), true).failure; }},
        {"a changed round", [] { return ReplaceRoundInRecord(1, NewRound("90-01-01")).failure; }},
        {"a removed round", [] { return RemoveRoundFromRecord(1); }},
    };
    for (const auto& s : steps) {
        for (const bool fullDisk : {false, true}) {
            SCOPED_TRACE(std::string(s.what) +
                         (fullDisk ? ", a full disk" : ", a damaged history"));
            Put({"88-01-01", "89-01-01"}, {"84-01-01"});
            if (!fullDisk) {
                data.Write("ANN.GLH", Bytes({"84-01-01"}) + "x");
            } else {
                machine.dos.failStep = [](std::string_view step) {
                    return step == "write" ? ENOSPC : 0;
                };
            }
            told.clear();
            const FileFailure failure = s.step();
            machine.dos.failStep = nullptr;
            FileErrorFlag = 0;
            if (fullDisk && std::string(s.what) == "the check of the record") {
                EXPECT_EQ(failure.code, 0);  // it writes nothing
                EXPECT_TRUE(told.empty());
                continue;
            }
            ASSERT_EQ(told.size(), 1U);
            EXPECT_EQ(failure.Line(), told.front().Line());
            EXPECT_EQ(failure.file, fullDisk ? "ANN.GLF" : "ANN.GLH");
        }
    }
}

TEST_F(GolferRecordTest, ShouldPlaceAWholeRecordByDateKeepingTheNewest99InTheRoundFile) {
    std::vector<RoundRecord> record;
    for (int i = 0; i < 150; ++i) {
        // 01-..., 99-..., 00-... in turn: three years across 2000, the 2000s newest
        const char* year = i % 3 == 0 ? "01" : i % 3 == 1 ? "99" : "00";
        RoundRecord round = DecodeRoundRecord(RoundBytes("C", std::string(year) + "-05-05", "A"));
        round.scores[1] = static_cast<int16_t>(i);  // tells rounds of one date apart
        record.push_back(round);
    }
    const SplitRecord split = PlaceWholeRecord(record);
    ASSERT_EQ(split.rounds.size(), static_cast<size_t>(kMaxRounds));
    ASSERT_EQ(split.history.size(), 51U);
    EXPECT_EQ(split.history.front().date, "99-05-05");
    EXPECT_EQ(split.history.back().date, "00-05-05");
    EXPECT_EQ(split.rounds.front().date, "00-05-05");
    EXPECT_EQ(split.rounds.back().date, "01-05-05");
    // Rounds of one date in the order they came: the 2000 rounds are 2, 5, 8, ...
    EXPECT_EQ(split.history.back().scores[1], 2);
    EXPECT_EQ(split.rounds.front().scores[1], 5);
    EXPECT_EQ(split.rounds.back().scores[1], 147);
}

}  // namespace
}  // namespace tlh
