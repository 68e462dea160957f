// The import: rows refused one by one with their line, a dry run, rounds put in date order,
// the claim on the data directory, failed writes that leave the old files, and an export
// imported into an empty directory giving the same bytes back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_import.h"
#include "data/strokeindex.h"
#include "platform/claim.h"
#include "stats/state.h"
#include "tests/cli/cli_fixture.h"
#include "tools/sample.h"

namespace tlh {
namespace {

using namespace tlh::testing;
namespace fs = std::filesystem;

// Five strokes on all eighteen holes, so a row built from it passes the score checks and a test
// can vary just the part it is about.
const std::string k18Scores = "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5";
const std::string kNoCounters = "0,0,0,0,0,0";
// The course header as it stands without stroke index columns: it ends at the slope. Tests that
// need those columns take kCoursesCsvHeader instead.
const std::string kCoursesHeader =
    "course,holes,par1,par2,par3,par4,par5,par6,par7,par8,par9,par10,par11,par12,par13,par14,"
    "par15,par16,par17,par18,rating,slope\n";
// Eighteen pars, 36 a nine. The rows of nine-hole courses use the same string, because their par
// columns are filled for both nines too.
const std::string kPars = "4,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5";

// `start` holds the first six fields: golfer, course, date, iso_date, holes and nine. With 18
// scores and 6 counters that makes the 30 fields of the rounds header, so a score string must keep
// its 17 commas even where holes are left empty.
std::string Round(const std::string& start, const std::string& scores = k18Scores,
                  const std::string& counters = kNoCounters) {
    return start + "," + scores + "," + counters + "\n";
}

// Every file of a directory with its bytes, but for the claim's holder file, which names the
// run that holds the directory for as long as it does.
std::map<std::string, std::string> Files(const TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name != kClaimHolderName) {
            files[name] = dir.Read(name);
        }
    }
    return files;
}

// Each test starts from the small golf database in its own directory. Plan stops at the list of
// refusals and suits checks of single rows; Run goes through the whole command and suits checks of
// messages, exit status and the files written.
class ImportTest : public HeadlessTest {
protected:
    ImportTest() { WriteSmallGolf(data); }

    // Reads the lists and rounds from the data directory afresh on each call, then plans the
    // import of one CSV text that need not exist as a file. `name` is only what the refusals call
    // it. The read is checked with EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    ImportPlan Plan(const std::string& name, const std::string& text) {
        GolfData golf;
        std::string error;
        EXPECT_TRUE(ReadGolfData(golf, error)) << error;
        return PlanImport(golf, {{name, text}}, DataFileThere);
    }

    // Runs the command on this test's machine, whose failures the test may inject.
    CommandRun Run(std::vector<std::string> args) {
        CommandOutput output;
        const int status = RunCommand(args, output);
        return {status, output.out, output.err};
    }

    // Puts the CSV file in the data directory itself, so it shows up in Files(data). A test that
    // compares snapshots has to call this before it takes the first one.
    std::string Csv(const std::string& name, const std::string& text) {
        data.Write(name, text);
        return data.File(name);
    }
};

struct RefusalCase {
    const char* name;
    std::string file;  // its text; the header row says which of the three it is
    std::string refusal;
};

