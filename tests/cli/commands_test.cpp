// Command lines with what they write to standard output and standard error and their exit
// status, on a small database; the data directory option; export's files on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_commands.h"
#include "tests/cli/cli_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;
namespace fs = std::filesystem;

// Runs whole command lines inside the test process and compares what they return and write with
// exact text. The fixture writes the small database into a temporary directory, RunLine passes
// that directory as the data directory, and the exit status comes back with the two output texts.
// A table covers the lines that answer or refuse without leaving anything on disk, and the later
// tests look at the files export writes, at damaged data and at the choice of data directory. The
// tests share no state, since the framework builds a new fixture for every one of them.
struct CommandCase {
    const char* name;
    std::vector<std::string> args;
    // In these cases 0 is a line carried out, 2 a line that is itself wrong (unknown option, name
    // or value, or something left out), 1 a line in order whose file or directory cannot be used,
    // and -1 a line that is no command and is left to the caller.
    int status;
    // Compared as it stands: the data directory is filled into the arguments and the error text
    // but not here, so a placeholder in this field would never match.
    std::string out;
    std::string err;  // "{data}" stands for the data directory
};

// The database is written in the constructor, so a test may damage or replace its files without
// the next test noticing.
class CommandLineTest : public HeadlessTest {
protected:
    CommandLineTest() { WriteSmallGolf(data); }
};

