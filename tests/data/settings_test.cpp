// default.dft and Select.dft line by line, and the start-up load over first runs, damaged
// files, stale selections and a second copy of the program in the same directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/files.h"
#include "platform/claim.h"
#include "platform/exit.h"
#include "shell/startup.h"
#include "tests/data/record_bytes.h"
#include "ui/errors.h"
#include "ui/state.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// These tests put files into a data directory, run LoadStartupData, and compare the global
// settings, selection and tables, and often the bytes left on disk, with what is expected. Keys
// are queued before the load, since a prompt takes its answer from the script; a script with
// nothing left shows that the prompt did come. Because the state is global, a test that loads more
// than once calls ResetDataStore in between, which leaves the files in place. Damaged or
// unreadable input should cost as little as possible: what can be read is used, and the bad file
// is usually left as it was.
const std::string kDefaultLine =
    "\"Fairways\",\"Proximity\",\"Putts\",\"Trouble\",\"BadChips\",\"Penalties\",\"Y\",\"Y\","
    "\"0\",\"Y\",\"Y\",\"B\",\"00-01-01\",\"99-12-31\",\"\"\r\n";
// The two names are written here as empty fields, yet after a load they stand in memory as 20
// blanks.
const std::string kNewSelectionLine = "\"\",\"\",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n";

class SettingsTest : public DataTest {
protected:
    SettingsTest() {
        // The count tells how far a load got: 0 means it ended before the title, 1 a single pass,
        // and 2 that it started over.
        TitleScreenHook = [this] { ++titles; };
    }

    // Two golfers, two courses, and ANN's rounds on both courses.
    void WriteLists() {
        // The order matters: PEBBLE is the second record and so gets course slot 2. BOB is listed
        // with a round file that is deliberately not written.
        data.Write("Golfer.lst",
                   GolferBytes("ANN", "ANN     .GLF") + GolferBytes("BOB", "BOB     .GLF"));
        data.Write("Course.lst", CourseBytes("AUGUSTA") + CourseBytes("PEBBLE"));
        data.Write("ANN.GLF", RoundBytes("AUGUSTA", "99-01-01", "ANN") +
                                  RoundBytes("PEBBLE", "99-02-01", "ANN"));
    }
    // Both names are padded to 20 characters, as the program writes them, so a line built here can
    // be compared byte for byte with a rewritten Select.dft.
    static std::string SelectionLine(const std::string& golfer, const std::string& course) {
        return "\"" + Field(golfer, 20) + "\",\"" + Field(course, 20) +
               "\",\"B\",\"Y\",\"\",\"\",\"\",\"\"\r\n";
    }

    int titles = 0;
};

TEST_F(SettingsTest, ShouldWriteTheDefaultsLineExactly) {
    WriteDefaultsFile();
    EXPECT_EQ(data.Read("default.dft"), kDefaultLine);
}

TEST_F(SettingsTest, ShouldReadEveryDefaultsFieldInFileOrderAndWriteItBackTheSame) {
    const std::string line =
        "\"Greens\",\"Sand\",\"Putts\",\"Lost\",\"Chips\",\"Drops\",\"N\","
        "\"Y\",\"3\",\"N\",\"Y\",\"P\",\"80-01-01\",\"99-06-30\",\"x,y\"\r\n";
    // The name on disk differs in case from the default.dft used elsewhere, and the load is still
    // expected to find it.
    data.Write("Default.dft", line);
    LoadStartupData();
    EXPECT_EQ(ProgramDefaults.statisticNames[1], "Greens");
    EXPECT_EQ(ProgramDefaults.statisticNames[6], "Drops");
    EXPECT_EQ(ProgramDefaults.ninesOrBetter, "N");
    EXPECT_EQ(ProgramDefaults.soundSetting, "3");
    EXPECT_EQ(ProgramDefaults.compareTo, "P");
    EXPECT_EQ(ProgramDefaults.oldestDate, "80-01-01");  // a saved window stays as saved
    EXPECT_EQ(ProgramDefaults.newestDate, "99-06-30");
    // The comma stays inside the field because the field is quoted.
    EXPECT_EQ(ProgramDefaults.reservedText, "x,y");
    // The Y and N answers become number flags, -1 for yes and 0 for no, and the sound digit
    // becomes the number 3.
    EXPECT_EQ(ExplodeWindows, 0);
    EXPECT_EQ(SoundType, 3);
    EXPECT_EQ(SnowSuppression, -1);

    WriteDefaultsFile();
    EXPECT_EQ(data.Read("Default.dft"), line);
}

