// List and round files read and written in the DOS layout; damaged files, failed rewrites and
// unusable round-file names never cost a record.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "data/files.h"
#include "tests/data/record_bytes.h"
#include "ui/errors.h"
#include "ui/state.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// Puts bytes under a list or round file's name, runs a loader or writer, and compares the
// program-wide tables with the bytes on disk. Loaded records start at slot 1, slot 0 takes an
// entry to be added, and one slot past the table's limit stays blank. A call that should fail
// needs its answer queued first: Stay puts an N in the console script, and an empty script
// afterwards shows that the prompt came up. FileErrorFlag then tells whether the call failed.
// Tests that run several cases reset the data store between them, because tables and flag outlive
// a call.
class ListFilesTest : public DataTest {};

// A missing list is a normal first start, so the loader makes the file and raises no error. Slots
// 65 and 97 lie just past the limits of 64 courses and 96 golfers.
TEST_F(ListFilesTest, ShouldCreateAbsentListsEmptyAndGiveEmptyTables) {
    LoadCourseList();
    LoadGolferList();
    EXPECT_EQ(FileErrorFlag, 0);
    ASSERT_TRUE(data.Has("Course.lst"));
    ASSERT_TRUE(data.Has("Golfer.lst"));
    EXPECT_EQ(data.Read("Course.lst"), "");
    EXPECT_EQ(data.Read("Golfer.lst"), "");
    EXPECT_EQ(CourseCount(), 0);
    EXPECT_EQ(GolferCount(), 0);
    EXPECT_EQ(CourseTable[65].name, std::string(20, ' '));
    EXPECT_EQ(GolferTable[97].fileName, std::string(12, ' '));
}

// The second course has its own rating and slope, so a field read from the wrong offset or from
// the first record shows up. Writing the table back must give the same bytes.
TEST_F(ListFilesTest, ShouldReadListsBuiltByHandIntoSlotsInFileOrder) {
    data.Write("Course.lst", CourseBytes("AUGUSTA") +
                                 CourseBytes("PEBBLE BEACH", kEighteenPars, kRating680, 140, 18));
    data.Write("Golfer.lst", GolferBytes("ANN", "ANN     .GLF") + GolferBytes("BOB", "B.GLF"));
    LoadCourseList();
    LoadGolferList();
    ASSERT_EQ(CourseCount(), 2);
    EXPECT_EQ(CourseTable[2].name, "PEBBLE BEACH        ");
    EXPECT_FLOAT_EQ(CourseTable[2].rating, 68.0F);
    EXPECT_EQ(CourseTable[2].slope, 140);
    ASSERT_EQ(GolferCount(), 2);
    EXPECT_EQ(GolferTable[2].fileName, "B.GLF       ");

    WriteCourseList();
    EXPECT_EQ(
        data.Read("Course.lst"),
        CourseBytes("AUGUSTA") + CourseBytes("PEBBLE BEACH", kEighteenPars, kRating680, 140, 18));
}

// Blanks are cut at both ends of a name before it is filled to 20 again, while the blanks inside
// "ann     .glf" stay, as they are part of the 8.3 field.
TEST_F(ListFilesTest, ShouldNormaliseLowerCaseAndTrailingBlankNamesAndWriteThemSo) {
    data.Write("Course.lst", CourseBytes(" pebble beach "));
    data.Write("Golfer.lst", GolferBytes("ann smith ", "ann     .glf"));
    LoadCourseList();
    LoadGolferList();
    EXPECT_EQ(CourseTable[1].name, "PEBBLE BEACH        ");
    EXPECT_EQ(GolferTable[1].name, "ANN SMITH           ");
    EXPECT_EQ(GolferTable[1].fileName, "ANN     .GLF");

    WriteCourseList();
    WriteGolferList();
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("PEBBLE BEACH"));
    EXPECT_EQ(data.Read("Golfer.lst"), GolferBytes("ANN SMITH", "ANN     .GLF"));
}

TEST_F(ListFilesTest, ShouldFindAListWhateverTheCaseOfItsName) {
    data.Write("COURSE.LST", CourseBytes("AUGUSTA"));
    LoadCourseList();
    EXPECT_EQ(CourseCount(), 1);
    // With its one course removed the list is written as an empty file. It must go to the name
    // already there, or a case-sensitive file system would end up with a second list.
    RemoveCourse(1);
    WriteCourseList();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"COURSE.LST"});
    EXPECT_EQ(data.Read("COURSE.LST"), "");
}

