// The sample golf database: the same bytes on every run, files the data store loads as the
// program does at start, plausible courses and rounds, and the sizes up to every limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "data/files.h"
#include "platform/dos.h"
#include "stats/roundstats.h"
#include "tests/data/record_bytes.h"
#include "tools/sample.h"

namespace tlh {
namespace {

// Writes a sample database into a temporary directory, then either compares the raw files or loads
// them through the startup calls and checks the tables. WriteSampleDatabase has to run before
// StartOnIt, which fills the golfer and course tables and the first golfer's rounds. RoundTable
// holds one golfer's rounds at a time, so LoadGolfer must come before another golfer is checked.
// The size parser is tested by itself, without files.
class SampleTest : public testing::DataTest {
protected:
    // Every file of a directory by name, with its bytes.
    static std::map<std::string, std::string> Files(const testing::TempDir& dir) {
        // A map sorts by name, so the order in which the directory lists its files cannot affect a
        // comparison.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            files[entry.path().filename().string()] = dir.Read(entry.path().filename().string());
        }
        return files;
    }

    // Loads the directory as the program does at start.
    static void StartOnIt() {
        // Clears the tables first, so what the checks find was read from the files. The ASSERT
        // below leaves only this helper when it fails; the calling test goes on.
        ResetDataStore();
        LoadStartupData();
        ASSERT_EQ(FileErrorFlag, 0);
    }

    // Loads the rounds of the golfer in a slot.
    static void LoadGolfer(size_t slot) {
        CurrentSelection.golferName = GolferTable[slot].name;
        CurrentSelection.golferFile = GolferTable[slot].fileName;
        // ReloadRounds takes no argument and works from the selection, so name, file and the
        // changed flag are set before the call.
        CurrentSelection.golferChanged = true;
        ReloadRounds();
    }
};

TEST_F(SampleTest, ShouldWriteTheSameBytesEveryTime) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    testing::TempDir other;
    {
        HeadlessConsole otherConsole;
        PlatformConfig config;
        config.dataDirectory = other.Path().string();
        // The second machine writes to its own directory. The config must be complete before the
        // machine is built from it, and the scope, declared last, ends before the machine it
        // refers to.
        Machine otherMachine(otherConsole, config);
        MachineScope otherScope(otherMachine);
        ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    }
    const auto files = Files(data);
    EXPECT_EQ(files, Files(other));
    EXPECT_EQ(files.size(), 3U + 6U);  // the lists, Select.dft and a round file per golfer
    EXPECT_FALSE(data.Has("default.dft"));
}

TEST_F(SampleTest, ShouldStartTheProgramOnAGolferWithRoundsOnTheSelectedCourse) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    StartOnIt();
    EXPECT_EQ(GolferCount(), 6);
    EXPECT_EQ(CourseCount(), 8);
    EXPECT_EQ(CurrentSelection.golferName, GolferTable[1].name);
    EXPECT_FALSE(IsBlankText(CurrentSelection.courseName));
    // No LoadGolfer was needed: the startup calls already load the selected golfer's 40 rounds.
    EXPECT_EQ(RoundCount(), 40);
    EXPECT_EQ(CheckRoundsAvailable(), 4);
    // 22 characters are the name padded to 20 and its two quotes.
    EXPECT_EQ(data.Read("Select.dft").substr(0, 22), "\"" + GolferTable[1].name + "\"");
}

TEST_F(SampleTest, ShouldMakePlausibleCourses) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    StartOnIt();
    std::set<int16_t> holes;
    for (int16_t slot = 1; slot <= CourseCount(); ++slot) {
        const CourseRecord& course = CourseTable[static_cast<size_t>(slot)];
        int par = 0;
        for (size_t hole = 1; hole <= 18; ++hole) {
            EXPECT_GE(course.par[hole], 3);
            EXPECT_LE(course.par[hole], 5);
            // Par is summed over 18 holes for nine-hole courses too, so one range of 68 to 72 fits
            // both kinds.
            par += course.par[hole];
            if (course.holes == 9 && hole > 9) {
                // A nine-hole course repeats its front nine: hole 10 has the par of hole 1, hole
                // 18 that of hole 9.
                EXPECT_EQ(course.par[hole], course.par[hole - 9]) << course.name;
            }
        }
        holes.insert(course.holes);
        EXPECT_GE(par, 68) << course.name;
        EXPECT_LE(par, 72) << course.name;
        // The rating lies within 3 of par less one: for par 70, from 66 to 72. The extra 0.01
        // allows for float rounding.
        EXPECT_NEAR(course.rating, static_cast<float>(par) - 1.0F, 3.01F) << course.name;
        EXPECT_GE(course.slope, 95);
        EXPECT_LE(course.slope, 150);
        if (slot > 1) {
            // Strictly less, so the names are sorted and no two are alike.
            EXPECT_LT(CourseTable[static_cast<size_t>(slot - 1)].name, course.name);
        }
    }
    EXPECT_EQ(holes, (std::set<int16_t>{9, 18}));
}

