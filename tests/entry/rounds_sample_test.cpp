// The sample golf database: the same bytes on every run, files the data store loads as the
// program does at start, plausible courses, stroke indexes and rounds, the first golfer's
// seasons carried over from 96, and the sizes up to every limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/dates.h"
#include "data/files.h"
#include "data/strokeindex.h"
#include "platform/claim.h"
#include "platform/dos.h"
#include "shell/startup.h"
#include "stats/roundstats.h"
#include "stats/whs.h"
#include "tests/data/record_bytes.h"
#include "tools/sample.h"

namespace tlh {
namespace {

class SampleTest : public testing::DataTest {
protected:
    // Every file of a directory by name, with its bytes; the claim's holder file, which names
    // the start that holds the directory, apart.
    static std::map<std::string, std::string> Files(const testing::TempDir& dir) {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (name != kClaimHolderName) {
                files[name] = dir.Read(name);
            }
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

    // The name on the disk of the round file of the golfer in a slot.
    static std::string DiskName(size_t slot) {
        return std::filesystem::path(DiskPath(GolferTable[slot].fileName)).filename().string();
    }

    // The files of a sample of the size written into a directory of its own.
    static std::map<std::string, std::string> WrittenElsewhere(const SampleSize& size) {
        testing::TempDir other;
        HeadlessConsole otherConsole;
        PlatformConfig config;
        config.dataDirectory = other.Path().string();
        Machine otherMachine(otherConsole, config);
        MachineScope otherScope(otherMachine);
        EXPECT_TRUE(WriteSampleDatabase(size));
        return Files(other);
    }
};

// The rounds of the seasons carried over from the DOS program: 96 to 03.
bool IsCarriedOver(const RoundRecord& round) {
    return DateBefore(round.date, "24-01-01");
}

TEST_F(SampleTest, ShouldWriteTheSameBytesEveryTime) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    const auto files = Files(data);
    EXPECT_EQ(files, WrittenElsewhere(kSmallSample));
    // The lists, Course.hcp, Select.dft and a round file per golfer.
    EXPECT_EQ(files.size(), 4U + 6U);
    EXPECT_FALSE(data.Has("default.dft"));
}

TEST_F(SampleTest, ShouldReplaceACourseHcpLeftInTheDirectory) {
    data.Write(kStrokeIndexFile, "\"" + testing::Field("OLD COURSE", 20) + "\",\"1\"\r\n");
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    EXPECT_EQ(data.Read(kStrokeIndexFile), WrittenElsewhere(kSmallSample)[kStrokeIndexFile]);
}

TEST_F(SampleTest, ShouldStartTheProgramOnAGolferWithRoundsOnTheSelectedCourse) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    StartOnIt();
    EXPECT_EQ(GolferCount(), 6);
    EXPECT_EQ(CourseCount(), 8);
    EXPECT_EQ(CurrentSelection.golferName, GolferTable[1].name);
    EXPECT_FALSE(IsBlankText(CurrentSelection.courseName));
    EXPECT_EQ(static_cast<size_t>(RoundCount()) * kRoundRecordSize, data.Read(DiskName(1)).size());
    EXPECT_EQ(CheckRoundsAvailable(), 4);
    EXPECT_EQ(data.Read("Select.dft").substr(0, 22), "\"" + GolferTable[1].name + "\"");
}

// Every start in a directory takes out what looks like its own temporary files: the marker
// lies outside their names and stays, so the sample tool knows the directory again. One of an
// older sample, under a temporary-file name, is recognised and replaced by a new marker.
TEST_F(SampleTest, ShouldKeepTheMarkerThroughAStartInTheSampleDirectory) {
    data.Write(kOldSampleMarkerFile, "A sample golf database written by tallyholm_mksample.\n");
    EXPECT_TRUE(HasSampleMarker(data.Path()));
    ASSERT_TRUE(WriteSampleMarker(data.Path()));
    EXPECT_FALSE(data.Has(kOldSampleMarkerFile));
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    data.Write(".tallyholm-a1b2c3", "left by a kill");
    StartOnIt();
    EXPECT_FALSE(data.Has(".tallyholm-a1b2c3")) << "the start took out no leftover";
    EXPECT_TRUE(data.Has(kSampleMarkerFile));
    EXPECT_TRUE(HasSampleMarker(data.Path()));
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

// On an eighteen one nine holds the odd indexes and the other the even ones, as cards number
// them; a nine-hole course numbers its nine 1 to 9, twice. Course.hcp is the data layer's own
// form, a usable line per course in name order.
TEST_F(SampleTest, ShouldGiveEveryCourseAStrokeIndexAsCardsNumberThem) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    StartOnIt();
    const StrokeIndexList list = LoadStrokeIndexes();
    ASSERT_EQ(list.size(), static_cast<size_t>(CourseCount()));
    std::string lines;
    for (int16_t slot = 1; slot <= CourseCount(); ++slot) {
        const CourseRecord& course = CourseTable[static_cast<size_t>(slot)];
        const CourseStrokeIndex& entry = list[static_cast<size_t>(slot - 1)];
        ASSERT_EQ(entry.courseName, course.name);
        EXPECT_TRUE(IsStrokeIndexFor(entry.strokeIndex, course.holes)) << course.name;
        if (course.holes == 18) {
            std::set<int16_t> frontParities;
            std::set<int16_t> backParities;
            for (size_t hole = 1; hole <= 9; ++hole) {
                frontParities.insert(static_cast<int16_t>(entry.strokeIndex[hole] % 2));
                backParities.insert(static_cast<int16_t>(entry.strokeIndex[hole + 9] % 2));
            }
            EXPECT_EQ(frontParities.size(), 1U) << course.name;
            EXPECT_NE(frontParities, backParities) << course.name;
        }
        lines += StrokeIndexLine(entry);
    }
    EXPECT_EQ(data.Read(kStrokeIndexFile), lines);
}

// With a stroke index for every course no hole is capped by the rule for a course without.
TEST_F(SampleTest, ShouldGiveEveryGolferAnExactHandicapIndex) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    StartOnIt();
    const StrokeIndexList strokeIndexes = LoadStrokeIndexes();
    for (size_t g = 1; g <= 6; ++g) {
        LoadGolfer(g);
        const HandicapIndexRecord record =
            ComputeHandicapIndex(MakeSelectionInput(), strokeIndexes);
        EXPECT_TRUE(record.index.has_value()) << GolferTable[g].name;
        EXPECT_FALSE(record.approximate) << GolferTable[g].name;
        for (size_t d = 0; d < record.differentials.size(); ++d) {
            EXPECT_FALSE(record.differentials[d].approximate) << GolferTable[g].name << " " << d;
        }
    }
}