TEST_F(SettingsTest, ShouldWriteAStatisticNameHoldingAQuoteSoEveryFieldReadsBack) {
    ProgramDefaults.statisticNames[2] = "Up\"Down";
    WriteDefaultsFile();
    // The reset clears the names held in memory, so the values checked below can come only from
    // the file.
    ResetDataStore();
    TitleScreenHook = nullptr;
    LoadStartupData();
    EXPECT_EQ(ProgramDefaults.statisticNames[2], "Up'Down");
    // The next name and the empty last field show that no field was shifted: a double quote
    // written as it is would have ended the second name early.
    EXPECT_EQ(ProgramDefaults.statisticNames[3], "Putts");
    EXPECT_EQ(ProgramDefaults.reservedText, "");
}

TEST_F(SettingsTest, ShouldWriteTheSelectionWithItsBlanksAndTheBackupDrive) {
    CurrentSelection.golferName = Field("ANN", 20);
    CurrentSelection.courseName = Field("PEBBLE", 20);
    CurrentSelection.selectionFlag = "Y";
    // The drive is kept with the program defaults in memory but is saved as the third field of
    // Select.dft, not in default.dft.
    ProgramDefaults.backupDrive = "B";
    WriteSelectionFile();
    EXPECT_EQ(data.Read("Select.dft"), SelectionLine("ANN", "PEBBLE"));
}

TEST_F(SettingsTest, ShouldStartAFirstRunInAnEmptyDirectoryOnTheDefaults) {
    ColourDisplay = -1;
    LoadStartupData();
    EXPECT_EQ(data.Read("Course.lst"), "");
    EXPECT_EQ(data.Read("Golfer.lst"), "");
    EXPECT_EQ(data.Read("Select.dft"), kNewSelectionLine);
    // The load creates a Select.dft but leaves default.dft absent; the defaults then come from the
    // program itself.
    EXPECT_FALSE(data.Has("default.dft"));
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(ProgramDefaults.statisticNames[1], "Fairways");
    EXPECT_EQ(ProgramDefaults.oldestDate, "00-01-01");
    EXPECT_EQ(ProgramDefaults.newestDate, "99-12-31");
    EXPECT_EQ(ProgramDefaults.backupDrive, "A");
    EXPECT_EQ(CurrentSelection.selectionFlag, "Y");
    EXPECT_EQ(CurrentSelection.golferName, std::string(20, ' '));
    EXPECT_EQ(ExplodeWindows, -1);
    EXPECT_EQ(SnowSuppression, -1);
    EXPECT_EQ(SoundType, 0);
    // The high digit of the attribute is the background and the low one the text colour, so 0x17
    // is light grey on blue.
    EXPECT_EQ(AttrAt(12, 40), 0x17);
}

TEST_F(SettingsTest, ShouldClearTheScreenLightGreyOnBlackOnAMonochromeDisplay) {
    ColourDisplay = 0;
    LoadStartupData();
    EXPECT_EQ(AttrAt(12, 40), 0x07);
}