TEST_F(CommandLineTest, ShouldAnswerEachCommandLineWithItsOutputAndStatus) {
    const CommandCase cases[] = {
        {"one file to standard output", {"export", "--only", "courses"}, 0, kCoursesCsv, ""},
        {"golfers", {"export", "--only=golfers"}, 0, kGolfersCsv, ""},
        {"rounds", {"export", "--only", "rounds"}, 0, kRoundsCsv, ""},
        {"one golfer, named in any case with blanks",
         {"export", "--golfer", "  bob ", "--only", "rounds"},
         0,
         kExportedRoundsHeader,
         ""},
        {"an unknown golfer",
         {"export", "--golfer", "Carl"},
         2,
         "",
         "tallyholm: export: no golfer \"Carl\" is listed (golfers: ANN, BOB)\n"},
        {"an unknown file kind",
         {"export", "--only", "holes"},
         2,
         "",
         "tallyholm: export: --only takes courses, golfers or rounds, not holes\n"},
        {"an unknown option",
         {"export", "--all"},
         2,
         "",
         "tallyholm: export: unknown option --all (try tallyholm --help)\n"},
        {"an option without its value",
         {"export", "--golfer"},
         2,
         "",
         "tallyholm: export: --golfer needs a value\n"},
        {"export takes no file", {"export", "x.csv"}, 2, "", "tallyholm: export: takes no x.csv\n"},
        {"an unwritable directory",
         {"export", "-o", "{data}/Course.lst/out"},
         1,
         "",
         "tallyholm: export: {data}/Course.lst/out: Not a directory\n"},
        {"import without a file",
         {"import", "--dry-run"},
         2,
         "",
         "tallyholm: import: needs a FILE.csv\n"},
        {"import of a missing file",
         {"import", "{data}/none.csv"},
         2,
         "",
         "tallyholm: import: {data}/none.csv: No such file or directory\n"},
        {"--data-dir without its directory",
         {"export", "--data-dir"},
         2,
         "",
         "tallyholm: --data-dir needs a directory\n"},
        {"a missing data directory",
         {"--data-dir", "{data}/none", "export"},
         2,
         "",
         "tallyholm: data directory {data}/none: No such file or directory\n"},
        {"the list of reports",
         {"report", "--list"},
         0,
         "Course Listing      Print All Courses\n"
         "Course Summaries    Print all Courses for Golfer (a golfer)\n"
         "Golfer Listing      Print All Golfers\n"
         "Golfer Summaries    Print all Golfers for Course (a course)\n"
         "All Rounds          Print All Rounds (a golfer and a course)\n"
         "Rounds Summary      Selected Course/Golfer Only (a golfer and a course)\n"
         "All Stats           Print Statistics for Rounds (a golfer and a course)\n"
         "Name Form           Print Page of Name Titles\n"
         "Database Summaries  Print Summaries-All Golfers (a course)\n"
         "Golfer Rankings     All golfers on all courses, ranked (a course)\n",
         ""},
        {"an unknown report",
         {"report", "Scores"},
         2,
         "",
         "tallyholm: report: no report Scores (reports: Course Listing, Course Summaries, "
         "Golfer Listing, Golfer Summaries, All Rounds, Rounds Summary, All Stats, Name Form, "
         "Database Summaries, Golfer Rankings)\n"},
        {"an unknown golfer for a report",
         {"report", "course-summaries", "--golfer", "Carl"},
         2,
         "",
         "tallyholm: report: no golfer \"Carl\" is listed (golfers: ANN, BOB)\n"},
        {"an unknown course for a report",
         {"report", "Print All Rounds", "--course", "Oaks"},
         2,
         "",
         "tallyholm: report: no course \"Oaks\" is listed (courses: PINE, ÖSTRA, RIVER)\n"},
        {"no golfer selected",
         {"report", "print all rounds", "--course", "river"},
         2,
         "",
         "tallyholm: report: All Rounds needs a golfer and none is selected: give --golfer NAME "
         "(golfers: ANN, BOB)\n"},
        {"no course selected",
         {"report", "Database Summaries"},
         2,
         "",
         "tallyholm: report: Database Summaries needs a course and none is selected: give "
         "--course NAME (courses: PINE, ÖSTRA, RIVER)\n"},
        {"a sort criterion out of range",
         {"report", "golfer rankings", "--ranked-by", "9"},
         2,
         "",
         "tallyholm: report: --ranked-by takes a criterion from 1 to 8, not 9\n"},
        {"a sort criterion for another report",
         {"report", "Golfer Listing", "--ranked-by", "1"},
         2,
         "",
         "tallyholm: report: --ranked-by goes with Golfer Rankings only\n"},
        {"a report without its name",
         {"report"},
         2,
         "",
         "tallyholm: report: needs one report NAME (tallyholm report --list)\n"},
        {"not a command: left for the program's own options", {"--help"}, -1, "", ""},
        {"a command's help",
         {"export", "--golfer", "x", "--help"},
         0,
         CommandHelpText("export"),
         ""},
        {"help on a command", {"help", "report"}, 0, CommandHelpText("report"), ""},
        {"help on no command",
         {"help", "putt"},
         2,
         "",
         "tallyholm: help: no command putt (try tallyholm help)\n"},
        {"--help after -- is an operand",
         {"import", "--", "--help"},
         2,
         "",
         "tallyholm: import: --help: No such file or directory\n"},
        {"-- before the command",
         {"--", "list", "--data-dir"},
         2,
         "",
         "tallyholm: list: takes golfers, courses or reports\n"},
        {"--data-dir as the value of another option",
         {"export", "--golfer", "--data-dir", "--only", "golfers"},
         2,
         "",
         "tallyholm: export: no golfer \"--data-dir\" is listed (golfers: ANN, BOB)\n"},
        {"--data-dir among a command's options",
         {"list", "golfers", "--data-dir", "{data}"},
         0,
         "ANN\nBOB\n",
         ""},
        {"the courses a line each", {"list", "courses"}, 0, "PINE, ÖSTRA\nRIVER\n", ""},
        {"the reports a line each",
         {"list", "reports"},
         0,
         "Course Listing\nCourse Summaries\nGolfer Listing\nGolfer Summaries\nAll Rounds\n"
         "Rounds Summary\nAll Stats\nName Form\nDatabase Summaries\nGolfer Rankings\n",
         ""},
    };
    const std::string dir = data.Path().string();
    const auto fill = [&](std::string text) {
        for (size_t at; (at = text.find("{data}")) != std::string::npos;) {
            text.replace(at, 6, dir);
        }
        return text;
    };
    for (const CommandCase& c : cases) {
        std::vector<std::string> args;
        for (const std::string& arg : c.args) {
            args.push_back(fill(arg));
        }
        const CommandRun run = RunLine(args, data);
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_EQ(run.err, fill(c.err)) << c.name;
    }
}

