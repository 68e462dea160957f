// The backup to drive A or B: the refusals before anything is copied, the files copied with
// their date and time, history files after their round files, missing and unusable round files
// passed over, and a copy that fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "data/files.h"
#include "settings/backup.h"
#include "tests/settings/settings_fixture.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {
namespace {

using namespace tlh::testing;
namespace fs = std::filesystem;

// Sets up a data directory to back up and a second temporary directory that plays the disk in
// drive A. Of the three golfers, ANN has a round file, BOB has none, and EVE's field names
// Select.dft. That file does exist, so passing over EVE shows that the name is judged and not just
// the file's presence.
class BackupTest : public SettingsTest {
protected:
    BackupTest() {
        machine.config.driveA = floppy.Path().string();
        golferList = GolferBytes("ANN", "ANN     .GLF") + GolferBytes("BOB", "BOB     .GLF") +
                     GolferBytes("EVE", "SELECT  .DFT");
        data.Write("Golfer.lst", golferList);
        data.Write("Course.lst", CourseBytes("AUGUSTA"));
        data.Write("ANN.GLF", RoundBytes("AUGUSTA", "99-01-01", "ANN"));
        data.Write("Select.dft", "\"\",\"\",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n");
        // Reads the golfer list written above into memory, so it has to come after that file is in
        // place.
        LoadGolferList();
    }

    // The names come back in the letter case they have on the disk, so comparing the set also
    // checks their spelling.
    std::set<std::string> FloppyFiles() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(floppy.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // What the backup window shows each time a copy begins.
    void WatchCopies() {
        // The hook is called with the name of each file step; returning 0 lets the step go on, so
        // this one just looks. The 22 characters read are "Copying: " and a name field of 13. It
        // writes to this fixture, and the tests take it off again after the backup.
        machine.dos.failStep = [this](std::string_view step) {
            if (step == "create") {
                shown.push_back(ScreenAt(13, 31, 22));
            }
            return 0;
        };
    }

    TempDir floppy;
    std::string golferList;
    std::vector<std::string> shown;
};

TEST_F(BackupTest, CopiesTheListsAndEveryRoundFileThatExists) {
    const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    for (const char* name : {"Golfer.lst", "Course.lst", "ANN.GLF"}) {
        fs::last_write_time(data.Path() / name, stamp);
    }
    WatchCopies();
    // The notice at the end says how many files went where, the home as "~".
    machine.config.home = floppy.Path().parent_path().string();
    Look(21, 21, 1, 80);
    F1().Type("x");
    BackupFiles();
    machine.dos.failStep = nullptr;
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NE(seen[0].find("│3 Files Copied to A: ~/" + floppy.Path().filename().string() + "│"),
              std::string::npos)
        << seen[0];
    // BOB's round file is missing and EVE's field names no round file: both passed over.
    EXPECT_EQ(FloppyFiles(), (std::set<std::string>{"Golfer.lst", "Course.lst", "ANN.GLF"}));
    EXPECT_EQ(floppy.Read("Golfer.lst"), golferList);
    EXPECT_EQ(floppy.Read("Course.lst"), CourseBytes("AUGUSTA"));
    EXPECT_EQ(floppy.Read("ANN.GLF"), RoundBytes("AUGUSTA", "99-01-01", "ANN"));
    for (const char* name : {"Golfer.lst", "Course.lst", "ANN.GLF"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fs::last_write_time(floppy.Path() / name), stamp);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Copying: Golfer.lst   ", "Copying: Course.lst   ",
                                               "Copying: ANN     .GLF "}));
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(console.ScriptLeft(), 0U);
}

TEST_F(BackupTest, CopiesEachHistoryFileThatExistsAfterItsGolfersRoundFile) {
    // ANN's history beside her round file; BOB's history though his round file is missing;
    // EVE's field names no round file, so a history of its base name is no file of hers.
    data.Write("ANN.GLH", RoundBytes("AUGUSTA", "98-01-01", "ANN"));
    data.Write("BOB.GLH", RoundBytes("AUGUSTA", "97-01-01", "BOB"));
    data.Write("SELECT.GLH", "not a history");
    WatchCopies();
    console.Type("x");  // the notice of what was copied
    BackupFiles();
    machine.dos.failStep = nullptr;
    EXPECT_EQ(FloppyFiles(),
              (std::set<std::string>{"Golfer.lst", "Course.lst", "ANN.GLF", "ANN.GLH", "BOB.GLH"}));
    EXPECT_EQ(floppy.Read("ANN.GLH"), RoundBytes("AUGUSTA", "98-01-01", "ANN"));
    EXPECT_EQ(floppy.Read("BOB.GLH"), RoundBytes("AUGUSTA", "97-01-01", "BOB"));
    EXPECT_EQ(shown, (std::vector<std::string>{"Copying: Golfer.lst   ", "Copying: Course.lst   ",
                                               "Copying: ANN     .GLF ", "Copying: ANN     .GLH ",
                                               "Copying: BOB     .GLH "}));
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(BackupTest, AFailedHistoryCopyEndsTheBackup) {
    data.Write("ANN.GLH", RoundBytes("AUGUSTA", "98-01-01", "ANN"));
    data.Write("BOB.GLF", RoundBytes("AUGUSTA", "99-02-01", "BOB"));
    int writes = 0;
    machine.dos.failStep = [&writes](std::string_view step) {
        return step == "write" && ++writes == 4 ? ENOSPC : 0;  // the fourth copy: ANN.GLH
    };
    Look(13, 21, 1, 80);
    F1().Enter();
    BackupFiles();
    machine.dos.failStep = nullptr;
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NE(seen[0].find("Copying: ANN     .GLH"), std::string::npos) << seen[0];
    EXPECT_NE(seen[0].find("Can't Copy File(s)."), std::string::npos) << seen[0];
    EXPECT_EQ(FloppyFiles(), (std::set<std::string>{"Golfer.lst", "Course.lst", "ANN.GLF"}));
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(BackupTest, CopiesTheStrokeIndexesAfterTheCourseListWhenThereAreAny) {
    data.Write("Course.hcp", "\"AUGUSTA\",\"1\"\r\n");
    WatchCopies();
    console.Type("x");
    BackupFiles();
    machine.dos.failStep = nullptr;
    EXPECT_EQ(floppy.Read("Course.hcp"), "\"AUGUSTA\",\"1\"\r\n");
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Copying: Golfer.lst   ", "Copying: Course.lst   ",
                                        "Copying: Course.hcp   ", "Copying: ANN     .GLF "}));
}