TEST_F(ImportTest, ShouldRefuseEachBadRowWithItsLineAndWhy) {
    data.Write("CARL.GLF", "");
    const std::string r = kRoundsHeader;
    const RefusalCase cases[] = {
        {"unknown course", r + Round("ANN,OAKS,26-05-02,,18,N"), "no course \"OAKS\" is listed"},
        {"unknown golfer", r + Round("carl,RIVER,26-05-02,,18,N"), "no golfer \"carl\" is listed"},
        {"a date the round screen cannot take", r + Round("ANN,RIVER,26-2-30,,18,N"),
         "date \"26-2-30\": a date yy-mm-dd of eight digits and dashes is needed"},
        {"dates that differ", r + Round("ANN,RIVER,26-05-02,2026-05-03,18,N"),
         "date \"26-05-02\" and iso_date \"2026-05-03\" differ"},
        {"an ISO date out of the two-digit years", r + Round("ANN,RIVER,,2080-01-01,18,N"),
         "iso_date \"2080-01-01\": a date yyyy-mm-dd from 1980 to 2079 is needed"},
        {"no date", r + Round("ANN,RIVER,,,18,N"), "the round has no date"},
        {"a played hole without a score",
         r + Round("ANN,RIVER,26-05-02,,18,N", "5,5,,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"),
         "hole 3 \"\": a score from 0 to 99 is needed"},
        {"a score past the field",
         r + Round("ANN,RIVER,26-05-02,,18,N", "100,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"),
         "hole 1 \"100\": a score from 0 to 99 is needed"},
        {"strokes on a hole a front nine does not play",
         r + Round("ANN,RIVER,26-05-02,,9,F", "5,5,5,5,5,5,5,5,5,5,,,,,,,,"),
         "hole 10 \"5\": the hole is not played"},
        {"a hole count of neither 9 nor 18", r + Round("ANN,RIVER,26-05-02,,12,N"),
         "holes \"12\": a round has 9 or 18 holes"},
        {"a nine that is neither front nor back", r + Round("ANN,RIVER,26-05-02,,9,N"),
         "nine \"N\": N for eighteen holes, F or B for a front or back nine"},
        {"a counter past its field",
         r + Round("ANN,RIVER,26-05-02,,18,N", k18Scores, "1000,0,0,0,0,0"),
         "counter 1 \"1000\": a whole number from 0 to 999 is needed"},
        {"the round stored already", kRoundsCsv, "the same round is stored already"},
        {"a row short of fields", r + "ANN,RIVER\n", "2 fields where the header has 30"},
        {"a course of ten holes", kCoursesHeader + "OAKS,10," + kPars + ",70,120\n",
         "holes \"10\": a course has 9 or 18 holes"},
        {"a par of 6", kCoursesHeader + "OAKS,18,6,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5,70,120\n",
         "par of hole 1 \"6\": a par is 3, 4 or 5"},
        {"a rating past 99.9", kCoursesHeader + "OAKS,18," + kPars + ",100,120\n",
         "rating \"100\": a number from -999 to 99.9 is needed"},
        {"a rating below what the course screens store",
         kCoursesHeader + "OAKS,18," + kPars + ",-999.5,120\n",
         "rating \"-999.5\": a number from -999 to 99.9 is needed"},
        {"a slope below what the course screens store",
         kCoursesHeader + "OAKS,18," + kPars + ",70,-100\n",
         "slope \"-100\": a whole number from -99 to 999 is needed"},
        {"a name past 20 characters",
         kCoursesHeader + "TWENTY ONE CHARACTERS,18," + kPars + ",70,120\n",
         "course name \"TWENTY ONE CHARACTERS\": longer than 20 characters"},
        {"a course listed already", kCoursesHeader + " river ,18," + kPars + ",70,120\n",
         "course RIVER is listed already"},
        {"a round-file name the program may not open", "golfer,round_file\nCARL,../X\n",
         "round file \"../X\": 1 to 8 letters, digits or blanks are needed, and .GLF"},
        {"another golfer's round file", "golfer,round_file\nCARL,ann.glf\n",
         "round file ANN.GLF is listed already"},
        {"a round file nobody lists", "golfer,round_file\nCARL,CARL\n",
         "round file CARL.GLF is in the data directory already, though no golfer has it"},
        {"a double quote in a name", "golfer,round_file\n\"A\"\"B\",AB\n",
         "golfer name \"A\"B\": a character the program cannot store"},
    };
    for (const RefusalCase& c : cases) {
        const ImportPlan plan = Plan("in.csv", c.file);
        EXPECT_EQ(plan.refusals, std::vector<std::string>{"in.csv line 2: " + c.refusal}) << c.name;
    }
}

TEST_F(ImportTest, ShouldRefuseTheSecondOfTwoEqualRowsAndRowsPastAListsLimit) {
    const ImportPlan twice = Plan("c.csv", kCoursesHeader + "OAKS,18," + kPars + ",70,120\n" +
                                               "Oaks,18," + kPars + ",70,120\n");
    EXPECT_EQ(twice.refusals, std::vector<std::string>{"c.csv line 3: course OAKS is on line 2 "
                                                       "already"});
    std::string courses = kCoursesHeader;
    for (int i = 0; i < 63; ++i) {
        courses += "C" + std::to_string(100 + i) + ",18," + kPars + ",70,120\n";
    }
    const ImportPlan full = Plan("c.csv", courses);
    EXPECT_EQ(full.refusals, std::vector<std::string>{"c.csv line 64: the course list would pass "
                                                      "its limit of 64 courses"});
}