TEST_F(SettingsTest, ShouldSelectTheGolferAndCourseOfSelectDftAndLoadAllTheirRounds) {
    WriteLists();
    data.Write("Select.dft", SelectionLine("ANN", "PEBBLE"));
    LoadStartupData();
    EXPECT_EQ(CurrentSelection.golferName, Field("ANN", 20));
    // Select.dft holds only the golfer's name; the file name has to come from the matching record
    // of the golfer list.
    EXPECT_EQ(CurrentSelection.golferFile, "ANN     .GLF");
    EXPECT_EQ(CurrentSelection.courseName, Field("PEBBLE", 20));
    EXPECT_EQ(CurrentSelection.courseSlot, 2);
    EXPECT_EQ(ProgramDefaults.backupDrive, "B");
    // ANN has one round on each course, so 2 shows that the selected course does not filter what
    // is loaded.
    EXPECT_EQ(RoundCount(), 2);
    EXPECT_EQ(data.Read("Select.dft"), SelectionLine("ANN", "PEBBLE"));
}

TEST_F(SettingsTest, ShouldHandleSelectionsThatNoLongerFitTheLists) {
    struct Case {
        const char* what;
        std::string line;
        std::string golfer;
        std::string course;
        int16_t rounds;
    };
    // Golfer and course are resolved apart from each other: losing one blanks that name and keeps
    // the other. The rounds follow the golfer, so a missing course still leaves ANN's 2 rounds,
    // while a missing golfer leaves none.
    const Case cases[] = {
        {"a deleted golfer", SelectionLine("CARL", "PEBBLE"), "", "PEBBLE", 0},
        {"a deleted course", SelectionLine("ANN", "OLD COURSE"), "ANN", "", 2},
        {"a golfer and no course", SelectionLine("ANN", ""), "ANN", "", 2},
        {"a golfer without a round file", SelectionLine("BOB", "AUGUSTA"), "BOB", "AUGUSTA", 0},
    };
    for (const Case& c : cases) {
        ResetDataStore();
        WriteLists();
        data.Write("Select.dft", c.line);
        LoadStartupData();
        EXPECT_EQ(CurrentSelection.golferName, Field(c.golfer, 20)) << c.what;
        EXPECT_EQ(CurrentSelection.courseName, Field(c.course, 20)) << c.what;
        EXPECT_EQ(RoundCount(), c.rounds) << c.what;
        EXPECT_EQ(FileErrorFlag, 0) << c.what;
    }
    // A round file that does not exist counts as no rounds, and looking for it must not create it.
    EXPECT_FALSE(data.Has("BOB.GLF"));
}

TEST_F(SettingsTest, ShouldNotLoadAnotherFileNamedInAGolfersRoundFileField) {
    WriteLists();
    // The field names a real file of the program, but its ending is not .GLF, so it must not be
    // read as rounds. The golfer stays selected with an empty round table.
    data.Write("Golfer.lst", GolferBytes("EVE", "COURSE.LST"));
    data.Write("Select.dft", SelectionLine("EVE", "AUGUSTA"));
    LoadStartupData();
    EXPECT_EQ(CurrentSelection.golferName, Field("EVE", 20));
    EXPECT_EQ(RoundCount(), 0);
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("AUGUSTA") + CourseBytes("PEBBLE"));
}

TEST_F(SettingsTest, ShouldReplaceASelectDftOfOnlyAFewBytes) {
    WriteLists();
    // These 5 bytes are treated as no selection at all: even the name in them is dropped and a new
    // line is written, with no prompt answered here.
    data.Write("Select.dft", "\"ANN\"");
    LoadStartupData();
    EXPECT_EQ(data.Read("Select.dft"), kNewSelectionLine);
    EXPECT_EQ(CurrentSelection.golferName, std::string(20, ' '));
    EXPECT_EQ(RoundCount(), 0);
}

TEST_F(SettingsTest, ShouldKeepADamagedSelectionAsFarAsReadWithTheFlagClear) {
    WriteLists();
    // This line is 24 bytes long and ends after the first of eight fields. Unlike the 5-byte file,
    // it is reported at a prompt, and the golfer read from it is used.
    data.Write("Select.dft", "\"" + Field("ANN", 20) + "\"\r\n");
    Stay();
    LoadStartupData();
    EXPECT_EQ(console.ScriptLeft(), 0U) << "no prompt";
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(CurrentSelection.golferName, Field("ANN", 20));
    EXPECT_EQ(CurrentSelection.courseName, std::string(20, ' '));
    EXPECT_EQ(RoundCount(), 2);
}