TEST_F(SampleTest, ShouldPlayEveryGolfersRoundsInDateOrderWithCountersAndAnEarlierSeason) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    StartOnIt();
    std::set<std::string> nines;
    for (size_t g = 1; g <= 6; ++g) {
        LoadGolfer(g);
        int recent = 0;
        int earlier = 0;
        int withCounters = 0;
        for (size_t slot = 1; slot <= static_cast<size_t>(RoundCount()); ++slot) {
            const RoundRecord& round = RoundTable[slot];
            EXPECT_EQ(round.golfer, GolferTable[g].name);
            EXPECT_TRUE(
                InDateWindow(round.date, ProgramDefaults.oldestDate, ProgramDefaults.newestDate))
                << round.date;
            if (IsCarriedOver(round)) {
                continue;
            }
            ++recent;
            earlier += round.date.starts_with("24-") ? 1 : 0;
            withCounters += round.statisticsPresent;
            nines.insert(round.nine);
            int played = 0;
            for (size_t hole = 1; hole <= 18; ++hole) {
                played += round.scores[hole] > 0 ? 1 : 0;
                EXPECT_LE(round.scores[hole], 9);
            }
            EXPECT_EQ(played, round.holes) << round.date;
        }
        // The file itself holds them oldest first; the load would put a file out of order
        // right in the table.
        const std::string bytes = data.Read(DiskName(g));
        for (size_t at = kRoundRecordSize; at < bytes.size(); at += kRoundRecordSize) {
            const RoundRecord before = DecodeRoundRecord(bytes.substr(at - kRoundRecordSize));
            const RoundRecord after = DecodeRoundRecord(bytes.substr(at));
            EXPECT_FALSE(PlayedBefore(after, before)) << before.date << " " << after.date;
        }
        EXPECT_EQ(recent, 40) << GolferTable[g].name;
        EXPECT_EQ(earlier, 2);
        EXPECT_GT(withCounters, 20);
        EXPECT_LT(withCounters, 40);
    }
    EXPECT_EQ(nines, (std::set<std::string>{"N", "F", "B"}));
}