// A round file holds 99 rounds: the golfer's newest 99 go there, the older ones to the history
// file beside it, in the calendar order; export gives every one of them back.
TEST_F(ImportTest, ShouldPutTheNewest99RoundsInTheRoundFileAndTheOlderInHistory) {
    std::string rounds = kRoundsHeader;
    std::vector<std::string> dates;
    for (int i = 0; i < 250; ++i) {
        // Two seasons across 2000 and then this decade, given newest first.
        const int year = i < 100 ? 98 + i / 50 : 20 + (i - 100) / 50;
        char date[9];
        std::snprintf(date, sizeof date, "%02d-%02d-%02d", year % 100, 4 + (i % 50) / 10,
                      1 + i % 10);
        dates.emplace_back(date);
    }
    for (auto it = dates.rbegin(); it != dates.rend(); ++it) {
        rounds += Round("BOB,RIVER," + *it + ",,18,N");
    }
    const std::string file = Csv("r.csv", rounds);
    const CommandRun run = Run({"import", file});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Imported 0 courses, 0 golfers and 250 rounds\n");
    const std::string roundFile = data.Read("BOB.GLF");
    const std::string history = data.Read("BOB.GLH");
    ASSERT_EQ(roundFile.size(), 99 * kRoundRecordSize);
    ASSERT_EQ(history.size(), 151 * kRoundRecordSize);
    EXPECT_EQ(history.substr(20, 8), "98-04-01");  // the oldest first
    EXPECT_EQ(history.substr(150 * kRoundRecordSize + 20, 8), dates[150]);
    EXPECT_EQ(roundFile.substr(20, 8), dates[151]);
    EXPECT_EQ(roundFile.substr(98 * kRoundRecordSize + 20, 8), dates[249]);

    const CommandRun exported = Run({"export", "--only", "rounds", "--golfer", "bob"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(std::count(exported.out.begin(), exported.out.end(), '\n'), 251);

    // Into an empty directory, the export gives back the same two files.
    TempDir empty;
    WriteSmallGolf(empty);
    empty.Write("BOB.GLF", "");
    const std::string again = Csv("again.csv", exported.out);
    const CommandRun reimported = RunLine({"import", again}, empty);
    ASSERT_EQ(reimported.status, 0) << reimported.err;
    EXPECT_EQ(empty.Read("BOB.GLF"), roundFile);
    EXPECT_EQ(empty.Read("BOB.GLH"), history);
}

// The kept column puts a round where its row says, checked against the golfer's rows before
// it; a record the rows add to (Ann's round file holds a round) is placed by the rule.
TEST_F(ImportTest, ShouldKeepEachRoundWhereItsRowSaysOrRefuseTheRowThatBreaksTheOrder) {
    const auto kept = [](const std::string& start, const char* where) {
        return Round(start + ",,18,N", k18Scores, kNoCounters + "," + where);
    };
    std::string full;
    for (int i = 0; i < kMaxRounds + 1; ++i) {
        full += kept("BOB,RIVER,26-05-02", "round file");
    }
    const RefusalCase refused[] = {
        {"a place of neither file", kept("BOB,RIVER,26-05-02", "attic"),
         "in.csv line 2: kept \"attic\": \"round file\" or \"history\""},
        {"a history round newer than a round of the round file",
         kept("BOB,RIVER,26-05-02", "round file") + kept("BOB,RIVER,26-05-03", "history"),
         "in.csv line 3: a round of the history newer than the round file's round on line 2"},
        {"a round-file round older than a round of the history",
         kept("BOB,RIVER,26-05-03", "History ") + kept("BOB,RIVER,26-05-02", "round file"),
         "in.csv line 3: a round of the round file older than the history's round on line 2"},
        {"a hundredth round in the round file", full,
         "in.csv line 101: more than the 99 rounds a round file holds"},
    };
    for (const RefusalCase& c : refused) {
        EXPECT_EQ(Plan("in.csv", kExportedRoundsHeader + c.file).refusals,
                  std::vector<std::string>{c.refusal})
            << c.name;
    }

    // History rows after the round file's, one of the round file's oldest date among them.
    const std::string rows =
        kExportedRoundsHeader + kept("BOB,RIVER,26-05-02", "round file") +
        kept("BOB,RIVER,26-05-09", "round file") + kept("BOB,RIVER,26-05-02", "history") +
        kept("BOB,RIVER,25-01-01", "history") + kept("ANN,RIVER,25-01-01", "history");
    ASSERT_EQ(Run({"import", Csv("r.csv", rows)}).status, 0);
    const auto dates = [&](const std::string& file) {
        const std::string bytes = data.Read(file);
        std::string text;
        for (size_t at = 0; at < bytes.size(); at += kRoundRecordSize) {
            text += bytes.substr(at + 20, 8) + " ";
        }
        return text;
    };
    EXPECT_EQ(dates("BOB.GLF"), "26-05-02 26-05-09 ");
    EXPECT_EQ(dates("BOB.GLH"), "25-01-01 26-05-02 ");
    EXPECT_EQ(dates("ANN.GLF"), "25-01-01 26-05-01 ");
    EXPECT_FALSE(data.Has("ANN.GLH"));
}

// What the round screens can store comes back whole: a day the calendar lacks, a 0 on a played
// hole, a nine's counters stored doubled past 999.
TEST_F(ImportTest, ShouldGiveBackEveryRoundTheScreensCanStore) {
    std::string zeroOnAHole;
    for (int hole = 1; hole <= 18; ++hole) {
        zeroOnAHole += Word(hole == 3 ? 0 : 5);
    }
    std::string frontNine;
    for (int hole = 1; hole <= 18; ++hole) {
        frontNine += Word(hole <= 9 ? 4 : 0);
    }
    const std::string rounds =
        RoundBytes("RIVER", "26-02-30", "ANN") + RoundBytes("RIVER", "26-05-01", "ANN") +
        Field("RIVER", 20) + Field("26-05-02", 8) + Field("ANN", 20) + zeroOnAHole + Word(18) +
        Words({2, 1, 30, 0, 1, 0}) + Word(1) + "N" + Field(kPineName, 20) + Field("26-05-03", 8) +
        Field("ANN", 20) + frontNine + Word(9) + Words({1998, 0, 34, 0, 0, 0}) + Word(1) + "F";
    data.Write("ANN.GLF", rounds);
    TempDir exported;
    ASSERT_EQ(Run({"export", "-o", exported.Path().string()}).status, 0);
    TempDir empty;
    const CommandRun run = RunLine({"import", exported.File("courses.csv"),
                                    exported.File("golfers.csv"), exported.File("rounds.csv")},
                                   empty);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(empty.Read("ANN.GLF"), rounds);
}

TEST_F(ImportTest, ShouldReadStandardInputForADashAsAFileOfTheKindItsHeaderSays) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const std::string csv = kRoundsHeader + Round("BOB,RIVER,26-05-02,,18,N");
    ASSERT_EQ(::write(pipeEnds[1], csv.data(), csv.size()), static_cast<ssize_t>(csv.size()));
    ::close(pipeEnds[1]);
    const int saved = ::dup(STDIN_FILENO);
    ::dup2(pipeEnds[0], STDIN_FILENO);
    ::close(pipeEnds[0]);
    const CommandRun run = Run({"import", "-"});
    const CommandRun twice = Run({"import", "-", "-"});
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Imported 0 courses, 0 golfers and 1 round\n");
    EXPECT_EQ(data.Read("BOB.GLF").size(), kRoundRecordSize);
    EXPECT_EQ(twice.err, "tallyholm: import: - names standard input once only\n");
}

TEST_F(ImportTest, ShouldRefuseANewGolferWhoseHistoryFileIsThereAlready) {
    data.Write("AL.GLH", "");
    const std::string file = Csv("g.csv", "golfer,round_file\nAL,AL\n");
    const CommandRun run = Run({"import", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tallyholm: import: " + file +
                           " line 2: history file AL.GLH is in the data directory already, "
                           "though no golfer has it\n"
                           "tallyholm: import: nothing was imported: 1 row refused\n");
}

// The 18 columns after the slope: a new course's stroke index goes into Course.hcp, after the
// course list; the same row of an older export (ending at the slope) or with the columns empty
// leaves no line, and takes out a line left from a course of that name deleted before.
TEST_F(ImportTest, ShouldWriteANewCoursesStrokeIndexIntoCourseHcp) {
    const std::string header = kCoursesCsvHeader;
    const std::string byHole = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18";
    // The line expected for OAKS: the name in capitals and padded to 20 characters, then one
    // quoted number a hole, ended by CR LF.
    const std::string line =
        "\"OAKS                \",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\","
        "\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"15\",\"16\","
        "\"17\",\"18\"\r\n";
    // A nine-hole course gives nine numbers in the CSV, but its line holds eighteen: holes 10 to
    // 18 repeat the numbers of holes 1 to 9.
    const std::string nineLine =
        "\"NINE                \",\"9\",\"8\",\"7\",\"6\",\"5\",\"4\","
        "\"3\",\"2\",\"1\",\"9\",\"8\",\"7\",\"6\",\"5\",\"4\","
        "\"3\",\"2\",\"1\"\r\n";
    // A leftover line for OAKS with a number that no case imports. It must go even though the new
    // OAKS brings no stroke index, or the new course would take over the old one's numbers. The
    // line for NINE beside it must stay.
    const std::string stale = "\"OAKS                \",\"2\"\r\n";
    const struct {
        const char* name;
        std::string before;  // Course.hcp before, "" for none
        std::string csv;
        std::string after;  // "" for no file
    } cases[] = {
        {"a stroke index", "", header + "oaks,18," + kPars + ",70,120," + byHole + "\n", line},
        {"a nine-hole course's nine", "",
         header + "nine,9," + kPars + ",35,120,9,8,7,6,5,4,3,2,1,,,,,,,,,\n", nineLine},
        {"empty columns", "", header + "oaks,18," + kPars + ",70,120,,,,,,,,,,,,,,,,,,\n", ""},
        {"an older export", "", kCoursesHeader + "oaks,18," + kPars + ",70,120\n", ""},
        {"a line left from before", stale + nineLine,
         kCoursesHeader + "oaks,18," + kPars + ",70,120\n", nineLine},
    };
    for (const auto& c : cases) {
        // The cases share one directory, so both files are set back first. The case before has put
        // its course into Course.lst, and OAKS would otherwise be refused as listed already.
        // Removing a Course.hcp that is not there is no error.
        fs::remove(data.Path() / "Course.hcp");
        data.Write("Course.lst", CourseBytes(kPineName, kNinePars, kRating725, 131, 9) +
                                     CourseBytes("RIVER", kEighteenPars, kRating680, 120, 18));
        if (!c.before.empty()) {
            data.Write("Course.hcp", c.before);
        }
        const CommandRun run = Run({"import", Csv("c.csv", c.csv)});
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(data.Has("Course.hcp") ? data.Read("Course.hcp") : "", c.after) << c.name;
    }
}

// Two kinds of refusal: a number that is missing or out of range is reported with its hole, while
// numbers that are all in range but repeat are reported for the row as a whole. The range follows
// the course, so 10 is refused on nine holes though eighteen would allow it.
TEST_F(ImportTest, ShouldRefuseAStrokeIndexThatDoesNotNumberEachHoleOnce) {
    const std::string start = kCoursesCsvHeader + "OAKS,18," + kPars + ",70,120,";
    const RefusalCase cases[] = {
        {"a number twice", start + "1,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\n",
         "stroke index: each number 1 to 18 once"},
        {"a 19", start + "19,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\n",
         "stroke index of hole 1 \"19\": a number from 1 to 18 is needed"},
        {"a hole left out", start + "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,\n",
         "stroke index of hole 18 \"\": a number from 1 to 18 is needed"},
        {"a nine's 10 on a nine-hole course",
         kCoursesCsvHeader + "NINE,9," + kPars + ",35,120,10,2,3,4,5,6,7,8,9,,,,,,,,,\n",
         "stroke index of hole 1 \"10\": a number from 1 to 9 is needed"},
    };
    for (const RefusalCase& c : cases) {
        const ImportPlan plan = Plan("in.csv", c.file);
        EXPECT_EQ(plan.refusals, std::vector<std::string>{"in.csv line 2: " + c.refusal}) << c.name;
    }
}

// Golfer.lst edited by hand so that two golfers name one round file: its rounds are exported
// once, under the first golfer, and only that golfer takes rounds.
TEST_F(ImportTest, ShouldTreatARoundFileTwoGolfersShareAsTheFirstGolfers) {
    // The two entries spell the file differently, padded capitals against plain small letters, and
    // still have to be recognised as the same file.
    data.Write("Golfer.lst", GolferBytes("ANN", "ANN     .GLF") + GolferBytes("BOB", "ann.glf"));
    EXPECT_EQ(RunLine({"export", "--only", "rounds"}, data).out, kRoundsCsv);
    EXPECT_EQ(Plan("r.csv", kRoundsHeader + Round("BOB,RIVER,26-05-02,,18,N")).refusals,
              std::vector<std::string>{"r.csv line 2: golfer BOB shares a round file with "
                                       "another golfer"});
}

TEST_F(ImportTest, ShouldRefuseEveryRowOfAFileAndWriteNothing) {
    const std::string file =
        Csv("in.csv", kRoundsHeader + Round("ANN,OAKS,26-05-02,,18,N") +
                          Round("ANN,RIVER,26-05-02,,18,N") + Round("ANN,RIVER,26/05/02,,18,N"));
    const auto before = Files(data);
    const CommandRun run = Run({"import", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tallyholm: import: " + file + " line 2: no course \"OAKS\" is listed\n" +
                           "tallyholm: import: " + file +
                           " line 4: date \"26/05/02\": a date yy-mm-dd of eight digits and "
                           "dashes is needed\n" +
                           "tallyholm: import: nothing was imported: 2 rows refused\n");
    EXPECT_EQ(Files(data), before);
}

TEST_F(ImportTest, ShouldWriteNothingOnADryRun) {
    const std::string file = Csv("in.csv", kRoundsHeader + Round("BOB,RIVER,26-05-02,,18,N"));
    const auto before = Files(data);
    const CommandRun run = Run({"import", "--dry-run", file});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Dry run: 0 courses, 0 golfers and 1 round would be imported; nothing "
              "written\n");
    EXPECT_EQ(Files(data), before);
}

// The rows come in with the later date first, one dated by yy-mm-dd and the other by iso_date,
// with names in small letters and a quoted course name that contains a comma. The golfer's file
// must end up sorted by date and with the names and the nine as the program stores them.
TEST_F(ImportTest, ShouldAddRoundsInDateOrderAfterRoundsOfTheSameDate) {
    const std::string rounds =
        Csv("r.csv", kRoundsHeader + Round("ann,river,26-05-01,,18,N") +
                         Round("ANN,\"PINE, ÖSTRA\",,2026-04-01,9,b",
                               "0,0,0,0,0,0,0,0,0,4,4,4,4,4,4,4,4,4", "7,0,0,0,0,0"));
    const std::string golfers = Csv("g.csv", "golfer,round_file\nAL,al\n");
    const CommandRun run = Run({"import", rounds, golfers});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Imported 0 courses, 1 golfer and 2 rounds\n");
    const std::string ann = data.Read("ANN.GLF");
    // The one round stored before plus the two imported. The order checked below is April 1, then
    // the stored round of May 1, then the imported round of May 1, which goes behind its equal in
    // date.
    ASSERT_EQ(ann.size(), 3 * kRoundRecordSize);
    const RoundRecord april = DecodeRoundRecord(ann);
    EXPECT_EQ(april.course, Field(kPineName, 20));
    EXPECT_EQ(april.date, "26-04-01");
    EXPECT_EQ(april.nine, "B");
    // Scores are indexed by hole from 1, so this is hole 10, the first that a back nine plays.
    EXPECT_EQ(april.scores[10], 4);
    EXPECT_EQ(april.statisticsPresent, 1);
    EXPECT_EQ(ann.substr(kRoundRecordSize, kRoundRecordSize),
              RoundBytes("RIVER", "26-05-01", "ANN"));
    EXPECT_EQ(DecodeRoundRecord(ann.substr(2 * kRoundRecordSize)).scores[1], 5);
    // AL is sorted in ahead of ANN rather than added at the end, and the file name given as "al"
    // is stored in capitals, padded to eight characters and with its extension.
    EXPECT_EQ(data.Read("Golfer.lst"), GolferBytes("AL", "AL      .GLF") +
                                           GolferBytes("ANN", "ANN     .GLF") +
                                           GolferBytes("BOB", "BOB     .GLF"));
    // A new golfer without rounds still gets a round file, an empty one.
    EXPECT_EQ(data.Read("AL.GLF"), "");
}

// The import is one change of Course.lst, AL.GLF, ANN.GLF and Golfer.lst: a step that fails
// before its journal is in place leaves every old file; one that fails after it leaves the
// change for the next start, which makes every file new.
TEST_F(ImportTest, ShouldLeaveEveryFileOldOrEveryFileNewWhicheverStepFails) {
    const std::string file = Csv("all.csv", kCoursesHeader + "OAKS,18," + kPars + ",70,120\n");
    const std::string golfers = Csv("g.csv", "golfer,round_file\nAL,AL\n");
    const std::string rounds = Csv("r.csv", kRoundsHeader + Round("AL,OAKS,26-05-02,,18,N") +
                                                Round("ANN,OAKS,26-05-02,,18,N"));
    const auto before = Files(data);
    struct Case {
        const char* step;
        int nth;
        const char* err;
    };
    const Case cases[] = {
        {"create", 1, "nothing was imported: Course.lst: No space left on device"},
        {"write", 3, "nothing was imported: ANN.GLF: No space left on device"},
        {"sync", 4, "nothing was imported: Golfer.lst: No space left on device"},
        {"create", 5, "nothing was imported: .tallyholm.change: No space left on device"},
        {"journal", 1, "nothing was imported: .tallyholm.change: No space left on device"},
        {"rename", 2,
         "the import is not finished: AL.GLF: No space left on device; the next command or "
         "start of Tallyholm on this directory finishes it"},
    };
    for (const Case& c : cases) {
        for (const auto& [name, bytes] : before) {
            data.Write(name, bytes);
        }
        for (const char* added : {"AL.GLF", ".tallyholm.lock"}) {
            fs::remove(data.Path() / added);
        }
        int seen = 0;
        machine.dos.failStep = [&](std::string_view step) {
            return step == c.step && ++seen == c.nth ? ENOSPC : 0;
        };
        const CommandRun run = Run({"import", file, golfers, rounds});
        machine.dos.failStep = nullptr;
        EXPECT_EQ(run.status, 1) << c.step;
        EXPECT_EQ(run.err, "tallyholm: import: " + std::string(c.err) + "\n");
        auto after = Files(data);
        after.erase(".tallyholm.lock");
        if (std::string(c.step) != "rename") {
            EXPECT_EQ(after, before) << c.step;
            EXPECT_EQ(Run({"import", file, golfers, rounds}).status, 0) << c.step;
            continue;
        }
        // The next import finishes the change first, and then finds the rows there already.
        EXPECT_NE(Run({"import", file, golfers, rounds}).status, 0);
        EXPECT_EQ(data.Read("AL.GLF").size(), 101U);
        EXPECT_FALSE(data.Has(".tallyholm.change"));
    }
}

// An import cut short after its journal is finished by whichever command comes next, a command
// that only reads among them, as a start of the screens would finish it; then the command goes
// on and shows the import's end. While another copy holds the directory it is refused.
TEST_F(ImportTest, ShouldBeFinishedByTheNextCommandThatReads) {
    const std::string golfers = Csv("g.csv", "golfer,round_file\nAL,AL\n");
    const std::string rounds = Csv("r.csv", kRoundsHeader + Round("AL,RIVER,26-05-02,,18,N"));
    struct Case {
        std::vector<std::string> line;
        bool held;          // another copy holds the data directory
        const char* shows;  // of the import's end
    };
    const Case cases[] = {
        {{"report", "Golfer Listing"}, false, "AL"},
        {{"export", "--only", "golfers"}, false, "AL,AL.GLF"},
        {{"handicap", "--golfer", "al"}, false, "26-05-02"},
        {{"history", "--golfer", "al"}, false, "2026-05-02"},
        {{"list", "golfers"}, false, "AL"},
        {{"export", "--only", "golfers"}, true, ""},
    };
    const auto before = Files(data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line[0] + (c.held ? ", the directory held" : ""));
        for (const auto& [name, bytes] : before) {
            data.Write(name, bytes);
        }
        fs::remove(data.Path() / "AL.GLF");
        machine.dos.failStep = [](std::string_view step) { return step == "rename" ? ENOSPC : 0; };
        ASSERT_EQ(Run({"import", golfers, rounds}).status, 1);
        machine.dos.failStep = nullptr;
        ::close(std::exchange(machine.dos.dataDirectoryLock, -1));  // as the import's run ends
        ASSERT_TRUE(data.Has(".tallyholm.change"));
        const int claim = ::open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::flock(claim, c.held ? LOCK_EX : LOCK_UN), 0);
        const CommandRun run = RunLine(c.line, data);
        ::close(claim);
        if (c.held) {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err,
                      "tallyholm: export: a change of the data files was cut short, and "
                      "another copy of Tallyholm holds the directory, which finishes "
                      "it; try again when that copy has saved or ended\n");
            EXPECT_TRUE(data.Has(".tallyholm.change"));
            EXPECT_FALSE(data.Has("AL.GLF"));
            continue;
        }
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.shows), std::string::npos) << run.out;
        EXPECT_FALSE(data.Has(".tallyholm.change"));
        EXPECT_EQ(data.Read("AL.GLF").size(), kRoundRecordSize);
        EXPECT_EQ(data.Read("Golfer.lst").size(), 3 * kGolferRecordSize);
    }
}