TEST(CommandHelp, ShouldFitEveryCommandsHelpIn80Columns) {
    for (const CommandSpec& spec : CommandTable()) {
        const std::string command(spec.name);
        const std::string text = CommandHelpText(command);
        EXPECT_TRUE(text.starts_with("Usage: tallyholm " + std::string(command))) << command;
        EXPECT_NE(text.find("\nExample: tallyholm "), std::string::npos) << command;
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            EXPECT_LE(end - start, 80U) << command << ": " << text.substr(start, end - start);
        }
    }
}

// `tallyholm help` and --help list every command the dispatcher runs, each within 80 columns.
TEST(CommandHelp, ShouldNameEveryCommandInTheOverview) {
    const std::string overview = CommandsOverview();
    for (const CommandSpec& spec : CommandTable()) {
        EXPECT_NE(overview.find("\n  tallyholm " + std::string(spec.name) + " "), std::string::npos)
            << spec.name;
    }
    for (size_t start = 0, end; (end = overview.find('\n', start)) != std::string::npos;
         start = end + 1) {
        EXPECT_LE(end - start, 80U) << overview.substr(start, end - start);
    }
    TempDir data;
    const CommandRun run = RunLine({"help"}, data);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with(overview)) << run.out;
}

// The closing words name the commands of the table that only read, helpers left out: a new
// row that only reads joins them, filled into the lines as the others are.
TEST(CommandHelp, ShouldNameTheCommandsThatOnlyReadInTheClosingWords) {
    const std::string_view fullList =
        "Exit status: 0 success, 1 a data file or I/O error, 2 a usage error. report,\n"
        "handicap, history, export and serve only read and may run while the\n"
        "screens are open; import refuses to while they run.\n";
    EXPECT_EQ(CommandsFooter(CommandTable()), fullList);
    EXPECT_TRUE(CommandsOverview().ends_with(fullList));

    const auto withRow = [](std::string_view name, bool onlyReads, bool helper) {
        std::vector<CommandSpec> table(CommandTable().begin(), CommandTable().end());
        CommandSpec row = table.front();
        row.name = name;
        row.onlyReads = onlyReads;
        row.helper = helper;
        table.push_back(row);
        return CommandsFooter(table);
    };
    EXPECT_EQ(withRow("summary", true, false),
              "Exit status: 0 success, 1 a data file or I/O error, 2 a usage error. report,\n"
              "handicap, history, export, serve and summary only read and may run while\n"
              "the screens are open; import refuses to while they run.\n");
    EXPECT_EQ(withRow("summary", false, false), fullList);
    EXPECT_EQ(withRow("summary", true, true), fullList);
}

// Every option a command's help shows with a value takes the next word as that value, even a
// word that is an option of the program's own: --data-dir there is no data directory.
TEST(CommandHelp, ShouldTakeTheWordAfterEveryValueOptionAsItsValue) {
    TempDir data;
    WriteSmallGolf(data);
    // An option's value names a file or directory to write: it is made here, not where the
    // tests run.
    TempDir scratch;
    const fs::path started = fs::current_path();
    fs::current_path(scratch.Path());
    for (const CommandSpec& spec : CommandTable()) {
        const std::string command(spec.name);
        const std::string text = CommandHelpText(command);
        for (size_t at = 0; (at = text.find("  -", at)) != std::string::npos; ++at) {
            const size_t end = text.find('\n', at);
            std::string line = text.substr(at + 2, end - at - 2);
            const size_t comma = line.find(", ");
            if (comma != std::string::npos && comma < line.find(' ')) {
                line = line.substr(comma + 2);  // "-o, --output FILE": the long name
            }
            const std::string option = line.substr(0, line.find(' '));
            const std::string rest = line.substr(option.size());
            if (rest.size() < 2 || rest[0] != ' ' || rest[1] < 'A' || rest[1] > 'Z') {
                continue;  // a flag, without a value
            }
            const CommandRun run = RunLine({command, option, "--data-dir"}, data);
            EXPECT_EQ(run.err.find("--data-dir needs a directory"), std::string::npos)
                << command << " " << option << ": " << run.err;
        }
    }
    fs::current_path(started);
}