// The lists must load even when the defaults cannot be read, or a later rewrite would replace
// them from empty tables.
TEST_F(SettingsTest, ShouldGoOnWithTheDefaultsAndTheListsWhenDefaultDftIsDamaged) {
    WriteLists();
    const std::string damaged = "\"Greens\",\"Sand\",\"Putts\"\r\n";
    data.Write("default.dft", damaged);
    data.Write("Select.dft", SelectionLine("ANN", "PEBBLE"));
    Stay();
    LoadStartupData();
    EXPECT_EQ(console.ScriptLeft(), 0U) << "no prompt";
    EXPECT_EQ(FileErrorFlag, 0);
    // The file's first field was readable, but its names are not taken over: a damaged default.dft
    // is dropped as a whole, where a damaged Select.dft is used as far as it was read.
    EXPECT_EQ(ProgramDefaults.statisticNames[1], "Fairways");
    EXPECT_EQ(ProgramDefaults.compareTo, "B");
    EXPECT_EQ(GolferCount(), 2);
    EXPECT_EQ(CourseCount(), 2);
    EXPECT_EQ(RoundCount(), 2);
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(data.Read("default.dft"), damaged);
}

TEST_F(SettingsTest, ShouldGoOnWithWhatFitsWhenAListIsDamaged) {
    WriteLists();
    // Four bytes after two whole records are too few for a third one. The two are kept, and the
    // tail must still be on disk after the load.
    const std::string golfers = data.Read("Golfer.lst") + "part";
    data.Write("Golfer.lst", golfers);
    Stay();
    LoadStartupData();
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(GolferCount(), 2);
    EXPECT_EQ(CourseCount(), 2);
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(data.Read("Golfer.lst"), golfers);
}

// A list that cannot be read at all starts the load over, title and all, until it reads or the
// user leaves the program at the prompt.
TEST_F(SettingsTest, ShouldStartTheLoadOverWhileAListCannotBeRead) {
    data.Write("Course.lst", CourseBytes("AUGUSTA"));
    // A directory under the list's name exists but cannot be read as a file, which is different
    // from an absent list, with which a first run simply starts empty.
    std::filesystem::create_directory(data.Path() / "Golfer.lst");
    Stay();
    // The first failure is answered by staying, which starts the load again, and the second by
    // leaving. Without this key the test would have no way out of the loop.
    console.Key('Y');
    try {
        LoadStartupData();
        ADD_FAILURE() << "the load ended without the user leaving";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 1);
        EXPECT_EQ(end.consoleLine, "tallyholm: Golfer.lst: Path/File access error");
    }
    EXPECT_EQ(titles, 2);
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("AUGUSTA"));
    // The load ended before the selection was written, so no Select.dft may be there.
    EXPECT_FALSE(data.Has("Select.dft"));
}

TEST_F(SettingsTest, ShouldEndASecondCopyBeforeItTouchesAnyFile) {
    ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens));
    HeadlessConsole otherConsole;
    PlatformConfig config = machine.config;
    Machine other(otherConsole, config);
    MachineScope otherScope(other);
    try {
        LoadStartupData();
        ADD_FAILURE() << "the second copy went on";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 1);
        EXPECT_NE(end.consoleLine.find("already running"), std::string::npos) << end.consoleLine;
    }
    EXPECT_EQ(titles, 0);
    // Nothing but the first copy's name as the directory's holder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{std::string(kClaimHolderName)});
}

