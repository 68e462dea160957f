// Adding, choosing and deleting golfers with scripted keys: the dialog, its messages, the
// list and round files on disk, the selection and the status line.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "entry/golfers.h"
#include "entry/pickers.h"
#include "platform/whole_files.h"
#include "tests/entry/entry_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// A list record is 32 bytes: the name padded to 20, then a 12-character file name whose base is
// padded to eight before the dot. On disk the same file is ANN.GLF, without the blanks.
const std::string kAnn = GolferBytes("ANN SMITH", "ANN     .GLF");
const std::string kBob = GolferBytes("BOB", "BOB     .GLF");

class GolferScreenTest : public EntryTest {
protected:
    // Sets the selection in memory without listing BOB or touching golferChanged. Tests of refused
    // or abandoned additions use it as a marker that must come through unchanged.
    void SelectBob() {
        CurrentSelection.golferName = Field("BOB", 20);
        CurrentSelection.golferFile = "BOB     .GLF";
    }
};

// The three snapshots are taken in the name field, in the file field and at the question. The
// second still shows the name with its leading blank and small letters, while the list, the
// selection and the status line get the trimmed name in capitals.
TEST_F(GolferScreenTest, ShouldAddAGolferNormalisedInNameOrderAndSelectIt) {
    PutGolferList(kBob);
    console.Type(" ann smith");
    Look().Enter().Type("ann");
    Look().Enter();
    Look().Type("y");
    AddGolfer();

    ASSERT_EQ(shots.size(), 3U);
    EXPECT_EQ(Seen(0, 12, 22, 12), "╡Add Golfer╞");
    EXPECT_EQ(Seen(0, 13, 9, 18), "Enter Golfer Name:");
    EXPECT_EQ(Seen(0, 14, 9, 39), Repeat("─", 39));
    EXPECT_EQ(Seen(0, 15, 9, 18), "  Enter File Name:");
    EXPECT_EQ(Seen(1, 13, 28, 20), " ann smith          ");
    EXPECT_EQ(MessageIn(2), "Correct (Yes/no)?");

    EXPECT_EQ(data.Read("Golfer.lst"), kAnn + kBob);
    EXPECT_TRUE(data.Has("ANN.GLF"));
    // The new golfer gets an empty round file at once, so the name is taken on disk as well as in
    // the list.
    EXPECT_EQ(data.Read("ANN.GLF"), "");
    EXPECT_EQ(CurrentSelection.golferName, Field("ANN SMITH", 20));
    EXPECT_EQ(CurrentSelection.golferFile, "ANN     .GLF");
    EXPECT_TRUE(CurrentSelection.golferChanged);
    EXPECT_EQ(ScreenAt(25, 1, 20), Field("ANN SMITH", 20));
    EXPECT_EQ(AttrAt(25, 1), 0x70);
    EXPECT_EQ(WindowCount, 0);
}

// A name and a file are each enough for a refusal. ANN.GLF is not on disk here, so the second case
// is caught by the list alone, while the third is caught by the disk alone.
TEST_F(GolferScreenTest, ShouldRefuseANameOrARoundFileThatIsTakenInAnyLetterCase) {
    struct Case {
        const char* name;
        const char* file;
    };
    // The last file is on disk but listed for nobody: a new golfer must not take its rounds.
    const Case cases[] = {{"Ann smith", "other"}, {"Zoe", "aNn"}, {"Zoe", "stray"}};
    for (const Case& c : cases) {
        shots.clear();
        ResetDataStore();
        PutGolferList(kAnn);
        data.Write("STRAY.GLF", RoundBytes("OLD COURSE", "99-01-01", "SOMEONE"));
        SelectBob();
        // The check runs after the question is answered, so y is scripted before the key that puts
        // the message away.
        console.Type(c.name).Enter().Type(c.file).Enter().Type("y");
        Look().Enter();
        AddGolfer();
        ASSERT_EQ(shots.size(), 1U) << c.name;
        EXPECT_EQ(MessageIn(0), "That Golfer/File Already Exists - Press Any Key:") << c.name;
        EXPECT_EQ(data.Read("Golfer.lst"), kAnn) << c.name;
        // The refusal must come before the round file is created; otherwise the first case would
        // leave an empty OTHER.GLF behind.
        EXPECT_FALSE(data.Has("OTHER.GLF")) << c.name;
        EXPECT_EQ(data.Read("STRAY.GLF"), RoundBytes("OLD COURSE", "99-01-01", "SOMEONE"));
        EXPECT_EQ(CurrentSelection.golferName, Field("BOB", 20)) << c.name;
        EXPECT_FALSE(CurrentSelection.golferChanged) << c.name;
        EXPECT_EQ(WindowCount, 0) << c.name;
    }
}