// The first golfer, selected at start, brings two to four rounds of every season from 96 to
// 03 on the home course, before the recent seasons in the round file: the listing runs across
// 2000 in the calendar order. The other golfers have none.
TEST_F(SampleTest, ShouldGiveTheFirstGolferTheSeasonsFrom96To03BeforeTheRecentOnes) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    StartOnIt();
    std::map<std::string, int> perSeason;
    int16_t slot = 1;
    for (; slot <= RoundCount() && IsCarriedOver(RoundTable[static_cast<size_t>(slot)]); ++slot) {
        const RoundRecord& round = RoundTable[static_cast<size_t>(slot)];
        EXPECT_EQ(round.course, CurrentSelection.courseName) << round.date;
        ++perSeason[round.date.substr(0, 2)];
    }
    EXPECT_EQ(RoundCount() - slot + 1, 40);
    const std::vector<std::string> seasons = {"96", "97", "98", "99", "00", "01", "02", "03"};
    for (const std::string& season : seasons) {
        EXPECT_GE(perSeason[season], 2) << season;
        EXPECT_LE(perSeason[season], 4) << season;
    }
    EXPECT_EQ(perSeason.size(), seasons.size());
    EXPECT_TRUE(RoundTable[1].date.starts_with("96-"));
    for (size_t g = 2; g <= 6; ++g) {
        LoadGolfer(g);
        EXPECT_FALSE(IsCarriedOver(RoundTable[1])) << GolferTable[g].name;
    }
}

// Sized by its counts, the sample has no carried-over seasons and its round files are those of
// the small sample without them: the older seasons are drawn apart from the rest.
TEST_F(SampleTest, ShouldKeepTheRecentRoundsTheSameWithTheCarriedOverSeasonsOrWithout) {
    ASSERT_TRUE(WriteSampleDatabase(kSmallSample));
    StartOnIt();
    const std::string firstFile = DiskName(1);
    const size_t carriedOver = static_cast<size_t>(std::count_if(
        RoundTable.begin() + 1, RoundTable.begin() + 1 + RoundCount(), IsCarriedOver));
    auto files = Files(data);
    auto counted = WrittenElsewhere({6, 8, 40});
    EXPECT_EQ(files[firstFile].substr(carriedOver * kRoundRecordSize), counted[firstFile]);
    files.erase(firstFile);
    counted.erase(firstFile);
    EXPECT_EQ(files, counted);
}

TEST_F(SampleTest, ShouldFillTheDatabaseToEveryLimitAtFullSize) {
    ASSERT_TRUE(WriteSampleDatabase(kFullSample));
    StartOnIt();
    EXPECT_EQ(GolferCount(), kMaxGolfers);
    EXPECT_EQ(CourseCount(), kMaxCourses);
    for (size_t g = 1; g <= kMaxGolfers; ++g) {
        EXPECT_EQ(std::filesystem::file_size(DiskPath(GolferTable[g].fileName)),
                  kMaxRounds * kRoundRecordSize)
            << GolferTable[g].fileName;
    }
    EXPECT_EQ(RoundCount(), kMaxRounds);
    // Every round in the recent seasons, all on one side of 2000.
    for (size_t slot = 1; slot <= kMaxRounds; ++slot) {
        EXPECT_FALSE(IsCarriedOver(RoundTable[slot])) << RoundTable[slot].date;
    }
    EXPECT_EQ(LoadStrokeIndexes().size(), static_cast<size_t>(kMaxCourses));
}

TEST_F(SampleTest, ShouldReadTheSizeByNameOrByThreeCounts) {
    struct Case {
        const char* text;
        bool good;
        SampleSize size;
    };
    const Case cases[] = {
        {"small", true, kSmallSample},
        {"full", true, kFullSample},
        {"20x10x50", true, {20, 10, 50}},
        {"1x1x0", true, {1, 1, 0}},
        {"6x8x40", true, {6, 8, 40}},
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
        SampleSize size{3, 3, 3};
        EXPECT_EQ(ParseSampleSize(c.text, size), c.good) << c.text;
        const SampleSize expected = c.good ? c.size : SampleSize{3, 3, 3};
        EXPECT_EQ(size.golfers, expected.golfers) << c.text;
        EXPECT_EQ(size.courses, expected.courses) << c.text;
        EXPECT_EQ(size.roundsPerGolfer, expected.roundsPerGolfer) << c.text;
        EXPECT_EQ(size.carriedOver, expected.carriedOver) << c.text;
    }
}

}  // namespace
}  // namespace tlh
