// The import in place of what is stored: the lists and records become the rows of the files
// given, removed golfers' files go in the same change, a dry run says what would change, and an
// edited export comes back as it was edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "cli/cli_import.h"
#include "platform/claim.h"
#include "tests/cli/cli_fixture.h"
#include "tools/sample.h"

namespace tlh {
namespace {

using namespace tlh::testing;
namespace fs = std::filesystem;

constexpr uint32_t kRating700 = 0x428C0000;  // 70.0, OAKS's rating
const std::string kNoCounters = "0,0,0,0,0,0";
const std::string kEighteenParsCsv = "4,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5";
const std::string kOaksRow =
    "OAKS,18," + kEighteenParsCsv + ",70,125,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\n";
// OAKS's line of Course.hcp, as the row above gives it.
const std::string kOaksLine =
    "\"OAKS                \",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\","
    "\"11\",\"12\",\"13\",\"14\",\"15\",\"16\",\"17\",\"18\"\r\n";
// ANN's round of the small database as rounds.csv has it, and the same with hole 1 made a 4.
const std::string kAnnsRound =
    "ANN,RIVER,26-05-01,2026-05-01,18,N,6,7,5,6,7,5,6,7,5,6,7,5,6,7,5,6,7,5,2,1,30,0,1,0\n";
const std::string kAnnsRoundEdited =
    "ANN,RIVER,26-05-01,2026-05-01,18,N,4,7,5,6,7,5,6,7,5,6,7,5,6,7,5,6,7,5,2,1,30,0,1,0\n";

std::string Round(const std::string& golfer, const std::string& course, const std::string& date) {
    return golfer + "," + course + "," + date + ",,18,N,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5," +
           kNoCounters + "\n";
}

// Every file of a directory with its bytes, the change lock (left once a change is made) and
// the claim's holder file (there while the import holds the directory) apart.
std::map<std::string, std::string> Files(const TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name != ".tallyholm.lock" && name != kClaimHolderName) {
            files[name] = dir.Read(name);
        }
    }
    return files;
}

class ReplaceTest : public HeadlessTest {
protected:
    // The small database, BOB with a round in his round file and an older one in his history.
    ReplaceTest() {
        WriteSmallGolf(data);
        data.Write("BOB.GLF", RoundBytes("RIVER", "26-06-01", "BOB"));
        data.Write("BOB.GLH", RoundBytes("RIVER", "25-06-01", "BOB"));
    }

    CommandRun Run(std::vector<std::string> args) {
        CommandOutput output;
        const int status = RunCommand(args, output);
        return {status, output.out, output.err};
    }

    // Writes the texts as files of a directory of their own, and gives their paths.
    std::vector<std::string> Csvs(const std::map<std::string, std::string>& texts) {
        std::vector<std::string> paths;
        for (const auto& [name, text] : texts) {
            given.Write(name, text);
            paths.push_back(given.File(name));
        }
        return paths;
    }

    ImportPlan Plan(const std::map<std::string, std::string>& texts) {
        GolfData golf;
        std::string error;
        EXPECT_TRUE(ReadGolfData(golf, error)) << error;
        std::vector<ImportFile> files;
        for (const auto& [name, text] : texts) {
            files.push_back({name, text});
        }
        std::string stopped;
        return PlanReplace(golf, files, DataFileThere, stopped);
    }

    TempDir given;
};

// The edit of a spreadsheet: a score mended, a golfer taken out, a course added.
const std::map<std::string, std::string> kEdited = {
    {"courses.csv", kCoursesCsv + kOaksRow},
    {"golfers.csv", "golfer,round_file\nANN,ANN.GLF\n"},
    {"rounds.csv", kRoundsHeader + kAnnsRoundEdited},
};