// Of a long list, a name the lists lack is answered with the five nearest.
TEST(ClosestNames, ShouldNameTheFiveNearestOfALongList) {
    TempDir data;
    std::string golfers;
    for (const char* name : {"ANN LEE", "BOB MOSS", "CAROL KING", "DAVID LINDQVIST", "ANNA BELL",
                             "ERIN WALSH", "JOANNE DOE", "FRANK FISCHER"}) {
        golfers += GolferBytes(name, "X.GLF");
    }
    data.Write("Golfer.lst", golfers);
    data.Write("X.GLF", "");
    const CommandRun run = RunLine({"export", "--golfer", "annie"}, data);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "tallyholm: export: no golfer \"annie\" is listed (the closest: ANN LEE, ANNA BELL, "
              "JOANNE DOE, BOB MOSS, CAROL KING; tallyholm list golfers lists all 8)\n");
}

// A golfer or a course is named whole or by a beginning only one name has; a name given whole
// is that name though longer ones begin with it.
TEST(NamesOnTheCommandLine, ShouldTakeABeginningOnlyOneNameHasAndListTheNamesOfAnother) {
    TempDir data;
    std::string golfers;
    std::string files;
    for (const char* name : {"ANN LEE", "ANN LEEDS", "ANNA BELL", "ROBIN FRIEND"}) {
        const std::string file = std::string(1, name[0]) + std::to_string(golfers.size());
        golfers += GolferBytes(name, file + ".GLF");
        const bool leeds = std::string(name) == "ANN LEEDS";
        data.Write(file + ".GLF", RoundBytes(leeds ? "OAK HILL" : "RIVER", "26-05-01", name));
    }
    data.Write("Golfer.lst", golfers);
    data.Write("Course.lst", CourseBytes("RIVER", kEighteenPars, kRating680, 120, 18) +
                                 CourseBytes("RIVERSIDE", kEighteenPars, kRating680, 120, 18) +
                                 CourseBytes("OAK HILL", kEighteenPars, kRating680, 120, 18));
    const std::vector<std::string> exportRounds = {"export", "--only", "rounds", "--golfer"};
    const std::vector<std::string> summaries = {"report", "Golfer Summaries", "--course"};
    struct NameCase {
        const char* name;
        const std::vector<std::string>& command;
        const char* typed;
        int status;
        std::string shown;  // what standard output begins with after its header, or the error
    };
    const NameCase cases[] = {
        {"a beginning only one golfer has", exportRounds, "robin", 0, "ROBIN FRIEND,RIVER,"},
        {"a beginning with blanks, in any case", exportRounds, " AnnA ", 0, "ANNA BELL,RIVER,"},
        {"a whole name before a longer one it begins", exportRounds, "ann lee", 0, "ANN LEE,"},
        {"the longer name by more of it", exportRounds, "ann leed", 0, "ANN LEEDS,OAK HILL,"},
        {"a beginning of three golfers", exportRounds, "ann", 2,
         "tallyholm: export: golfer \"ann\" could be ANN LEE, ANN LEEDS or ANNA BELL: give more "
         "of the name\n"},
        {"no name begins so", exportRounds, "bo", 2,
         "tallyholm: export: no golfer \"bo\" is listed (golfers: ANN LEE, ANN LEEDS, ANNA BELL, "
         "ROBIN FRIEND)\n"},
        {"a course by a beginning only it has", summaries, "o", 0, "OAK HILL"},
        {"a course given whole", summaries, "river", 0, "RIVER "},
        {"a beginning of two courses", summaries, "riv", 2,
         "tallyholm: report: course \"riv\" could be RIVER or RIVERSIDE: give more of the name\n"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> line = c.command;
        line.emplace_back(c.typed);
        const CommandRun run = RunLine(line, data);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status != 0) {
            EXPECT_EQ(run.err, c.shown);
        } else if (c.command == exportRounds) {
            EXPECT_EQ(run.out.substr(kExportedRoundsHeader.size(), c.shown.size()), c.shown)
                << run.out;
            EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
        } else {
            EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
        }
    }
}

