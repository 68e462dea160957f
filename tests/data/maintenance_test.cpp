// Insertion and removal keep the tables in key order without gaps and the files in step; the
// limits; the undo of an addition whose rewrite failed; the reload after a selection change.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <vector>

#include "data/dates.h"
#include "data/files.h"
#include "tests/data/record_bytes.h"
#include "ui/state.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// The rounds' counterpart of UndoNewCourse and UndoNewGolfer, which the screens no longer need
// (the data layer's round service takes back a round it could not write itself).
void UndoRoundAddition(int16_t slot) {
    FileErrorFlag = 0;
    RemoveRound(slot);
}

// Drives the add, remove, undo and reload calls on the shared tables and checks table and file
// after each. A new entry is put in slot 0, and the store call moves it to its place among slots 1
// and up, rewrites the file and returns the slot, or 0 when the table is full. If the rewrite
// fails, the entry stays in the table until the caller hands that slot to the matching undo. Round
// files are named by CurrentSelection.golferFile, which therefore has to be set before a round is
// stored, and again after ResetDataStore.
class MaintenanceTest : public DataTest {
protected:
    MaintenanceTest() { CurrentSelection.golferFile = "ANN     .GLF"; }

    // Fills slots from 1 in the order given without sorting, so callers pass names already in
    // order. Later slots are not cleared, which is why the data store is reset first. "BOB" gets
    // the file field "BOB     .GLF".
    static void PutGolfers(const std::vector<std::string>& names) {
        for (size_t i = 0; i < names.size(); ++i) {
            GolferTable[i + 1] = {Field(names[i], 20), Field(names[i].substr(0, 8), 8) + ".GLF"};
        }
    }
    static std::vector<std::string> GolferNames() {
        std::vector<std::string> names;
        for (int16_t slot = 1; slot <= GolferCount(); ++slot) {
            std::string name = GolferTable[static_cast<size_t>(slot)].name;
            // Cuts the filling blanks. For an all-blank name find_last_not_of gives npos, and npos
            // + 1 wraps to 0, which yields an empty string.
            names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
        }
        return names;
    }
    // Must build the file field by the same rule as PutGolfers, or table and file would differ for
    // no fault of the code under test.
    static std::string GolferFileBytes(const std::vector<std::string>& names) {
        std::string bytes;
        for (const std::string& name : names) {
            bytes += GolferBytes(name, Field(name.substr(0, 8), 8) + ".GLF");
        }
        return bytes;
    }
    // Going through the disk layout gives the record the same padded fields as one loaded from a
    // file.
    static RoundRecord Round(const std::string& date, const std::string& course) {
        return DecodeRoundRecord(RoundBytes(course, date, "ANN"));
    }
};

TEST_F(MaintenanceTest, ShouldInsertAGolferAtItsPlaceInNameOrder) {
    struct Case {
        std::vector<std::string> before;
        std::string added;
        int16_t slot;
        std::vector<std::string> after;
    };
    // Before the first, between two, after the last, and into an empty table.
    const Case cases[] = {
        {{"BOB", "DAN"}, "AL", 1, {"AL", "BOB", "DAN"}},
        {{"BOB", "DAN"}, "CAT", 2, {"BOB", "CAT", "DAN"}},
        {{"BOB", "DAN"}, "ZED", 3, {"BOB", "DAN", "ZED"}},
        {{}, "AL", 1, {"AL"}},
    };
    for (const Case& c : cases) {
        ResetDataStore();
        PutGolfers(c.before);
        GolferTable[0] = {Field(c.added, 20), Field(c.added, 8) + ".GLF"};
        EXPECT_EQ(StoreNewGolfer(), c.slot) << c.added;
        EXPECT_EQ(GolferNames(), c.after) << c.added;
        // The slot after the last used one must still be blank, so the shift left no second copy
        // of the last golfer.
        EXPECT_TRUE(IsBlankText(GolferTable[c.after.size() + 1].name)) << c.added;
        EXPECT_EQ(data.Read("Golfer.lst"), GolferFileBytes(c.after)) << c.added;
    }
}