TEST_F(ReplaceTest, ShouldMakeTheListsAndRecordsTheRowsOfTheFiles) {
    std::vector<std::string> args = {"import", "--replace"};
    for (const std::string& path : Csvs(kEdited)) {
        args.push_back(path);
    }
    const CommandRun run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Imported in place of what was stored:\n"
              "courses: 1 added, 0 changed, 0 removed\n"
              "golfers: 0 added, 0 changed, 1 removed\n"
              "rounds: 0 added, 1 changed, 2 removed\n");
    // The course list in name order, as the screens store it.
    EXPECT_EQ(data.Read("Course.lst"),
              CourseBytes("OAKS", kEighteenPars, kRating700, 125, 18) +
                  CourseBytes(kPineName, kNinePars, kRating725, 131, 9) +
                  CourseBytes("RIVER", kEighteenPars, kRating680, 120, 18));
    EXPECT_EQ(data.Read("Course.hcp"), kOaksLine);
    EXPECT_EQ(data.Read("Golfer.lst"), GolferBytes("ANN", "ANN     .GLF"));
    EXPECT_FALSE(data.Has("BOB.GLF"));
    EXPECT_FALSE(data.Has("BOB.GLH"));
    const RoundRecord round = DecodeRoundRecord(data.Read("ANN.GLF"));
    EXPECT_EQ(round.scores[1], 4);
    EXPECT_EQ(round.scores[2], 7);
    EXPECT_EQ(RunLine({"export", "--only", "rounds"}, data).out,
              kExportedRoundsHeader + kAnnsRoundEdited.substr(0, kAnnsRoundEdited.size() - 1) +
                  ",round file\n");
}

TEST_F(ReplaceTest, ShouldSayWhatADryRunWouldChangeAndWriteNothing) {
    std::vector<std::string> args = {"import", "--replace", "--dry-run"};
    for (const std::string& path : Csvs(kEdited)) {
        args.push_back(path);
    }
    const auto before = Files(data);
    const CommandRun run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Dry run of the replacing import; nothing written:\n"
              "courses: 1 added, 0 changed, 0 removed\n"
              "  added: OAKS\n"
              "golfers: 0 added, 0 changed, 1 removed\n"
              "  removed: BOB\n"
              "rounds: 0 added, 1 changed, 2 removed\n"
              "  changed: ANN 26-05-01\n"
              "  removed: BOB 25-06-01, BOB 26-06-01\n");
    EXPECT_EQ(Files(data), before);
}

TEST_F(ReplaceTest, ShouldNameTheFirstFiveOfALongListAndQuoteANameWithAComma) {
    std::string rounds = kRoundsHeader + kAnnsRound;
    for (int day = 1; day <= 7; ++day) {
        rounds += Round("BOB", "RIVER", "26-07-0" + std::to_string(day));
    }
    const std::vector<std::string> paths =
        Csvs({{"courses.csv", kCoursesCsv + kOaksRow}, {"rounds.csv", rounds}});
    const CommandRun run = Run({"import", "--replace", "--dry-run", paths[1], paths[0]});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Dry run of the replacing import; nothing written:\n"
              "courses: 1 added, 0 changed, 0 removed\n"
              "  added: OAKS\n"
              "golfers: 0 added, 0 changed, 0 removed\n"
              "rounds: 7 added, 0 changed, 2 removed\n"
              "  added: BOB 26-07-01, BOB 26-07-02, BOB 26-07-03, BOB 26-07-04, BOB 26-07-05 "
              "and 2 more\n"
              "  removed: BOB 25-06-01, BOB 26-06-01\n");
    const std::vector<std::string> emptied =
        Csvs({{"c.csv", kCoursesCsvHeader + kOaksRow}, {"r.csv", kRoundsHeader}});
    const CommandRun gone = Run({"import", "--replace", "--dry-run", emptied[0], emptied[1]});
    ASSERT_EQ(gone.status, 0) << gone.err;
    EXPECT_EQ(gone.out,
              "Dry run of the replacing import; nothing written:\n"
              "courses: 1 added, 0 changed, 2 removed\n"
              "  added: OAKS\n"
              "  removed: \"PINE, ÖSTRA\", RIVER\n"
              "golfers: 0 added, 0 changed, 0 removed\n"
              "rounds: 0 added, 0 changed, 3 removed\n"
              "  removed: ANN 26-05-01, BOB 25-06-01, BOB 26-06-01\n");
}

