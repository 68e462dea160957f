// What the command line takes from outside and says back: names with control bytes, malformed
// UTF-8 and the non-breaking blank through import, export and the messages; files of junk read
// only as far as the refusals go; the lists' limits stopping the reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/cli/cli_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;

class ImportReadingTest : public HeadlessTest {
protected:
    ImportReadingTest() { WriteSmallGolf(data); }

    CommandRun Import(const std::string& name, const std::string& text) {
        data.Write(name, text);
        return RunLine({"import", data.File(name)}, data);
    }
};

// Every message line is one line of printable text: no byte below a blank but the line ends,
// no DEL, no C1 control, no bidirectional override or isolate, no line or paragraph separator.
void ExpectPrintableLines(const std::string& err, const char* name) {
    const auto at = [&err](size_t i) {
        return i < err.size() ? static_cast<uint8_t>(err[i]) : uint8_t{0};
    };
    for (size_t i = 0; i < err.size(); ++i) {
        const uint8_t byte = at(i);
        EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F)) << name << ": byte " << i;
        EXPECT_FALSE(byte == 0xC2 && at(i + 1) >= 0x80 && at(i + 1) <= 0x9F)
            << name << ": C1 control at " << i;
        EXPECT_FALSE(byte == 0xE2 &&
                     ((at(i + 1) == 0x80 && at(i + 2) >= 0xA8 && at(i + 2) <= 0xAE) ||
                      (at(i + 1) == 0x81 && at(i + 2) >= 0xA6 && at(i + 2) <= 0xA9)))
            << name << ": a character that steers the layout at " << i;
    }
}

struct NameCase {
    const char* name;
    std::string field;    // the golfer field as the file holds it
    std::string refusal;  // after "golfers.csv line 2: "
};

TEST_F(ImportReadingTest, ShouldRefuseEveryBadNameInOneLineWithItsBytesEscaped) {
    const std::string store = ": a character the program cannot store";
    const NameCase cases[] = {
        {"a terminal title and clear", "\x1b]0;owned\x07\x1b[2J",
         "golfer name \"\\x1b]0;owned\\x07\\x1b[2J\"" + store},
        {"line ends in a quoted field", "\"A\nB\rC\"", "golfer name \"A\\nB\\rC\"" + store},
        {"a NUL and a tab", std::string("A\0B\tC", 5), "golfer name \"A\\x00B\\tC\"" + store},
        {"DEL and a C1 control", "A\x7f\xc2\x85", "golfer name \"A\\x7f\\xc2\\x85\"" + store},
        {"a backslash before an escape's letters", "A\\x1b\x1b",
         "golfer name \"A\\\\x1b\\x1b\"" + store},
        {"an overlong slash", "A\xc0\xaf", "golfer \"A\\xc0\\xaf\": not valid UTF-8"},
        {"an overlong three-byte form", "A\xe0\x80\xaf",
         "golfer \"A\\xe0\\x80\\xaf\": not valid UTF-8"},
        {"a surrogate", "A\xed\xa0\x80", "golfer \"A\\xed\\xa0\\x80\": not valid UTF-8"},
        {"past U+10FFFF", "A\xf4\x90\x80\x80", "golfer \"A\\xf4\\x90\\x80\\x80\": not valid UTF-8"},
        {"a sequence cut short", "A\xe2\x82", "golfer \"A\\xe2\\x82\": not valid UTF-8"},
        {"a right-to-left override and a line separator", "A\u202EB\u2028C",
         "golfer name \"A\\xe2\\x80\\xaeB\\xe2\\x80\\xa8C\"" + store},
    };
    for (const NameCase& c : cases) {
        const CommandRun run = Import("g.csv", "golfer,round_file\n" + c.field + ",CARL\n");
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, "tallyholm: import: " + data.File("g.csv") + " line 2: " + c.refusal +
                               "\ntallyholm: import: nothing was imported: 1 row refused\n")
            << c.name;
        ExpectPrintableLines(run.err, c.name);
    }
}

// The arguments a message names: a file to import, a golfer to look for, the data directory.
TEST_F(ImportReadingTest, ShouldEscapeTheArgumentsAMessageNames) {
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"import", data.File("x\x1b[2J\n.csv")},
         "tallyholm: import: " + data.File("x\\x1b[2J\\n.csv") + ": No such file or directory\n"},
        {{"export", "--golfer", "\x1b[2J"},
         "tallyholm: export: no golfer \"\\x1b[2J\" is listed (golfers: ANN, BOB)\n"},
        {{"report", "Course Summaries", "--golfer", "A\rB"},
         "tallyholm: report: no golfer \"A\\rB\" is listed (golfers: ANN, BOB)\n"},
        {{"handicap", "--golfer", "\u202EANN\u2028"},
         "tallyholm: handicap: no golfer \"\\xe2\\x80\\xaeANN\\xe2\\x80\\xa8\" is listed "
         "(golfers: ANN, BOB)\n"},
        {{"--data-dir", data.File("no\x1b"), "export"},
         "tallyholm: data directory " + data.File("no\\x1b") + ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        EXPECT_EQ(RunLine(args, data).err, c.err) << c.err;
    }
}