TEST_F(ListFilesTest, ShouldGiveANineHoleCourseItsPairsAgainOnHolesTenToEighteen) {
    CourseRecord& course = CourseTable[0];
    course.name = "NINE HOLES          ";
    const int16_t pars[] = {4, 3, 5, 4, 4, 3, 4, 5, 4};
    for (size_t hole = 1; hole <= 18; ++hole) {
        // Holes count from 1, so hole 10 gives index (10 - 1) % 9 = 0 and takes the par of hole 1
        // again.
        course.par[hole] = pars[(hole - 1) % 9];
    }
    course.holes = 9;
    StoreNewCourse();
    // Clears the tables, so that what is checked below came from the file.
    ResetDataStore();
    LoadCourseList();
    ASSERT_EQ(CourseCount(), 1);
    for (size_t hole = 10; hole <= 18; ++hole) {
        EXPECT_EQ(CourseTable[1].par[hole], CourseTable[1].par[hole - 9]) << "hole " << hole;
    }
    const std::string nine = Words({4, 3, 5, 4, 4, 3, 4, 5, 4});
    // The pars follow the 20-byte name as 18 words of two bytes, 36 in all.
    EXPECT_EQ(data.Read("Course.lst").substr(20, 36), nine + nine);
}

// The writer takes the table as the whole truth: the golfer on disk was not loaded, so the file is
// emptied, though not deleted.
TEST_F(ListFilesTest, ShouldWriteAnEmptyFileFromATableWhoseFirstSlotIsFree) {
    data.Write("Golfer.lst", GolferBytes("ANN", "ANN.GLF"));
    WriteGolferList();
    EXPECT_TRUE(data.Has("Golfer.lst"));
    EXPECT_EQ(data.Read("Golfer.lst"), "");
}

// A damaged file is reported and loaded as far as it holds whole records that fit the table.
TEST_F(ListFilesTest, ShouldLoadOnlyWholeRecordsThatFitFromADamagedFile) {
    std::string courses;
    for (int i = 0; i < 66; ++i) {
        courses += CourseBytes("C" + std::to_string(100 + i));
    }
    std::string rounds;
    for (int i = 0; i < 100; ++i) {
        rounds += RoundBytes("AUGUSTA", "99-01-01", "ANN");
    }
    struct Case {
        const char* what;
        std::string bytes;
        bool courseList;
        int16_t loaded;
    };
    // A course record has 64 bytes, so 2 * 64 + 10 bytes hold two whole records and a piece of a
    // third. A round record has 101, so 100 bytes hold none.
    const Case cases[] = {
        {"a course list cut inside its third record", courses.substr(0, 2 * 64 + 10), true, 2},
        {"a course list of 66 records", courses, true, 64},
        {"a round file cut inside its first record", rounds.substr(0, 100), false, 0},
        {"a round file of 100 records and a bit", rounds + "xy", false, 99},
    };
    for (const Case& c : cases) {
        ResetDataStore();
        FileErrorFlag = 0;
        const std::string file = c.courseList ? "Course.lst" : "ANN.GLF";
        data.Write(file, c.bytes);
        // The key must be waiting before the load, which asks its question while it runs.
        Stay();
        if (c.courseList) {
            LoadCourseList();
        } else {
            LoadRoundFile("ANN     .GLF");
        }
        EXPECT_EQ(console.ScriptLeft(), 0U) << c.what << ": no prompt";
        EXPECT_EQ(FileErrorFlag, 1) << c.what;
        EXPECT_EQ(c.courseList ? CourseCount() : RoundCount(), c.loaded) << c.what;
        EXPECT_EQ(data.Read(file), c.bytes) << c.what << ": the file was changed";
    }
    EXPECT_EQ(CourseTable[65].name, std::string(20, ' '));
    // The last case filled slots 1 to 99; its hundredth record must not spill into the slot after
    // them.
    EXPECT_EQ(RoundTable[100].golfer, std::string(20, ' '));
}