// Each kind given replaces its own files only; the others keep their bytes.
TEST_F(ReplaceTest, ShouldLeaveTheKindsNotGivenAsTheyAre) {
    const auto before = Files(data);
    const struct {
        const char* name;
        std::map<std::string, std::string> files;
        std::vector<std::string> changed;  // the files whose bytes change or that appear
    } cases[] = {
        {"the same golfers", {{"golfers.csv", kGolfersCsv}}, {}},
        {"a golfer added",
         {{"golfers.csv", kGolfersCsv + "CARL,CARL\n"}},
         {"CARL.GLF", "Golfer.lst"}},
        {"the same courses", {{"courses.csv", kCoursesCsv}}, {}},
        {"a course added", {{"courses.csv", kCoursesCsv + kOaksRow}}, {"Course.hcp", "Course.lst"}},
        {"the rounds of a golfer alone",
         {{"rounds.csv", kRoundsHeader + kAnnsRound}},
         {"BOB.GLF", "BOB.GLH"}},
        {"a golfer renamed, keeping his round file",
         {{"golfers.csv", "golfer,round_file\nANN,ANN\nROB,BOB\n"}},
         {"BOB.GLF", "BOB.GLH", "Golfer.lst"}},
    };
    for (const auto& c : cases) {
        for (const auto& [name, bytes] : before) {
            data.Write(name, bytes);
        }
        for (const char* added : {"Course.hcp", "CARL.GLF"}) {
            fs::remove(data.Path() / added);
        }
        std::vector<std::string> args = {"import", "--replace"};
        for (const std::string& path : Csvs(c.files)) {
            args.push_back(path);
        }
        const CommandRun run = Run(args);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        auto after = Files(data);
        std::vector<std::string> changed;
        for (const auto& [name, bytes] : before) {
            if (!after.contains(name) || after[name] != bytes) {
                changed.push_back(name);
            }
            after.erase(name);
        }
        for (const auto& [name, bytes] : after) {
            changed.push_back(name);
        }
        std::sort(changed.begin(), changed.end());
        EXPECT_EQ(changed, c.changed) << c.name;
    }
    // The renamed golfer starts with a round file of nothing: BOB's rounds went with him.
    EXPECT_EQ(data.Read("BOB.GLF"), "");
    EXPECT_FALSE(data.Has("BOB.GLH"));
}