// A name with the non-breaking blank keeps it: byte 255 in the list, U+00A0 in the export, and
// the export imported again gives the same list.
TEST_F(ImportReadingTest, ShouldKeepTheNonBreakingBlankThroughImportAndExport) {
    const CommandRun run = Import("g.csv",
                                  "golfer,round_file\nCARL\xc2\xa0"
                                  "DE LA,CARL\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(data.Read("Golfer.lst")
                  .find("CARL\xff"
                        "DE LA"),
              std::string::npos);
    const CommandRun exported = RunLine({"export", "--only", "golfers"}, data);
    EXPECT_EQ(exported.out,
              "golfer,round_file\nANN,ANN.GLF\nBOB,BOB.GLF\nCARL\xc2\xa0"
              "DE LA,CARL.GLF\n");
    TempDir empty;
    empty.Write("g.csv", exported.out);
    ASSERT_EQ(RunLine({"import", empty.File("g.csv")}, empty).status, 0);
    EXPECT_EQ(empty.Read("Golfer.lst"), data.Read("Golfer.lst"));
}

TEST_F(ImportReadingTest, ShouldStopAfterTwentyRefusalsOfAFileOfEmptyRows) {
    std::string junk = "golfer,round_file\n";
    while (junk.size() < (1U << 20)) {
        junk += ",\n";
    }
    data.Write("r.csv", kRoundsCsv);
    data.Write("g.csv", junk);
    const CommandRun run = RunLine({"import", data.File("r.csv"), data.File("g.csv")}, data);
    EXPECT_EQ(run.status, 1);
    std::string expected;
    for (int line = 2; line <= 21; ++line) {
        expected += "tallyholm: import: " + data.File("g.csv") + " line " + std::to_string(line) +
                    ": golfer name \"\": no name\n";
    }
    expected +=
        "tallyholm: import: " + data.File("g.csv") +
        ": stopped reading at line 22 after 20 refused rows; not read: " + data.File("r.csv") +
        "\n";
    expected += "tallyholm: import: nothing was imported: 20 rows refused\n";
    EXPECT_EQ(run.err, expected);
}

TEST_F(ImportReadingTest, ShouldRefuseAFileOfRandomBytesInAFewLines) {
    std::mt19937 random(1);
    for (int file = 0; file < 8; ++file) {
        std::string junk(1U << 20, '\0');
        std::generate(junk.begin(), junk.end(), [&] { return static_cast<char>(random()); });
        const CommandRun run = Import("j.csv", junk);
        EXPECT_EQ(run.status, 1) << file;
        EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\n'), 22) << file;
        ExpectPrintableLines(run.err, "random bytes");
    }
}

// A row longer than any an export writes is refused, and the rows after it are read on.
TEST_F(ImportReadingTest, ShouldRefuseARowLongerThanAnyExportWithoutLosingTheNext) {
    const CommandRun run =
        Import("g.csv", "golfer,round_file\n\"" + std::string(10000, 'A') + "\n\",X\nann,ANN\n");
    EXPECT_EQ(run.err, "tallyholm: import: " + data.File("g.csv") +
                           " line 2: longer than any row of an export (more than 4096 bytes)\n"
                           "tallyholm: import: " +
                           data.File("g.csv") +
                           " line 4: golfer ANN is listed already\n"
                           "tallyholm: import: nothing was imported: 2 rows refused\n");
}

// Past a list's limit no later row of the file could be taken: the reading stops there, and the
// files after it are not read.
TEST_F(ImportReadingTest, ShouldStopReadingAtTheFirstRowPastAListsLimit) {
    const std::string pars = "4,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5";
    std::string courses = kCoursesCsvHeader.substr(0, kCoursesCsvHeader.find(",si1")) + "\n";
    for (int i = 0; i < 70; ++i) {
        courses += "C" + std::to_string(100 + i) + ",18," + pars + ",70,120\n";
    }
    std::string golfers = "golfer,round_file\n";
    for (int i = 0; i < 100; ++i) {
        golfers += "G" + std::to_string(100 + i) + ",G" + std::to_string(100 + i) + "\n";
    }
    data.Write("c.csv", courses);
    data.Write("g.csv", golfers);
    data.Write("r.csv", kRoundsHeader);
    const std::string start = "tallyholm: import: ";
    EXPECT_EQ(
        RunLine({"import", data.File("r.csv"), data.File("g.csv"), data.File("c.csv")}, data).err,
        start + data.File("c.csv") +
            " line 64: the course list would pass its limit of 64 courses\n" + start +
            data.File("c.csv") +
            ": stopped reading at line 65 past the course list's limit of 64 courses; not "
            "read: " +
            data.File("r.csv") + ", " + data.File("g.csv") + "\n" + start +
            "nothing was imported: 1 row refused\n");
    EXPECT_EQ(RunLine({"import", data.File("g.csv")}, data).err,
              start + data.File("g.csv") +
                  " line 96: the golfer list would pass its limit of 96 golfers\n" + start +
                  data.File("g.csv") +
                  ": stopped reading at line 97 past the golfer list's limit of 96 golfers\n" +
                  start + "nothing was imported: 1 row refused\n");
}

}  // namespace
}  // namespace tlh
