// The handicap command on the small database, ANN with four eighteens on RIVER (par 72, rated
// 68.0 at slope 120): the index and the record, the Course Handicap on a named course, what a
// stroke index in Course.hcp changes, and the errors.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "data/history.h"
#include "data/records.h"
#include "platform/cp437.h"
#include "stats/whs.h"
#include "tests/cli/cli_fixture.h"
#include "tests/stats/long_record.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// Strokes 5, 6, 7 a hole in turn from the first score given: 108, 90 and 72 are 37.7, 20.7
// and 3.8 (113 / 120 x (score - 68.0)), so three give 3.8 - 2.0 = 1.8. The fourth, 90 again,
// is capped at net double bogey: without a stroke index each hole keeps par + 2 at Course
// Handicap +2 (1.8 x 120 / 113 - 4.0 = -2.09), and the four give 3.8 - 1.0 = 2.8.
class HandicapCommandTest : public HeadlessTest {
protected:
    HandicapCommandTest() {
        WriteSmallGolf(data);
        data.Write("ANN.GLF", RoundBytes("RIVER", "26-05-01", "ANN", 5) +
                                  RoundBytes("RIVER", "26-05-08", "ANN", 4) +
                                  RoundBytes("RIVER", "26-05-15", "ANN", 3) +
                                  RoundBytes("RIVER", "26-05-22", "ANN", 4));
    }
};

const std::string kRecord =
    "26-05-01  RIVER                   108   37.7\n"
    "26-05-08  RIVER                    90   20.7\n"
    "26-05-15  RIVER                    72 *  3.8\n";

TEST_F(HandicapCommandTest, ShouldPrintTheIndexTheCourseHandicapAndTheRecord) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {"a golfer",
         {"handicap", "--golfer", "ann"},
         0,
         "Handicap Index: 2.8~\n" + kRecord + "26-05-22  RIVER                    90   20.7  ~\n",
         ""},
        {"a course",
         {"handicap", "--golfer", "ann", "--course", "river"},
         0,
         "Handicap Index: 2.8~\nCourse Handicap: +1 (RIVER)\n" + kRecord +
             "26-05-22  RIVER                    90   20.7  ~\n",
         ""},
        // Rated 72.5 for its nine twice: half of 2.8 is 1.4, x 131 / 113 + 0.25 = 1.87.
        {"a nine-hole course",
         {"handicap", "--golfer", "ann", "--course", "pine, ÖSTRA"},
         0,
         "Handicap Index: 2.8~\nCourse Handicap: 2 (PINE, ÖSTRA)\n" + kRecord +
             "26-05-22  RIVER                    90   20.7  ~\n",
         ""},
        {"a golfer without rounds",
         {"handicap", "--golfer", "BOB"},
         0,
         "Handicap Index: NH (0 of 54 holes)\n",
         ""},
        {"no golfer selected",
         {"handicap"},
         2,
         "",
         "tallyholm: handicap: needs a golfer and none is selected: give --golfer NAME "
         "(golfers: ANN, BOB)\n"},
        {"an unknown course",
         {"handicap", "--golfer", "ann", "--course", "oak"},
         2,
         "",
         "tallyholm: handicap: no course \"oak\" is listed (courses: PINE, ÖSTRA, RIVER)\n"},
        {"a word too many", {"handicap", "ann"}, 2, "", "tallyholm: handicap: takes no ann\n"},
    };
    for (const auto& c : cases) {
        const CommandRun run = RunLine(c.args, data);
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
    }
}

// With the stroke index of RIVER (hole number), the fourth round's 17th hole, 6 on a par 4 at
// stroke index 17, gives a stroke back and counts par + 1: 89 is 19.8, and nothing is
// approximate any more.
TEST_F(HandicapCommandTest, ShouldCapWithTheStrokeIndexOfCourseHcp) {
    std::string line = "\"RIVER\"";
    for (int h = 1; h <= 18; ++h) {
        line += ",\"" + std::to_string(h) + "\"";
    }
    data.Write("Course.hcp", line + "\r\n");
    const CommandRun run = RunLine({"handicap", "--golfer", "ann"}, data);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "Handicap Index: 2.8\n" + kRecord + "26-05-22  RIVER                    89   19.8\n");
}