TEST_F(ReplaceTest, ShouldSaySoWhenNothingNeedsChanging) {
    const auto before = Files(data);
    TempDir exported;
    ASSERT_EQ(Run({"export", "-o", exported.Path().string()}).status, 0);
    const CommandRun run = Run({"import", "--replace", exported.File("courses.csv"),
                                exported.File("golfers.csv"), exported.File("rounds.csv")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Imported in place of what was stored; nothing needed changing:\n"
              "courses: 0 added, 0 changed, 0 removed\n"
              "golfers: 0 added, 0 changed, 0 removed\n"
              "rounds: 0 added, 0 changed, 0 removed\n");
    EXPECT_EQ(Files(data), before);
}

// A round whose row says another file moves there, though the record is the same rounds.
TEST_F(ReplaceTest, ShouldMoveARoundToTheFileItsRowNames) {
    TempDir exported;
    ASSERT_EQ(Run({"export", "--only", "rounds", "-o", exported.Path().string()}).status, 0);
    std::string rounds = exported.Read("rounds.csv");
    const size_t bobs = rounds.find("BOB,RIVER,26-06-01");
    ASSERT_NE(bobs, std::string::npos);
    const size_t kept = rounds.find(",round file\n", bobs);
    rounds.replace(kept, std::string(",round file").size(), ",history");
    const CommandRun run = Run({"import", "--replace", Csvs({{"rounds.csv", rounds}})[0]});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(data.Read("BOB.GLF"), "");
    EXPECT_EQ(data.Read("BOB.GLH"),
              RoundBytes("RIVER", "25-06-01", "BOB") + RoundBytes("RIVER", "26-06-01", "BOB"));
    EXPECT_EQ(data.Read("ANN.GLF"), RoundBytes("RIVER", "26-05-01", "ANN"));
}

// A record replaced whole: the newest 99 rounds in the round file, the older in the history,
// and the history gone when the record no longer needs one.
TEST_F(ReplaceTest, ShouldWriteTheNewest99RoundsToTheRoundFileAndTheOlderToTheHistory) {
    std::string many = kRoundsHeader;
    for (int i = 0; i < 120; ++i) {
        many += Round("BOB", "RIVER",
                      "2" + std::to_string(i / 60) + "-0" + std::to_string(1 + (i % 60) / 10) +
                          "-1" + std::to_string(i % 10));
    }
    ASSERT_EQ(Run({"import", "--replace", Csvs({{"rounds.csv", many}})[0]}).status, 0);
    EXPECT_EQ(data.Read("BOB.GLF").size(), 99 * kRoundRecordSize);
    EXPECT_EQ(data.Read("BOB.GLH").size(), 21 * kRoundRecordSize);
    EXPECT_EQ(data.Read("BOB.GLH").substr(20, 8), "20-01-10");
    EXPECT_EQ(data.Read("ANN.GLF"), "");  // rounds.csv named no round of hers
    // The export adds the ISO dates and says where each round is kept.
    EXPECT_EQ(RunLine({"export", "--only", "rounds"}, data).out.size(),
              many.size() + 120 * 10 + std::string(",kept").size() +
                  99 * std::string(",round file").size() + 21 * std::string(",history").size());

    const std::string few = kRoundsHeader + Round("BOB", "RIVER", "26-01-01");
    ASSERT_EQ(Run({"import", "--replace", Csvs({{"rounds.csv", few}})[0]}).status, 0);
    EXPECT_EQ(data.Read("BOB.GLF").size(), kRoundRecordSize);
    EXPECT_FALSE(data.Has("BOB.GLH"));
}

// Course.hcp becomes the stroke indexes of the courses' rows alone: the lines of courses left
// out go, and so do lines this program cannot read; no stroke index at all leaves no file.
TEST_F(ReplaceTest, ShouldMakeCourseHcpTheStrokeIndexesOfTheRows) {
    const std::string riverLine =
        "\"RIVER               \",\"18\",\"17\",\"16\",\"15\",\"14\",\"13\",\"12\",\"11\","
        "\"10\",\"9\",\"8\",\"7\",\"6\",\"5\",\"4\",\"3\",\"2\",\"1\"\r\n";
    const std::string unreadable = "\"ELMS                \",\"1\"\r\n";
    // No round is kept, so that a course may be left out.
    const std::string rounds = kRoundsHeader;
    const struct {
        const char* name;
        std::string before;
        std::string courses;
        std::string after;  // "" for no file
    } cases[] = {
        {"a course added beside one kept", riverLine + unreadable, kCoursesCsv + kOaksRow,
         kOaksLine},
        {"the course of the line left out", riverLine, kCoursesCsvHeader + kOaksRow, kOaksLine},
        {"no stroke index", riverLine, kCoursesCsv, ""},
        {"none before or after", "", kCoursesCsv, ""},
    };
    for (const auto& c : cases) {
        fs::remove(data.Path() / "Course.hcp");
        if (!c.before.empty()) {
            data.Write("Course.hcp", c.before);
        }
        const std::vector<std::string> paths =
            Csvs({{"courses.csv", c.courses}, {"rounds.csv", rounds}});
        const CommandRun run = Run({"import", "--replace", paths[0], paths[1]});
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(data.Has("Course.hcp") ? data.Read("Course.hcp") : "", c.after) << c.name;
    }
}

TEST_F(ReplaceTest, ShouldRefuseWhatWouldLeaveAReferenceBroken) {
    const std::string noRiver =
        kCoursesCsvHeader +
        kCoursesCsv.substr(kCoursesCsvHeader.size(),
                           kCoursesCsv.find("RIVER") - kCoursesCsvHeader.size());
    const struct {
        const char* name;
        std::map<std::string, std::string> files;
        std::vector<std::string> refusals;
    } cases[] = {
        {"a course left out that rounds still name",
         {{"courses.csv", noRiver}},
         {"courses.csv: course RIVER is left out, but 3 rounds still name it (ANN 26-05-01, "
          "BOB 25-06-01, BOB 26-06-01); to remove it, give rounds.csv without its rounds too"}},
        {"a course left out and named by a round of rounds.csv",
         {{"courses.csv", noRiver}, {"rounds.csv", kRoundsHeader + kAnnsRound}},
         {"rounds.csv line 2: no course \"RIVER\" is listed"}},
        {"a round of a golfer left out",
         {{"golfers.csv", "golfer,round_file\nANN,ANN\n"},
          {"rounds.csv", kRoundsHeader + kAnnsRound + Round("BOB", "RIVER", "26-06-01")}},
         {"rounds.csv line 3: no golfer \"BOB\" is listed"}},
        {"a course twice",
         {{"courses.csv",
           kCoursesCsv + "river,18," + kEighteenParsCsv + ",68,120" + std::string(18, ',') + "\n"}},
         {"courses.csv line 4: course RIVER is on line 3 already"}},
        {"a golfer twice",
         {{"golfers.csv", kGolfersCsv + "Ann,ANN2\n"}},
         {"golfers.csv line 4: golfer ANN is on line 2 already"}},
        {"one round file for two golfers, one of them keeping rounds",
         {{"golfers.csv", kGolfersCsv + "CARL,ann.glf\n"}},
         {"golfers.csv line 4: round file ANN.GLF is on line 2 already; golfers who share one "
          "that holds rounds are taken with rounds.csv"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Plan(c.files).refusals, c.refusals) << c.name;
    }
    // Nothing is written, and the command says why in the adding import's words.
    const auto before = Files(data);
    const CommandRun run = Run({"import", "--replace", Csvs({{"courses.csv", noRiver}})[0]});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.substr(run.err.rfind("tallyholm:")),
              "tallyholm: import: nothing was imported: 1 row refused\n");
    EXPECT_EQ(Files(data), before);
}

TEST_F(ReplaceTest, ShouldRemoveACourseWhoseRoundsGoToo) {
    const std::string noRiver =
        kCoursesCsvHeader +
        "\"PINE, ÖSTRA\",9,4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4,72.5,131,,,,,,,,,,,,,,,,,,\n";
    const std::string rounds = kRoundsHeader + "ANN,\"PINE, ÖSTRA\",26-05-02,,9,F," +
                               "4,4,4,4,4,4,4,4,4,0,0,0,0,0,0,0,0,0," + kNoCounters + "\n";
    const std::vector<std::string> paths = Csvs({{"courses.csv", noRiver}, {"rounds.csv", rounds}});
    const CommandRun run = Run({"import", "--replace", paths[0], paths[1]});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes(kPineName, kNinePars, kRating725, 131, 9));
    EXPECT_EQ(data.Read("BOB.GLF"), "");
    EXPECT_FALSE(data.Has("BOB.GLH"));
}