// These messages come as soon as the field is left, and not after the question as the refusal of a
// taken name does. Each case then corrects just the field that was refused and finishes, which
// shows that the other field was kept.
TEST_F(GolferScreenTest, ShouldShowEachFieldsMessageAndEditTheFieldAgain) {
    struct Case {
        const char* name;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"   ", "ann", "Golfer Must Have A Name"},
        {"Ann", "  ", "Golfer's File Must Have A Name"},
        {"Ann", "an-n", "Invalid Character"},
        {"Ann", "an.n", "Invalid Character"},
    };
    for (const Case& c : cases) {
        shots.clear();
        ResetDataStore();
        data.Write("Golfer.lst", "");
        // Each case ends by creating ANN.GLF, and a round file found on disk would get the next
        // case refused.
        DeleteFile("ANN.GLF");
        console.Type(c.name).Enter();
        // A blank name is refused before the file name is asked for, so in that case the file keys
        // must wait until the name has been put right.
        if (std::string(c.name) != "   ") {
            console.Type(c.file).Enter();
        }
        Look().Enter();
        // Back in the field: type a good value and finish.
        console.Type(std::string(c.name) == "   " ? "Ann" : "ann").Enter();
        if (std::string(c.name) == "   ") {
            console.Type(c.file).Enter();
        }
        console.Type("y");
        AddGolfer();
        ASSERT_EQ(shots.size(), 1U) << c.message;
        EXPECT_EQ(MessageIn(0), c.message);
        EXPECT_EQ(data.Read("Golfer.lst"), GolferBytes("ANN", "ANN     .GLF")) << c.message;
    }
}

// The field goes back to the value it had on entry, abc, and not to blanks or to the refused x-y.
// Enter alone then accepts it, and the file becomes ABC.GLF.
TEST_F(GolferScreenTest, ShouldGiveARefusedFileNameBackWhatItHeldBefore) {
    data.Write("Golfer.lst", "");
    // Shift+Tab from the file name goes back to the name, so the file field is entered again
    // holding "abc".
    console.Type("Ann").Enter().Type("abc").ShiftTab().Enter().Type("x-y").Enter();
    Look().Enter();
    Look().Enter().Type("y");
    AddGolfer();
    ASSERT_EQ(shots.size(), 2U);
    EXPECT_EQ(MessageIn(0), "Invalid Character");
    EXPECT_EQ(Seen(1, 15, 28, 8), "abc     ");
    EXPECT_EQ(data.Read("Golfer.lst"), GolferBytes("ANN", "ABC     .GLF"));
    EXPECT_TRUE(data.Has("ABC.GLF"));
}