TEST_F(SettingsTest, ShouldResolveTheLastEqualGolferAndTheFirstEqualCourse) {
    // The tables are filled directly because the point is the search order: with equal names the
    // golfer search ends on slot 2 and the course search on slot 1.
    GolferTable[1] = {Field("ANN", 20), "ANN1    .GLF"};
    GolferTable[2] = {Field("ANN", 20), "ANN2    .GLF"};
    CourseTable[1].name = Field("AUGUSTA", 20);
    CourseTable[2].name = Field("AUGUSTA", 20);
    CurrentSelection.golferName = Field("ANN", 20);
    CurrentSelection.courseName = Field("AUGUSTA", 20);
    ResolveSelection();
    EXPECT_EQ(CurrentSelection.golferFile, "ANN2    .GLF");
    EXPECT_EQ(CurrentSelection.courseSlot, 1);

    // The 7 is a marker to show that a failed search blanks the name but leaves the slot alone.
    // Code that needs to know whether a course is selected must therefore look at the name, not
    // the slot.
    CurrentSelection.courseSlot = 7;
    CurrentSelection.courseName = Field("GONE", 20);
    ResolveSelection();
    EXPECT_EQ(CurrentSelection.courseName, std::string(20, ' '));
    EXPECT_EQ(CurrentSelection.courseSlot, 7);
}

// The selected golfer's round file is there but cannot be read (a link that leads only back to
// itself): the user is told at start-up, and adding a round does not write the empty table
// over the file.
TEST_F(SettingsTest, ShouldReportAnUnreadableRoundFileAtStartAndNeverWriteOverIt) {
    WriteLists();
    const auto file = data.Path() / "ANN.GLF";
    // WriteLists has just made this file, and a link cannot be created over an existing name.
    std::filesystem::remove(file);
    std::filesystem::create_symlink("ANN.GLF", file);
    data.Write("Select.dft", SelectionLine("ANN", "PEBBLE"));
    Stay();
    LoadStartupData();
    EXPECT_EQ(console.ScriptLeft(), 0U) << "the failed read was not reported";
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(CurrentSelection.golferName, Field("ANN", 20));
    EXPECT_EQ(RoundCount(), 0);

    // The new round goes into slot 0, from where StoreNewRound takes it.
    RoundTable[0] = DecodeRoundRecord(RoundBytes("PEBBLE", "99-03-01", "ANN"));
    Stay();
    StoreNewRound();
    // The load cleared the flag after its prompt, but a refused write leaves it at 1, so the
    // caller can tell that the round was not saved.
    EXPECT_EQ(FileErrorFlag, 1) << "the refused write was not reported";
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the unread file was written over";
}

// A settings file that is there but is no file (a FIFO here) gets the prompt at once, never a
// wait for a writer; the program goes on without it and leaves it as it is.
TEST_F(SettingsTest, ShouldReportASettingsFileThatIsNoFileAndGoOnWithoutIt) {
    for (const char* file : {"default.dft", "Select.dft"}) {
        ResetDataStore();
        shown.clear();
        WriteLists();
        // The first pass leaves a plain Select.dft behind, and mkfifo in the second pass would
        // fail on a name already in use.
        std::filesystem::remove(data.Path() / "Select.dft");
        if (std::string(file) == "default.dft") {
            data.Write("Select.dft", SelectionLine("ANN", "PEBBLE"));
        }
        const auto path = data.Path() / file;
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        StayNoting(1);
        LoadStartupData();
        // Comparing the whole list of prompts shows that the failure was reported once and that
        // nothing else was asked.
        EXPECT_EQ(shown, std::vector<std::string>{"Device I/O Error - Return to DOS? (Yes/no)"})
            << file;
        EXPECT_EQ(FileErrorFlag, 0) << file;
        EXPECT_EQ(ProgramDefaults.compareTo, "B") << file;
        EXPECT_EQ(GolferCount(), 2) << file;
        EXPECT_EQ(CourseCount(), 2) << file;
        EXPECT_TRUE(std::filesystem::is_fifo(path)) << file;
        // A default.dft left here as a FIFO would bring up a second prompt in the next pass.
        std::filesystem::remove(path);
    }
    // This is the state after the Select.dft pass, in which no selection could be read.
    EXPECT_EQ(CurrentSelection.golferName, std::string(20, ' '));
}