TEST_F(MaintenanceTest, ShouldInsertARoundByDateAfterRoundsOfTheSameDate) {
    struct Case {
        std::string date;
        int16_t slot;
    };
    // In the calendar: a round of 2000 goes after every round of the 1990s.
    const Case cases[] = {{"99-05-01", 2}, {"00-03-01", 3}, {"99-12-31", 3},
                          {"99-05-02", 2}, {"98-12-31", 1}, {"79-01-01", 3}};
    for (const Case& c : cases) {
        ResetDataStore();
        CurrentSelection.golferFile = "ANN     .GLF";
        RoundTable[1] = Round("99-05-01", "FIRST");
        RoundTable[2] = Round("99-06-01", "SECOND");
        RoundTable[0] = Round(c.date, "NEW");
        EXPECT_EQ(StoreNewRound(), c.slot) << c.date;
        EXPECT_EQ(RoundTable[static_cast<size_t>(c.slot)].course, Field("NEW", 20)) << c.date;
        EXPECT_EQ(RoundCount(), 3) << c.date;
        EXPECT_EQ(data.Read("ANN.GLF").size(), 3 * kRoundRecordSize) << c.date;
    }
}

// Without a default.dft every day of the calendar is inside the window.
TEST_F(MaintenanceTest, ShouldKeepARoundOfAnyTwoDigitYearInsideTheDefaultDateWindow) {
    for (const std::string date : {"00-01-01", "26-03-14", "79-12-31", "80-01-01", "99-12-31"}) {
        EXPECT_TRUE(InDateWindow(date, ProgramDefaults.oldestDate, ProgramDefaults.newestDate))
            << date;
    }
}

TEST_F(MaintenanceTest, ShouldCloseTheGapOfARemovedGolfer) {
    struct Case {
        std::vector<std::string> before;
        int16_t slot;
        std::vector<std::string> after;
    };
    // First, middle and last slot, then the only golfer, after which the list must be empty.
    const Case cases[] = {
        {{"AL", "BOB", "CAT"}, 1, {"BOB", "CAT"}},
        {{"AL", "BOB", "CAT"}, 2, {"AL", "CAT"}},
        {{"AL", "BOB", "CAT"}, 3, {"AL", "BOB"}},
        {{"AL"}, 1, {}},
    };
    for (const Case& c : cases) {
        ResetDataStore();
        PutGolfers(c.before);
        RemoveGolfer(c.slot);
        WriteGolferList();
        EXPECT_EQ(GolferNames(), c.after) << "slot " << c.slot;
        // The slot that was last in use before the removal: closing the gap must blank it, or the
        // last golfer would be there twice.
        EXPECT_TRUE(IsBlankText(GolferTable[c.before.size()].name)) << "slot " << c.slot;
        EXPECT_EQ(data.Read("Golfer.lst"), GolferFileBytes(c.after)) << "slot " << c.slot;
    }
}

// One kind of table, for the cases every kind shares.
struct Kind {
    const char* what;
    // The number of used entries the table may hold, not counting slot 0.
    int16_t limit;
    const char* file;
    size_t recordSize;
    std::function<void(size_t slot)> put;  // a distinct entry, in key order by slot
    // Takes the entry from slot 0 and returns where it went, or 0 if there was no room.
    std::function<int16_t()> store;
    std::function<int16_t()> count;
    // Wants the slot that the failed store returned, as the new entry need not be the last one.
    std::function<void(int16_t)> undo;
    std::function<std::string()> tableBytes;
};

// Adding 100 keeps the numbers at three digits for the slots used here, so text order is number
// order: 9 and 10 become "109" and "110", whereas "9" would sort after "10".
std::string Number(size_t n) {
    return std::to_string(100 + n);
}

// The bytes of the table's used entries, as its file should hold them.
template <typename Table, typename Encode>
std::string UsedBytes(const Table& table, int16_t count, Encode encode) {
    std::string bytes;
    // Starts at 1, since slot 0 is the entry being added and does not belong in the file.
    for (int16_t s = 1; s <= count; ++s) {
        bytes += encode(table[static_cast<size_t>(s)]);
    }
    return bytes;
}