// Every rewrite goes through a new file renamed over the old one: whichever step fails, the
// old file is still whole, the user is asked and the flag is left set.
TEST_F(ListFilesTest, ShouldLeaveTheOldFileWholeWhenAnyStepOfARewriteFails) {
    const std::pair<const char*, FileFailure (*)()> writers[] = {
        {"Course.lst", WriteCourseList},    {"Golfer.lst", WriteGolferList},
        {"ANN.GLF", WriteRoundFile},        {"Select.dft", WriteSelectionFile},
        {"default.dft", WriteDefaultsFile},
    };
    const std::string before = CourseBytes("AUGUSTA") + CourseBytes("PEBBLE BEACH");
    for (const auto& [file, write] : writers) {
        for (const char* step : {"create", "write", "sync", "close", "rename"}) {
            ResetDataStore();
            FileErrorFlag = 0;
            CurrentSelection.golferFile = "ANN     .GLF";
            data.Write(file, before);
            machine.dos.failStep = [step](std::string_view s) { return s == step ? ENOSPC : 0; };
            Stay();
            write();
            machine.dos.failStep = nullptr;
            EXPECT_EQ(console.ScriptLeft(), 0U) << file << ", " << step << ": no prompt";
            EXPECT_EQ(FileErrorFlag, 1) << file << ", " << step;
            EXPECT_EQ(data.Read(file), before) << file << ", " << step;
        }
        std::filesystem::remove(data.Path() / file);
    }
    EXPECT_TRUE(std::filesystem::is_empty(data.Path())) << "a temporary file was left behind";
}

// The blanks that fill the name field do not reach the disk: "ANN     .GLF" becomes ANN.GLF.
TEST_F(ListFilesTest, ShouldCreateAnAbsentRoundFileOfAUsableName) {
    LoadRoundFile("ANN     .GLF");
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_TRUE(data.Has("ANN.GLF"));
    EXPECT_EQ(RoundCount(), 0);
}

// A round-file field from a damaged or hand-edited golfer list must not reach another file.
TEST_F(ListFilesTest, ShouldNeverOpenCreateOrWriteAnUnusableRoundFileName) {
    data.Write("Course.lst", CourseBytes("AUGUSTA"));
    data.Write("Select.dft", "keep");
    // Where "../TLH.GLF" would lead. A file may already stand there, so its presence is compared
    // with what it was before the test.
    const auto outside = data.Path().parent_path() / "TLH.GLF";
    const bool outsideExisted = std::filesystem::exists(outside);
    // Two fields with a path separator, the names of two other data files, a control character, a
    // blank stem and a wrong extension.
    for (const char* field : {"../TLH.GLF  ", "A/B.GLF     ", "COURSE.LST  ", "SELECT.DFT  ",
                              "AN\x01.GLF    ", "        .GLF", "ANN.TXT     "}) {
        ResetDataStore();
        FileErrorFlag = 0;
        LoadRoundFile(field);
        // Loading such a name just gives an empty table, with no prompt and no flag. Writing must
        // be reported, because a round in the table would otherwise be lost unnoticed.
        EXPECT_EQ(FileErrorFlag, 0) << field;
        EXPECT_EQ(RoundCount(), 0) << field;

        CurrentSelection.golferFile = field;
        RoundTable[1] = DecodeRoundRecord(RoundBytes("AUGUSTA", "99-01-01", "ANN"));
        Stay();
        WriteRoundFile();
        EXPECT_EQ(FileErrorFlag, 1) << field << ": the failed write was not reported";
        EXPECT_EQ(console.ScriptLeft(), 0U) << field;
    }
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("AUGUSTA"));
    EXPECT_EQ(data.Read("Select.dft"), "keep");
    // Two entries are the two files written above, so no refused name left a file of its own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()),
                            std::filesystem::directory_iterator()),
              2);
    EXPECT_EQ(std::filesystem::exists(outside), outsideExisted);
}

TEST_F(ListFilesTest, ShouldAnswerToTheFileHandlerWhateverHandlerTheCallerHasInForce) {
    InstallErrorHandler(ErrorHandlerKind::Report);
    // Five bytes are less than one course record, which makes the load fail. The flag shows that
    // the file handler dealt with it, and the caller's Report handler must be back in force
    // afterwards.
    data.Write("Course.lst", "short");
    Stay();
    LoadCourseList();
    EXPECT_EQ(FileErrorFlag, 1);
    EXPECT_EQ(ErrorHandlerInForce(), ErrorHandlerKind::Report);
}

}  // namespace
}  // namespace tlh