TEST_F(ImportTest, ShouldRefuseWhileTheScreensRunOnTheDirectory) {
    HeadlessConsole screensConsole;
    PlatformConfig config;
    config.dataDirectory = data.Path().string();
    Machine screens(screensConsole, config);
    {
        MachineScope screensScope(screens);
        ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens));
    }
    const std::string file = Csv("in.csv", kRoundsHeader + Round("BOB,RIVER,26-05-02,,18,N"));
    const auto before = Files(data);
    const CommandRun run = Run({"import", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "tallyholm: import: Tallyholm is running on this data directory; quit it "
              "before importing\n");
    EXPECT_EQ(Files(data), before);
    EXPECT_EQ(Run({"import", "--dry-run", file}).status, 0);
}

// An import refused the claim says who holds it as the holder named itself, whatever the data
// directory is called: the screens on a directory named "import" are the screens.
TEST(ImportClaim, ShouldNameTheHolderOfTheDirectoryEvenOneCalledImport) {
    struct Case {
        ClaimRole holder;
        const char* err;
    };
    const Case cases[] = {
        {ClaimRole::Screens,
         "tallyholm: import: Tallyholm is running on this data directory; quit it before "
         "importing\n"},
        {ClaimRole::Import,
         "tallyholm: import: another import is working on this data directory; try again when "
         "it is done\n"},
    };
    for (const Case& c : cases) {
        TempDir root;
        fs::create_directory(root.Path() / "import");
        root.Write("in.csv", kRoundsHeader + Round("BOB,RIVER,26-05-02,,18,N"));
        PlatformConfig config;
        config.dataDirectory = (root.Path() / "import").string();
        HeadlessConsole holderConsole;
        Machine holder(holderConsole, config);
        {
            MachineScope holderScope(holder);
            ASSERT_TRUE(ClaimDataDirectory(c.holder));
        }
        std::vector<std::string> args = {"import", root.File("in.csv")};
        CommandOutput output;
        EXPECT_EQ(RunCommandLine(args, config, output), 1);
        EXPECT_EQ(output.err, c.err);
    }
}