TEST_F(CommandLineTest, ShouldWriteTheThreeFilesIntoTheOutputDirectoryAndChangeNoDataFile) {
    const std::string before = data.Read("Course.lst") + data.Read("ANN.GLF");
    const std::string out = data.File("export");
    const CommandRun run = RunLine({"export", "-o", out}, data);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Exported 2 courses, 2 golfers and 1 round to " + out + "\n");
    // --only with -o replaces that one file there.
    EXPECT_EQ(RunLine({"export", "--golfer", "bob", "--only", "rounds", "-o", out}, data).status,
              0);
    EXPECT_EQ(data.Read("export/courses.csv"), kCoursesCsv);
    EXPECT_EQ(data.Read("export/golfers.csv"), kGolfersCsv);
    EXPECT_EQ(data.Read("export/rounds.csv"), kExportedRoundsHeader);
    EXPECT_EQ(data.Read("Course.lst") + data.Read("ANN.GLF"), before);
    EXPECT_FALSE(data.Has("Select.dft"));
}

TEST_F(CommandLineTest, ShouldEndWithADataErrorOnADamagedFileAndWriteNothing) {
    // One byte more makes the length of the course list no whole number of records.
    data.Write("Course.lst", data.Read("Course.lst") + "x");
    const CommandRun run = RunLine({"export", "-o", data.File("out")}, data);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tallyholm: export: Course.lst: the file ends in part of a record\n");
    // The output directory did not exist before the run and must not be left behind, not even
    // empty, when the data cannot be read.
    EXPECT_FALSE(data.Has("out"));
    data.Write("Golfer.lst", GolferBytes("ANN", "../X.GLF"));
    // The course list still has its extra byte and would be refused again, so it is emptied; an
    // empty list is accepted, and the golfer's file name is then what stops the export.
    data.Write("Course.lst", "");
    EXPECT_EQ(RunLine({"export"}, data).err,
              "tallyholm: export: Golfer.lst: golfer ANN has the round file \"../X.GLF\", which "
              "is no round-file name\n");
}

TEST_F(CommandLineTest, ShouldTakeTheDataDirectoryFromTheOptionBeforeTheSetting) {
    TempDir other;
    PlatformConfig config;
    // The setting points to an empty directory, so the golfers expected below can only come from
    // the one named by the option.
    config.dataDirectory = other.Path().string();  // as TALLYHOLM_DATA would set it
    CommandOutput output;
    std::vector<std::string> args = {"--data-dir", data.Path().string(), "export", "--only",
                                     "golfers"};
    // Called directly and not through RunLine, because the changes made to the arguments and the
    // config are part of what is tested.
    EXPECT_EQ(RunCommandLine(args, config, output), 0);
    EXPECT_EQ(output.out, kGolfersCsv);
    EXPECT_EQ(config.dataDirectory, data.Path().string());

    // The form with an equals sign, and no command after it. The option is still carried out and
    // taken off the list, and -1 tells the caller to go on with the directory now in the config.
    std::vector<std::string> screens = {"--data-dir=" + other.Path().string()};
    EXPECT_EQ(RunCommandLine(screens, config, output), -1);
    EXPECT_TRUE(screens.empty());
    // The first call left the other directory in the config, so this value must come from the
    // second call.
    EXPECT_EQ(config.dataDirectory, other.Path().string());
}

}  // namespace
}  // namespace tlh