// A date window of default.dft round the third round alone changes nothing: the index and its
// record are of every round of the golfer.
TEST_F(HandicapCommandTest, ShouldCountEveryRoundWhateverTheDateWindow) {
    data.Write("default.dft",
               "\"Fairways\",\"Proximity\",\"Putts\",\"Trouble\",\"BadChips\",\"Penalties\","
               "\"Y\",\"Y\",\"0\",\"Y\",\"Y\",\"B\",\"26-05-10\",\"26-05-20\",\"\"\r\n");
    const CommandRun run = RunLine({"handicap", "--golfer", "ann"}, data);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Handicap Index: 2.8~\n" + kRecord +
                           "26-05-22  RIVER                    90   20.7  ~\n");
}

// A Course.hcp that cannot be read, here RIVER's stroke index followed by more than is read,
// is told of and left out: the index is the approximate one, as without the file.
TEST_F(HandicapCommandTest, ShouldGoOnApproximateWhenCourseHcpCannotBeRead) {
    std::string line = "\"RIVER\"";
    for (int h = 1; h <= 18; ++h) {
        line += ",\"" + std::to_string(h) + "\"";
    }
    data.Write("Course.hcp", line + "\r\n" + std::string(64 * 1024, 'x'));
    const CommandRun run = RunLine({"handicap", "--golfer", "ann"}, data);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Handicap Index: 2.8~\n" + kRecord +
                           "26-05-22  RIVER                    90   20.7  ~\n");
    EXPECT_EQ(run.err,
              "tallyholm: handicap: warning: Course.hcp: longer than the 64 KiB the program "
              "reads; going on without stroke indexes\n");
}

// ANN's 250 rounds on RIVER and PINE, ÖSTRA, the oldest 151 in her history file and the
// newest 99 in her round file: the index and its record count them all, the same as after an
// export and an import of them into an empty directory, which splits them the same way.
TEST_F(HandicapCommandTest, ShouldCountTheHistoryFileAsAnImportOfTheSameRoundsDoes) {
    const std::vector<RoundRecord> all = LongRecord(250, {"RIVER", kPineName});
    data.Write("ANN.GLH", HistoryBytes(std::vector<RoundRecord>(all.begin(), all.begin() + 151)));
    data.Write("ANN.GLF", HistoryBytes(std::vector<RoundRecord>(all.begin() + 151, all.end())));
    const CommandRun split = RunLine({"handicap", "--golfer", "ann"}, data);
    ASSERT_EQ(split.status, 0) << split.err;
    // The same 250 counted as one list, on the courses of Course.lst.
    CourseTableType courses{};
    const std::string list = data.Read("Course.lst");
    for (size_t at = 0, slot = 1; at < list.size(); at += kCourseRecordSize, ++slot) {
        courses[slot] = DecodeCourseRecord(std::string_view(list).substr(at));
    }
    std::string expected;
    for (const std::string& line :
         HandicapIndexLines(ComputeHandicapIndex(all, courses, {}), all, nullptr)) {
        expected += Cp437ToUtf8(line) + "\n";
    }
    EXPECT_EQ(split.out, expected);
    EXPECT_FALSE(split.out.starts_with("Handicap Index: NH")) << split.out;
    TempDir csv;
    const CommandRun exported = RunLine({"export", "-o", csv.Path().string()}, data);
    ASSERT_EQ(exported.status, 0) << exported.err;
    TempDir empty;
    const CommandRun imported = RunLine(
        {"import", csv.File("courses.csv"), csv.File("golfers.csv"), csv.File("rounds.csv")},
        empty);
    ASSERT_EQ(imported.status, 0) << imported.err;
    ASSERT_EQ(empty.Read("ANN.GLH").size(), 151 * kRoundRecordSize);
    const CommandRun again = RunLine({"handicap", "--golfer", "ann"}, empty);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, split.out);
}

}  // namespace
}  // namespace tlh