TEST(ImportRoundTrip, ShouldGiveBackTheSameBytesInAnEmptyDirectory) {
    TempDir original;
    TempDir exported;
    TempDir empty;
    {
        HeadlessConsole console;
        PlatformConfig config;
        config.dataDirectory = original.Path().string();
        Machine machine(console, config);
        MachineScope scope(machine);
        ResetProgramState();
        // Golfers and courses at their limits; the limit of rounds is the refusals' test's.
        ASSERT_TRUE(WriteSampleDatabase({kMaxGolfers, kMaxCourses, 20}));
        // Stroke indexes for the first eighteen-hole course and the first nine-hole one, in
        // name order as Course.hcp keeps them.
        std::string strokeIndexes;
        for (const int16_t holes : {int16_t{18}, int16_t{9}}) {
            for (int16_t slot = 1; slot <= CourseCount(); ++slot) {
                const CourseRecord& course = CourseTable[static_cast<size_t>(slot)];
                if (course.holes == holes) {
                    CourseStrokeIndex entry{course.name, {}};
                    for (size_t h = 1; h <= 18; ++h) {
                        entry.strokeIndex[h] =
                            static_cast<int16_t>(holes == 18 ? 19 - h : (h <= 9 ? 10 - h : 19 - h));
                    }
                    strokeIndexes = StrokeIndexFileWith(strokeIndexes, entry);
                    break;
                }
            }
        }
        original.Write("Course.hcp", strokeIndexes);
    }
    ASSERT_EQ(RunLine({"export", "-o", exported.Path().string()}, original).status, 0);
    const CommandRun run = RunLine({"import", exported.File("rounds.csv"),
                                    exported.File("golfers.csv"), exported.File("courses.csv")},
                                   empty);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Imported 64 courses, 96 golfers and 1920 rounds\n");
    auto files = Files(original);
    files.erase("Select.dft");
    files.erase(".tallyholm-sample");
    auto imported = Files(empty);
    imported.erase(".tallyholm.lock");  // the change lock stays once an import has made it
    EXPECT_EQ(imported, files);
}