// At start-up each file that held empty records is named once, and the program goes on with
// every used record of it.
TEST_F(SettingsTest, ShouldNameEachFileWithEmptyRecordsOnceAtStartUp) {
    WriteLists();
    // The empty record lies between two used ones, so reading has to go on past it to find BOB; in
    // the round file below it comes first.
    data.Write("Golfer.lst", GolferBytes("ANN", "ANN     .GLF") + GolferBytes("", "X.GLF") +
                                 GolferBytes("BOB", "BOB     .GLF"));
    data.Write("ANN.GLF", RoundBytes("AUGUSTA", "99-01-01", "") +
                              RoundBytes("AUGUSTA", "99-01-01", "ANN") +
                              RoundBytes("PEBBLE", "99-02-01", "ANN"));
    data.Write("Select.dft", SelectionLine("ANN", "PEBBLE"));
    StayNoting(2);
    LoadStartupData();
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Empty Records Skipped In Golfer.lst - Press Any Key:",
                                        "Empty Records Skipped In ANN.GLF - Press Any Key:"}));
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(GolferCount(), 2);
    EXPECT_EQ(CurrentSelection.golferName, Field("ANN", 20));
    EXPECT_EQ(RoundCount(), 2);
}

// The backup drive goes back into Select.dft at quit, so what is read there must be a drive.
TEST_F(SettingsTest, ShouldReadABackupDriveThatIsNoLetterAsDriveA) {
    // A single ASCII letter is kept in the case it was written. Anything else becomes A, including
    // " B", since a quoted field keeps its leading blank.
    const std::pair<std::string, std::string> cases[] = {
        {"B", "B"},  {"b", "b"},  {"Z", "Z"},    {"", "A"},         {"1", "A"},
        {"AB", "A"}, {" B", "A"}, {"\x01", "A"}, {"\xC4\xFF", "A"},
    };
    for (const auto& [field, read] : cases) {
        ResetDataStore();
        WriteLists();
        data.Write("Select.dft", "\"" + Field("ANN", 20) + "\",\"" + Field("PEBBLE", 20) + "\",\"" +
                                     field + "\",\"Y\",\"\",\"\",\"\",\"\"\r\n");
        LoadStartupData();
        EXPECT_EQ(ProgramDefaults.backupDrive, read) << field;
        WriteSelectionFile();
        // The drive starts at offset 46: each name takes 20 characters, two quotes and a comma,
        // which is 23, and there are two of them. Three characters cover the letter and its
        // quotes.
        EXPECT_EQ(data.Read("Select.dft").substr(46, 3), "\"" + read + "\"") << field;
    }
}

// A field as long as the file allows, written back with its quotes and the names' blanks,
// used to give a file longer than the next start reads: that start then took it as damaged.
TEST_F(SettingsTest, ShouldCutAnOverlongFieldSoTheFileWrittenLoadsAgainWhole) {
    const std::string longField(4000, 'x');
    struct Case {
        const char* file;
        std::string line;
        std::string* field;
        FileFailure (*write)();
    };
    const Case cases[] = {
        {"default.dft",
         "Greens,Sand,Putts,Lost,Chips,Drops,N,Y,3,N,Y,P,80-01-01,99-06-30," + longField + "\r\n",
         &ProgramDefaults.reservedText, WriteDefaultsFile},
        {"Select.dft", "ANN,PEBBLE,B," + longField + ",,,,\r\n", &CurrentSelection.selectionFlag,
         WriteSelectionFile},
    };
    for (const Case& c : cases) {
        ResetDataStore();
        std::filesystem::remove(data.File("default.dft"));
        WriteLists();
        data.Write(c.file, c.line);
        LoadStartupData();  // a prompt would end the test: none is answered
        EXPECT_EQ(*c.field, std::string(255, 'x')) << c.file;
        c.write();
        const std::string written = data.Read(c.file);
        EXPECT_LE(written.size(), 4096U) << c.file;

        ResetDataStore();
        LoadStartupData();
        EXPECT_EQ(*c.field, std::string(255, 'x')) << c.file;
        c.write();
        EXPECT_EQ(data.Read(c.file), written) << c.file;
    }
}

}  // namespace
}  // namespace tlh