std::vector<Kind> Kinds() {
    return {
        {"courses", kMaxCourses, "Course.lst", kCourseRecordSize,
         [](size_t s) { CourseTable[s] = DecodeCourseRecord(CourseBytes("C" + Number(s))); },
         StoreNewCourse, CourseCount, UndoNewCourse,
         [] { return UsedBytes(CourseTable, CourseCount(), EncodeCourseRecord); }},
        {"golfers", kMaxGolfers, "Golfer.lst", kGolferRecordSize,
         [](size_t s) {
             GolferTable[s] = DecodeGolferRecord(GolferBytes("G" + Number(s), "G" + Number(s)));
         },
         StoreNewGolfer, GolferCount, UndoNewGolfer,
         [] { return UsedBytes(GolferTable, GolferCount(), EncodeGolferRecord); }},
        {"rounds", kMaxRounds, "ANN.GLF", kRoundRecordSize,
         [](size_t s) {
             const int firstScore = static_cast<int>(s % 5);
             RoundTable[s] = DecodeRoundRecord(RoundBytes("A", "99-01-01", "ANN", firstScore));
         },
         StoreNewRound, RoundCount, UndoRoundAddition,
         [] { return UsedBytes(RoundTable, RoundCount(), EncodeRoundRecord); }},
    };
}

// The adding screens refuse one more entry once the count reaches the limit; the store takes
// nothing from a full table, so the free last slot survives a caller that forgot the test.
TEST_F(MaintenanceTest, ShouldStoreUpToTheLimitAndRefuseOneMore) {
    for (const Kind& kind : Kinds()) {
        ResetDataStore();
        CurrentSelection.golferFile = "ANN     .GLF";
        // Stops one short of the limit; with 96 golfers, slots 1 to 95 are filled and one is free.
        for (size_t slot = 1; slot < static_cast<size_t>(kind.limit); ++slot) {
            kind.put(slot);
        }
        // For courses and golfers slot 0 gets number 100, which sorts before 101 in slot 1, so the
        // store has to move the whole table up into the last free slot.
        kind.put(0);
        EXPECT_LT(kind.count(), kind.limit) << kind.what << ": the caller's test";
        EXPECT_GT(kind.store(), 0) << kind.what;
        EXPECT_EQ(kind.count(), kind.limit) << kind.what;
        EXPECT_EQ(data.Read(kind.file).size(), kind.recordSize * static_cast<size_t>(kind.limit))
            << kind.what;

        EXPECT_EQ(kind.count(), kind.limit) << kind.what << ": the caller's test refuses";
        const std::string file = data.Read(kind.file);
        // The table is full now. The store must return 0, which cannot be mistaken for a place in
        // the list, and leave both table and file as they were.
        kind.put(0);
        EXPECT_EQ(kind.store(), 0) << kind.what;
        EXPECT_EQ(kind.count(), kind.limit) << kind.what;
        EXPECT_EQ(data.Read(kind.file), file) << kind.what;
    }
}

TEST_F(MaintenanceTest, ShouldUndoAnAdditionWhoseRewriteFailedSoTableAndFileAgree) {
    for (const Kind& kind : Kinds()) {
        ResetDataStore();
        FileErrorFlag = 0;
        CurrentSelection.golferFile = "ANN     .GLF";
        kind.put(1);
        kind.put(2);
        // Brings the file in step with the two entries, so that both have a common state to return
        // to.
        data.Write(kind.file, kind.tableBytes());
        kind.put(0);
        // Fails the write step alone, with a full disk as the reason.
        machine.dos.failStep = [](std::string_view step) { return step == "write" ? ENOSPC : 0; };
        Stay();
        const int16_t slot = kind.store();
        machine.dos.failStep = nullptr;
        ASSERT_EQ(FileErrorFlag, 1) << kind.what;
        // The failed store does not take its entry back: the table holds three while the file
        // still holds two.
        EXPECT_EQ(kind.count(), 3) << kind.what;

        // Taking the entry out also clears the flag, so the next operation does not start with an
        // old error.
        kind.undo(slot);
        EXPECT_EQ(FileErrorFlag, 0) << kind.what;
        EXPECT_EQ(kind.count(), 2) << kind.what;
        EXPECT_EQ(data.Read(kind.file), kind.tableBytes()) << kind.what;
    }
}