// What the screens store and the DOS program left comes back too: ratings and slopes below 0
// (the course screens take "-999" and "-99"), the same round twice in a round file and in a
// history, and two golfers sharing one round file, whose rounds are the first golfer's; a
// round file of fewer than 99 rounds beside a history (rounds deleted after the oldest moved),
// emptied, or holding rounds of the history's newest date; by the adding import and by the
// replacing one alike.
TEST(ImportRoundTrip, ShouldGiveBackTheOddCasesByteForByteInAnEmptyDirectory) {
    const std::string twice = RoundBytes("LOW", "26-05-01", "ANN", 4);
    const std::string anns = RoundBytes("RIVER", "25-05-01", "ANN") + twice + twice +
                             RoundBytes("LOWEST", "26-06-01", "ANN", 3);
    const std::string old = RoundBytes("RIVER", "99-01-01", "BOB", 6);
    const std::string bobsHistory = RoundBytes("LOW", "98-12-31", "BOB") + old + old;
    const auto bobs = [](int count, const char* date) {
        std::string rounds;
        for (int i = 0; i < count; ++i) {
            rounds += RoundBytes("RIVER", date, "BOB", i % 7);
        }
        return rounds;
    };
    struct Case {
        const char* name;
        std::string ann;
        std::string bob;
        std::string bobsHistory;
    };
    const std::vector<Case> cases = {
        {"a full round file beside its history", anns, bobs(kMaxRounds, "00-01-01"), bobsHistory},
        {"a round file of fewer rounds beside a history", anns, bobs(40, "00-01-01"), bobsHistory},
        {"a round file emptied beside a history", "", "", bobsHistory},
        {"rounds of the history's newest date in the round file", anns, bobs(5, "99-01-01"),
         bobsHistory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir original;
        original.Write("Course.lst", CourseBytes("LOW", kEighteenPars, 0xBF800000, -50) +
                                         CourseBytes("LOWEST", kNinePars, 0xC479C000, -99, 9) +
                                         CourseBytes("RIVER", kEighteenPars, kRating680, 120));
        original.Write("Golfer.lst", GolferBytes("ANN", "ANN     .GLF") +
                                         GolferBytes("ANNA", "ANN     .GLF") +
                                         GolferBytes("BOB", "BOB     .GLF"));
        original.Write("ANN.GLF", c.ann);
        original.Write("BOB.GLF", c.bob);
        original.Write("BOB.GLH", c.bobsHistory);
        ASSERT_EQ(RunLine({"export", "-o", original.File("csv")}, original).status, 0);
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(replace ? "import --replace" : "import");
            TempDir empty;
            std::vector<std::string> args = {"import"};
            if (replace) {
                args.emplace_back("--replace");
            }
            for (const char* file : {"courses.csv", "golfers.csv", "rounds.csv"}) {
                args.push_back(original.File("csv/" + std::string(file)));
            }
            const CommandRun run = RunLine(args, empty);
            ASSERT_EQ(run.status, 0) << run.err;
            auto imported = Files(empty);
            imported.erase(".tallyholm.lock");
            auto files = Files(original);
            files.erase("csv");
            EXPECT_EQ(imported, files);
        }
    }
}

}  // namespace
}  // namespace tlh