TEST_F(BackupTest, ReplacesAnOlderBackupOfTheSameNameInAnyLetterCase) {
    floppy.Write("ann.glf", "old rounds");
    floppy.Write("GOLFER.LST", "old golfers");
    console.Type("x");
    BackupFiles();
    EXPECT_EQ(FloppyFiles(), (std::set<std::string>{"GOLFER.LST", "Course.lst", "ann.glf"}));
    EXPECT_EQ(floppy.Read("ann.glf"), RoundBytes("AUGUSTA", "99-01-01", "ANN"));
    EXPECT_EQ(floppy.Read("GOLFER.LST"), golferList);
}

TEST_F(BackupTest, SkipsAListFileThatIsMissing) {
    fs::remove(data.Path() / "Course.lst");
    console.Type("x");
    BackupFiles();
    EXPECT_EQ(FloppyFiles(), (std::set<std::string>{"Golfer.lst", "ANN.GLF"}));
}

TEST_F(BackupTest, RefusesADriveItCannotBackUpTo) {
    const TempDir otherFloppy;
    const struct {
        const char* name;
        const char* backupDrive;
        std::string driveB;
        bool driveAIsTheDataDirectory;
        const char* message;
    } cases[] = {
        {"the current drive", "C", "", false, "You must backup to a different disk."},
        {"the current drive in small letters", "c", "", false,
         "You must backup to a different disk."},
        {"a drive that stands for the data directory", "A", "", true,
         "You must backup to a different disk."},
        {"no drive B in the machine", "B", "", false,
         "Invalid Drive - Set TALLYHOLM_DRIVE_B to a Directory"},
        {"no disk in drive B", "B", otherFloppy.File("absent"), false, "Drive Not Ready"},
        {"no drive letter at all", "", "", false, "Invalid Drive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        ProgramDefaults.backupDrive = c.backupDrive;
        machine.config.driveA =
            c.driveAIsTheDataDirectory ? data.Path().string() : floppy.Path().string();
        machine.config.driveB = c.driveB;
        Look(21, 21, 1, 80);
        F1().Type("x");  // any key closes the message
        BackupFiles();
        ASSERT_EQ(seen.size(), 1U);
        EXPECT_NE(seen[0].find(std::string("\xE2\x94\x82") + c.message + "\xE2\x94\x82"),
                  std::string::npos)
            << seen[0];
        EXPECT_TRUE(FloppyFiles().empty());
        EXPECT_EQ(data.Read("Golfer.lst"), golferList);
        EXPECT_EQ(WindowCount, 0);
        EXPECT_EQ(console.ScriptLeft(), 0U);
    }
}

TEST_F(BackupTest, AFailedCopyEndsTheBackupAndLeavesNoHalfFile) {
    floppy.Write("Course.lst", "old courses");
    int writes = 0;
    // Counts the write steps alone: the first, for Golfer.lst, succeeds, and the second, for
    // Course.lst, fails with a full disk. The counter is held by reference, so the hook must be
    // gone before this test returns.
    machine.dos.failStep = [&writes](std::string_view step) {
        return step == "write" && ++writes == 2 ? ENOSPC : 0;
    };
    Look(13, 21, 1, 80);
    F1().Enter();
    BackupFiles();
    machine.dos.failStep = nullptr;
    ASSERT_EQ(seen.size(), 1U);
    // The message shows over the backup window, which still names the failed file.
    EXPECT_NE(seen[0].find("Copying: Course.lst"), std::string::npos) << seen[0];
    EXPECT_NE(seen[0].find("Can't Copy File(s)."), std::string::npos) << seen[0];
    // Golfer.lst was finished before the failure and stays. ANN.GLF was never begun, since the
    // first failure ends the run.
    EXPECT_EQ(FloppyFiles(), (std::set<std::string>{"Golfer.lst", "Course.lst"}));
    EXPECT_EQ(floppy.Read("Golfer.lst"), golferList);
    // The older backup survives a failed replacement with its contents unchanged.
    EXPECT_EQ(floppy.Read("Course.lst"), "old courses");
    EXPECT_EQ(WindowCount, 0);
}

}  // namespace
}  // namespace tlh