TEST_F(MaintenanceTest, ShouldReloadRoundsOnlyAfterASelectionChangeAndWithBothSelected) {
    const std::string file =
        RoundBytes("AUGUSTA", "99-01-01", "ANN") + RoundBytes("PEBBLE", "99-02-01", "ANN");
    struct Case {
        const char* what;
        bool golferChanged;
        bool courseChanged;
        bool golfer;
        bool course;
        int16_t rounds;  // -1: the table as it was
    };
    const Case cases[] = {
        {"no change", false, false, true, true, -1},
        {"golfer changed", true, false, true, true, 2},
        {"course changed: all courses' rounds", false, true, true, true, 2},
        {"golfer cleared", true, false, false, true, 0},
        {"no course selected", true, false, true, false, 0},
    };
    for (const Case& c : cases) {
        ResetDataStore();
        data.Write("ANN.GLF", file);
        // A round that is not in the file. If it is still in slot 1 afterwards, no reload took
        // place.
        RoundTable[1] = Round("98-01-01", "STALE");
        // A blank name means nothing is selected. The file field stays filled in all cases, so an
        // empty table for a cleared golfer has to follow from the name.
        CurrentSelection.golferName = c.golfer ? Field("ANN", 20) : std::string(20, ' ');
        CurrentSelection.golferFile = "ANN     .GLF";
        CurrentSelection.courseName = c.course ? Field("PEBBLE", 20) : std::string(20, ' ');
        CurrentSelection.golferChanged = c.golferChanged;
        CurrentSelection.courseChanged = c.courseChanged;
        ReloadRounds();
        // Both change marks must be down after the call, even where no file was loaded, or the
        // next call would reload again.
        EXPECT_FALSE(CurrentSelection.golferChanged || CurrentSelection.courseChanged) << c.what;
        if (c.rounds < 0) {
            EXPECT_EQ(RoundTable[1].course, Field("STALE", 20)) << c.what;
        } else {
            EXPECT_EQ(RoundCount(), c.rounds) << c.what;
        }
    }
}

TEST_F(MaintenanceTest, ShouldClearTheFlagAfterReloadingADamagedRoundFile) {
    // One whole record and three bytes more: the round is loaded and the rest is reported.
    // LoadRoundFile leaves the flag set in such a case, but ReloadRounds has to clear it.
    data.Write("ANN.GLF", RoundBytes("AUGUSTA", "99-01-01", "ANN") + "cut");
    CurrentSelection.golferName = Field("ANN", 20);
    CurrentSelection.courseName = Field("AUGUSTA", 20);
    CurrentSelection.golferChanged = true;
    Stay();
    ReloadRounds();
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(RoundCount(), 1);
}

// A round file that is there but cannot be read (here a link that leads only back to itself)
// leaves the round table empty; that table must never be written over the rounds the file
// holds. Once the file reads again, rounds are stored as ever.
TEST_F(MaintenanceTest, ShouldNeverWriteTheRoundTableOverARoundFileThatCouldNotBeRead) {
    const auto link = data.Path() / "ANN.GLF";
    std::filesystem::create_symlink("ANN.GLF", link);
    CurrentSelection.golferName = Field("ANN", 20);
    CurrentSelection.courseName = Field("AUGUSTA", 20);
    CurrentSelection.golferChanged = true;
    Stay();
    ReloadRounds();
    EXPECT_EQ(console.ScriptLeft(), 0U) << "the failed read was not reported";
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(RoundCount(), 0);

    RoundTable[0] = Round("99-03-01", "AUGUSTA");
    Stay();
    const int16_t slot = StoreNewRound();
    EXPECT_EQ(console.ScriptLeft(), 0U) << "the refused write was not reported";
    EXPECT_EQ(FileErrorFlag, 1);
    UndoRoundAddition(slot);
    EXPECT_EQ(RoundCount(), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the unread file was written over";

    std::filesystem::remove(link);
    data.Write("ANN.GLF", RoundBytes("AUGUSTA", "99-01-01", "ANN"));
    CurrentSelection.golferChanged = true;
    ReloadRounds();
    RoundTable[0] = Round("99-03-01", "AUGUSTA");
    EXPECT_EQ(StoreNewRound(), 2);
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(data.Read("ANN.GLF").size(), 2 * kRoundRecordSize);
}

}  // namespace
}  // namespace tlh