// With 95 listed there is room for one more; with 96 the message comes before the dialog is drawn.
// The blank cells where the title would stand show the difference.
TEST_F(GolferScreenTest, ShouldStopAtNinetySixGolfers) {
    for (int listed : {95, 96}) {
        shots.clear();
        ResetDataStore();
        std::string bytes;
        for (int i = 0; i < listed; ++i) {
            // G100 to G195 are in name order and sort before ZED, so the added record is expected
            // at the very end of the file.
            const std::string base = "G" + std::to_string(100 + i);
            bytes += GolferBytes(base, Field(base, 8) + ".GLF");
        }
        PutGolferList(bytes);
        if (listed == 96) {
            Look().Enter();
        } else {
            console.Type("Zed").Enter().Type("zed").Enter().Type("y");
        }
        AddGolfer();
        if (listed == 96) {
            ASSERT_EQ(shots.size(), 1U);
            EXPECT_EQ(MessageIn(0), "Too Many Golfers");
            EXPECT_EQ(Seen(0, 12, 22, 12), Blanks(12)) << "the dialog opened";
            EXPECT_EQ(data.Read("Golfer.lst"), bytes);
        } else {
            EXPECT_EQ(GolferCount(), 96);
            EXPECT_EQ(data.Read("Golfer.lst"), bytes + GolferBytes("ZED", "ZED     .GLF"));
        }
    }
}

// After No both fields start blank. That differs from the course dialog, which keeps the typed
// name.
TEST_F(GolferScreenTest, ShouldClearBothFieldsAfterNoAndAddNothingAfterEsc) {
    data.Write("Golfer.lst", "");
    console.Type("Ann").Enter().Type("ann").Enter().Type("n");
    Look().Type("Bob").Enter();
    Look().Esc();
    // The keys above are merely queued and are read when AddGolfer runs, so the selection can
    // still be set here.
    SelectBob();
    AddGolfer();
    ASSERT_EQ(shots.size(), 2U);
    EXPECT_EQ(Seen(0, 13, 28, 20), Blanks(20));
    EXPECT_EQ(Seen(1, 15, 28, 8), Blanks(8));

    // Esc in the name, in the file name, and at the question.
    const std::vector<std::string> scripts = {"\x1B", "Ann\r\x1B", "Ann\rann\r\x1B"};
    for (const std::string& keys : scripts) {
        for (char k : keys) {
            console.Key(static_cast<uint8_t>(k));
        }
        AddGolfer();
        EXPECT_EQ(WindowCount, 0);
    }
    EXPECT_EQ(data.Read("Golfer.lst"), "");
    EXPECT_FALSE(data.Has("ANN.GLF"));
    EXPECT_EQ(CurrentSelection.golferName, Field("BOB", 20));
    EXPECT_FALSE(CurrentSelection.golferChanged);
}

// ANN sorts before BOB and pushes that golfer to slot 2, so undoing the addition has to move BOB
// back to slot 1. No round file may remain for a golfer who is not listed.
TEST_F(GolferScreenTest, ShouldTakeTheGolferOutAgainWhenTheListCannotBeWritten) {
    PutGolferList(kBob);
    SelectBob();
    machine.dos.failStep = [](std::string_view step) { return step == "write" ? ENOSPC : 0; };
    console.Type("Ann").Enter().Type("ann").Enter().Type("y");
    Stay();
    AddGolfer();
    // Ends the failures before the checks, so that they look at the data store in its normal
    // state.
    machine.dos.failStep = nullptr;
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(GolferCount(), 1);
    EXPECT_EQ(GolferTable[1].name, Field("BOB", 20));
    EXPECT_EQ(data.Read("Golfer.lst"), kBob);
    EXPECT_FALSE(data.Has("ANN.GLF"));
    EXPECT_EQ(CurrentSelection.golferName, Field("BOB", 20));
}