TEST_F(SampleTest, ShouldPlayEveryGolfersRoundsInDateOrderWithCountersAndAnEarlierSeason) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    StartOnIt();
    std::set<std::string> nines;
    for (size_t g = 1; g <= 6; ++g) {
        LoadGolfer(g);
        ASSERT_EQ(RoundCount(), 40) << GolferTable[g].name;
        int earlier = 0;
        int withCounters = 0;
        for (size_t slot = 1; slot <= 40; ++slot) {
            const RoundRecord& round = RoundTable[slot];
            EXPECT_EQ(round.golfer, GolferTable[g].name);
            // Dates are text, and yy-mm-dd sorts as text in date order within one century.
            EXPECT_LE(ProgramDefaults.oldestDate, round.date);
            EXPECT_LE(round.date, ProgramDefaults.newestDate);
            if (slot > 1) {
                // Equal dates pass, as a golfer may play twice in a day.
                EXPECT_LE(RoundTable[slot - 1].date, round.date);
            }
            earlier += round.date.starts_with("24-") ? 1 : 0;
            withCounters += round.statisticsPresent;
            nines.insert(round.nine);
            int played = 0;
            for (size_t hole = 1; hole <= 18; ++hole) {
                played += round.scores[hole] > 0 ? 1 : 0;
                EXPECT_LE(round.scores[hole], 9);
            }
            // Unplayed holes must be 0: a round of nine has exactly nine scores above 0.
            EXPECT_EQ(played, round.holes) << round.date;
        }
        EXPECT_EQ(earlier, 2);
        // With the next check this allows 21 to 39 of the 40 rounds to have counters, so rounds of
        // both kinds occur for each golfer.
        EXPECT_GT(withCounters, 20);
        EXPECT_LT(withCounters, 40);
    }
    // Gathered over all six golfers, so no single one has to have played every kind.
    EXPECT_EQ(nines, (std::set<std::string>{"N", "F", "B"}));
}

TEST_F(SampleTest, ShouldFillTheDatabaseToEveryLimitAtFullSize) {
    ASSERT_TRUE(WriteSampleDatabase(kFullSample));
    StartOnIt();
    EXPECT_EQ(GolferCount(), kMaxGolfers);
    EXPECT_EQ(CourseCount(), kMaxCourses);
    for (size_t g = 1; g <= kMaxGolfers; ++g) {
        // The size on disk proves the round count of each golfer without loading the rounds; only
        // the first golfer's are in the table.
        EXPECT_EQ(std::filesystem::file_size(DiskPath(GolferTable[g].fileName)),
                  kMaxRounds * kRoundRecordSize)
            << GolferTable[g].fileName;
    }
    EXPECT_EQ(RoundCount(), kMaxRounds);
}

TEST_F(SampleTest, ShouldReadTheSizeByNameOrByThreeCounts) {
    struct Case {
        const char* text;
        bool good;
        SampleSize size;
    };
    // The upper limits are 96 golfers, 64 courses and 99 rounds, and one more of any is refused.
    // Golfers may not be 0, but rounds may. Text after the third count is refused as well.
    const Case cases[] = {
        {"small", true, kSmallSample},
        {"full", true, kFullSample},
        {"20x10x50", true, {20, 10, 50}},
        {"1x1x0", true, {1, 1, 0}},
        {"96x64x99", true, kFullSample},
        {"0x1x1", false, {}},
        {"97x1x1", false, {}},
        {"1x65x1", false, {}},
        {"1x1x100", false, {}},
        {"1x1", false, {}},
        {"1x1x1x", false, {}},
        {"axbxc", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // Starts from 3, 3, 3, a size no case asks for, to show that a refused text leaves the
        // caller's value untouched.
        SampleSize size{3, 3, 3};
        EXPECT_EQ(ParseSampleSize(c.text, size), c.good) << c.text;
        const SampleSize expected = c.good ? c.size : SampleSize{3, 3, 3};
        EXPECT_EQ(size.golfers, expected.golfers) << c.text;
        EXPECT_EQ(size.courses, expected.courses) << c.text;
        EXPECT_EQ(size.roundsPerGolfer, expected.roundsPerGolfer) << c.text;
    }
}

}  // namespace
}  // namespace tlh