// The sample database exported, edited as a spreadsheet would, put back and exported again
// gives the edited files back byte for byte.
TEST_F(ReplaceTest, ShouldGiveBackTheEditedExport) {
    SampleSize size;
    size.carriedOver = true;
    ASSERT_TRUE(WriteSampleDatabase(size));
    TempDir exported;
    ASSERT_EQ(Run({"export", "-o", exported.Path().string()}).status, 0);
    std::string courses = exported.Read("courses.csv");
    std::string golfers = exported.Read("golfers.csv");
    std::string rounds = exported.Read("rounds.csv");
    // The last golfer taken out with his rounds, a round of the first dropped and a score of
    // the next one mended, a course added at the end of the name order.
    const size_t lastGolfer = golfers.rfind('\n', golfers.size() - 2) + 1;
    const std::string gone = golfers.substr(lastGolfer, golfers.find(',', lastGolfer) - lastGolfer);
    golfers.erase(lastGolfer);
    rounds.erase(rounds.find("\n" + gone + ",") + 1);
    const size_t second = rounds.find('\n') + 1;
    const size_t third = rounds.find('\n', second) + 1;
    rounds.erase(second, third - second);
    const size_t hole1 = rounds.find(",N,", second) + 3;
    rounds.replace(hole1, rounds.find(',', hole1) - hole1, "1");
    courses += "ZZ TOP,18," + kEighteenParsCsv + ",70,125" + std::string(18, ',') + "\n";
    const std::vector<std::string> paths =
        Csvs({{"courses.csv", courses}, {"golfers.csv", golfers}, {"rounds.csv", rounds}});
    const CommandRun run = Run({"import", "--replace", paths[0], paths[1], paths[2]});
    ASSERT_EQ(run.status, 0) << run.err;
    TempDir again;
    ASSERT_EQ(Run({"export", "-o", again.Path().string()}).status, 0);
    EXPECT_EQ(again.Read("courses.csv"), courses);
    EXPECT_EQ(again.Read("golfers.csv"), golfers);
    EXPECT_EQ(again.Read("rounds.csv"), rounds);
}

}  // namespace
}  // namespace tlh
