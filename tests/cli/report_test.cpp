// Every report from the command line is what the Print menu printed for the same database,
// and the rankings are what the rankings screen printed; the report command's selection and
// its notices.
#include <gtest/gtest.h>

#include <functional>

#include "data/files.h"
#include "platform/keycodes.h"
#include "reports/print.h"
#include "shell/startup.h"
#include "stats/state.h"
#include "statscreens/rankings.h"
#include "tests/cli/cli_fixture.h"
#include "tools/sample.h"

namespace tlh {
namespace {

using namespace tlh::testing;

constexpr uint8_t kEndScan = Scan::End;
constexpr uint8_t kUpScan = Scan::Up;

class ReportCommandTest : public HeadlessTest {
protected:
    ReportCommandTest() { EXPECT_TRUE(WriteSampleDatabase(kSmallSample)); }

    // What the printer received while `print` ran, after the start-up load, with the keys.
    std::string PrintedOnScreen(const std::function<void(HeadlessConsole&)>& keys,
                                void (*print)()) {
        ResetProgramState();
        LoadStartupData();
        keys(console);
        print();
        const std::string printed = data.Read("printer.txt");
        std::filesystem::remove(data.Path() / "printer.txt");
        return printed;
    }

    CommandRun Report(const std::vector<std::string>& args) {
        std::vector<std::string> line;
        line.reserve(args.size() + 1);
        line.emplace_back("report");
        for (const std::string& arg : args) {
            line.push_back(arg);
        }
        CommandOutput output;
        const int status = RunCommand(line, output);
        return {status, output.out, output.err};
    }
};

struct MenuCase {
    const char* report;
    std::function<void(HeadlessConsole&)> keys;  // the item, then Quit Print Menu
};

TEST_F(ReportCommandTest, ShouldPrintEachReportAsThePrintMenuPrintedIt) {
    const MenuCase cases[] = {
        {"Course Listing", [](HeadlessConsole& c) { c.Type("cq"); }},
        {"course summaries", [](HeadlessConsole& c) { c.Ctrl('c').Type("q"); }},
        {"Golfer Listing", [](HeadlessConsole& c) { c.Type("gq"); }},
        {"Golfer Summaries", [](HeadlessConsole& c) { c.Ctrl('g').Type("q"); }},
        {"Print All Rounds", [](HeadlessConsole& c) { c.Type("pq"); }},
        {"rounds-summary", [](HeadlessConsole& c) { c.Ctrl('p').Type("q"); }},
        {"All Stats",
         [](HeadlessConsole& c) {
             c.Extended(kEndScan).Extended(kUpScan).Extended(kUpScan).Extended(kUpScan);
             c.Enter().Type("q");
         }},
        {"Name Stats Print", [](HeadlessConsole& c) { c.Type("nq"); }},
        {"Database Summaries", [](HeadlessConsole& c) { c.Type("dq"); }},
    };
    for (const MenuCase& c : cases) {
        const std::string printed = PrintedOnScreen(c.keys, PrintMenu);
        ASSERT_FALSE(printed.empty()) << c.report;
        const CommandRun run = Report({c.report});
        EXPECT_EQ(run.status, 0) << c.report << ": " << run.err;
        EXPECT_EQ(run.out, printed) << c.report;
    }
}

// The rankings screen reads Esc without waiting while its rows come, so each answer waits
// until they are all shown.
HeadlessConsole& Answer(HeadlessConsole& console, const char* keys) {
    return console.Pause(1000).Type("x").Type(keys);
}

TEST_F(ReportCommandTest, ShouldRankAsTheRankingsScreenPrintsAfterOneSort) {
    const std::string unsorted = PrintedOnScreen(
        [](HeadlessConsole& c) { Answer(c, "p").Pause(1000).Esc(); }, ShowGolferRankings);
    ASSERT_FALSE(unsorted.empty());
    EXPECT_EQ(Report({"Golfer Rankings"}).out, unsorted);
    const std::string byHandicap =
        PrintedOnScreen([](HeadlessConsole& c) { Answer(Answer(c, "7"), "p").Pause(1000).Esc(); },
                        ShowGolferRankings);
    EXPECT_NE(byHandicap, unsorted);
    EXPECT_EQ(Report({"golfer rankings", "--ranked-by", "7"}).out, byHandicap);
}

// On the small database of the other command-line tests, where BOB has no rounds.
class ReportLineTest : public HeadlessTest {
protected:
    ReportLineTest() { WriteSmallGolf(data); }
};

TEST_F(ReportLineTest, ShouldEndWithTheNoticeThePrintMenuWouldShowOrTheFileThatFailed) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"report", "Rounds Summary", "--golfer", "bob", "--course", "river"},
         "tallyholm: report: No Rounds Entered\n"},
        {{"report", "All Stats", "--golfer", "ann", "--course", "PINE, ÖSTRA"},
         "tallyholm: report: No Statistics Available\n"},
        {{"report", "Course Summaries", "--golfer", "bob"},
         "tallyholm: report: nothing to print: the golfer has no round in the date window\n"},
        {{"report", "Name Form", "-o", data.File("Course.lst") + "/form.txt"},
         "tallyholm: report: " + data.File("Course.lst") + "/form.txt: Not a directory\n"},
    };
    for (const auto& [args, err] : cases) {
        const CommandRun run = RunLine(args, data);
        EXPECT_EQ(run.status, 1) << args[1];
        EXPECT_EQ(run.out, "") << args[1];
        EXPECT_EQ(run.err, err) << args[1];
    }
    // A round file the list names but the disk lacks would be made by the load: not here.
    std::filesystem::remove(data.Path() / "BOB.GLF");
    EXPECT_EQ(RunLine({"report", "All Rounds", "--golfer", "bob", "--course", "river"}, data).err,
              "tallyholm: report: BOB.GLF: left as it is: this command only reads the data "
              "files\n");
    EXPECT_FALSE(data.Has("BOB.GLF"));
}

// What the data store tells the user on the way reaches the command as its text, not off a
// screen: a round file with an empty record in the middle is told of when it is read again.
TEST_F(ReportLineTest, ShouldEndWithTheNoticeTheDataStoreHasForTheUser) {
    data.Write("ANN.GLF", RoundBytes("RIVER", "26-05-01", "ANN") + RoundBytes("", "", "") +
                              RoundBytes("RIVER", "26-05-02", "ANN"));
    const CommandRun run =
        RunLine({"report", "All Rounds", "--golfer", "ann", "--course", "river"}, data);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tallyholm: report: Empty Records Skipped In ANN.GLF - Press Any Key:\n");
    EXPECT_EQ(run.out, "");
}

TEST_F(ReportLineTest, ShouldWriteTheReportToTheFileOutputNames) {
    const CommandRun run = RunLine({"report", "golfer listing", "-o", data.File("g.txt")}, data);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(data.Read("g.txt").find("ANN                           ANN     .GLF"),
              std::string::npos);
    EXPECT_TRUE(data.Read("g.txt").ends_with("\f"));
}

}  // namespace
}  // namespace tlh