// Down arrow and Enter pick the second row. Esc and a right click both leave the list without a
// pick, and the flag is cleared by hand in between so that a wrongly repeated selection would
// show.
TEST_F(GolferScreenTest, ShouldSelectThePickedGolferAndKeepTheSelectionWithoutAPick) {
    PutGolferList(kAnn + kBob);
    console.Extended(80).Enter();
    SelectGolfer();
    EXPECT_EQ(CurrentSelection.golferName, Field("BOB", 20));
    EXPECT_EQ(CurrentSelection.golferFile, "BOB     .GLF");
    EXPECT_TRUE(CurrentSelection.golferChanged);
    EXPECT_EQ(ScreenAt(25, 1, 20), Field("BOB", 20));
    EXPECT_EQ(WindowCount, 0);

    CurrentSelection.golferChanged = false;
    console.Esc();
    SelectGolfer();
    console.RightClick(10, 30);
    SelectGolfer();
    EXPECT_EQ(CurrentSelection.golferName, Field("BOB", 20));
    EXPECT_FALSE(CurrentSelection.golferChanged);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(GolferScreenTest, ShouldOpenTheSelectionOverAnEmptyListButNotTheDeletion) {
    data.Write("Golfer.lst", "");
    // The Enter below is scripted after this call on purpose. Queued earlier, it could be taken by
    // the deletion, and the empty script at the end would no longer prove that SelectGolfer opened
    // and read it.
    DeleteGolfer();  // no key is asked for
    console.Enter();
    SelectGolfer();
    EXPECT_EQ(CurrentSelection.golferName, Blanks(20));
    EXPECT_FALSE(CurrentSelection.golferChanged);
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(WindowCount, 0);
}

// Ann is listed first, selected, shown on the status line and has a round on file, so a deletion
// has something to remove in each of these places. BOB.GLF exists too and must outlive her.
class GolferDeletionTest : public GolferScreenTest {
protected:
    GolferDeletionTest() {
        PutGolferList(kAnn + kBob);
        data.Write("ANN.GLF", annRounds);
        data.Write("BOB.GLF", "");
        CurrentSelection.golferName = Field("ANN SMITH", 20);
        CurrentSelection.golferFile = "ANN     .GLF";
        ShowSelectedGolfer();
    }
    static void ShowSelectedGolfer() { ScreenPrint(25, 1, 0, 7, CurrentSelection.golferName); }

    // Declared below the constructor but initialised before its body runs, so the body can already
    // write it to ANN.GLF.
    const std::string annRounds = RoundBytes("PEBBLE", "99-05-01", "ANN SMITH");
};

// Ann is both the first row and the selected golfer. Her deletion removes the record and the round
// file, blanks the selection and the status line, and sets golferChanged so that the loss of the
// selection counts as a change.
TEST_F(GolferDeletionTest, ShouldDeleteTheSelectedGolferWithTheRoundsAndLeaveNoneSelected) {
    console.Enter();
    Look().Type("y");
    DeleteGolfer();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(MessageIn(0), "Are You Sure? (Yes/no):");
    EXPECT_NE(Seen(0, 4, 24, 22).find("╡Delete Golfer╞"), std::string::npos);
    EXPECT_EQ(data.Read("Golfer.lst"), kBob);
    EXPECT_FALSE(data.Has("ANN.GLF"));
    EXPECT_TRUE(data.Has("BOB.GLF"));
    EXPECT_EQ(CurrentSelection.golferName, Blanks(20));
    EXPECT_TRUE(CurrentSelection.golferChanged);
    EXPECT_EQ(ScreenAt(25, 1, 20), Blanks(20));
    EXPECT_EQ(WindowCount, 0);
}

// The second pass uses what the first one left, so a No that removed anything would also spoil the
// Esc case.
TEST_F(GolferDeletionTest, ShouldKeepEverythingAfterNoOrEsc) {
    for (const char* answer : {"n", "\x1B"}) {
        console.Enter().Key(static_cast<uint8_t>(answer[0]));
        DeleteGolfer();
        EXPECT_EQ(data.Read("Golfer.lst"), kAnn + kBob) << answer;
        EXPECT_EQ(data.Read("ANN.GLF"), annRounds) << answer;
        EXPECT_EQ(CurrentSelection.golferName, Field("ANN SMITH", 20)) << answer;
        EXPECT_EQ(WindowCount, 0);
    }
}

// The round file may go after the new list is in place. When the rename fails, the list on disk
// still names Ann, so her rounds must stay or the next load would list a golfer without them. In
// memory she is gone, and so the selection is blank.
TEST_F(GolferDeletionTest, ShouldKeepTheRoundFileWhileTheListStillNamesTheGolfer) {
    machine.dos.failStep = [](std::string_view step) { return step == "rename" ? EACCES : 0; };
    console.Enter().Type("y");
    Stay();
    DeleteGolfer();
    machine.dos.failStep = nullptr;
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(data.Read("Golfer.lst"), kAnn + kBob);
    EXPECT_EQ(data.Read("ANN.GLF"), annRounds);
    EXPECT_EQ(CurrentSelection.golferName, Blanks(20));
}

// The golfer goes in all three cases; what differs is whether the file named in the record may be
// deleted.
TEST_F(GolferDeletionTest, ShouldDeleteOnlyARoundFileThatIsThereIsValidAndIsNotShared) {
    struct Case {
        std::string list;      // the golfer deleted is the first listed
        const char* survivor;  // a file that must still be there afterwards
    };
    const Case cases[] = {
        // A damaged list naming another data file: the golfer goes, the file stays.
        {GolferBytes("EVE", "Course.lst") + kBob, "Course.lst"},
        // Two golfers keeping their rounds in one file: deleting one leaves the file.
        {GolferBytes("ANN JONES", "ann.glf") + kAnn, "ANN.GLF"},
        // No round file at all: the golfer goes without a word.
        {GolferBytes("CAT", "CAT     .GLF") + kBob, "BOB.GLF"},
    };
    for (const Case& c : cases) {
        ResetDataStore();
        data.Write("Course.lst", CourseBytes("PEBBLE"));
        data.Write("ANN.GLF", annRounds);
        PutGolferList(c.list);
        console.Enter().Type("y");
        DeleteGolfer();
        // Dropping the first 32 bytes removes exactly one record, 20 for the name and 12 for the
        // file, and leaves the second golfer.
        EXPECT_EQ(data.Read("Golfer.lst"), c.list.substr(32)) << c.survivor;
        EXPECT_TRUE(data.Has(c.survivor)) << c.survivor;
        // Just the pick and the y are scripted, and both must have been read, which shows that the
        // deletion got as far as the question.
        EXPECT_EQ(console.ScriptLeft(), 0U) << c.survivor;
    }
}

TEST_F(GolferDeletionTest, ShouldDeleteTheHistoryWithTheRoundFileButNotASharedOne) {
    struct Case {
        const char* what;
        std::string list;       // the golfer deleted is the first listed
        bool annGone;           // ANN.GLF and ANN.GLH both gone, else both still there
        bool roundFile = true;  // ANN.GLF is there to start with
    };
    const Case cases[] = {
        {"Ann's own files", kAnn + kBob, true},
        {"a round file another golfer shares", GolferBytes("ANN JONES", "ANN     .GLF") + kAnn,
         false},
        {"a history whose round file is gone", kAnn + kBob, true, false},
    };
    const std::string history = RoundBytes("PEBBLE", "98-05-01", "ANN SMITH");
    for (const Case& c : cases) {
        ResetDataStore();
        std::filesystem::remove(data.Path() / "ANN.GLF");
        if (c.roundFile) {
            data.Write("ANN.GLF", annRounds);
        }
        data.Write("ANN.GLH", history);
        data.Write("BOB.GLH", RoundBytes("PEBBLE", "98-06-01", "BOB"));
        PutGolferList(c.list);
        console.Enter().Type("y");
        DeleteGolfer();
        EXPECT_EQ(data.Read("Golfer.lst"), c.list.substr(32)) << c.what;
        EXPECT_EQ(data.Has("ANN.GLF"), !c.annGone && c.roundFile) << c.what;
        EXPECT_EQ(data.Has("ANN.GLH"), !c.annGone) << c.what;
        if (!c.annGone) {
            EXPECT_EQ(data.Read("ANN.GLH"), history) << c.what;
        }
        EXPECT_TRUE(data.Has("BOB.GLH")) << c.what;
        EXPECT_EQ(console.ScriptLeft(), 0U) << c.what;
        EXPECT_EQ(WindowCount, 0) << c.what;
    }
}

}  // namespace
}  // namespace tlh
