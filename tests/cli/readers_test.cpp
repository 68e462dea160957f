// The commands that only read see a change of several data files whole: one in progress is
// waited for and then read as it ended; one a kill cut short is finished first, or refused
// while another copy holds the directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/claim.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "tests/cli/cli_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;

TEST(ReadersDuringAChange, ShouldWaitForAChangeInProgressAndReadItsEnd) {
    TempDir data;
    WriteSmallGolf(data);
    data.Write(".tallyholm.lock", "");
    const int writer = ::open(data.File(".tallyholm.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    // The change: a golfer and the golfer's round file, which the list names first.
    std::thread change([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        data.Write("Golfer.lst", GolferBytes("ANN", "ANN     .GLF") +
                                     GolferBytes("BOB", "BOB     .GLF") +
                                     GolferBytes("CAL", "CAL     .GLF"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        data.Write("CAL.GLF", "");
        ::close(writer);
    });
    const CommandRun run = RunLine({"export", "--only", "golfers"}, data);
    change.join();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kGolfersCsv + "CAL,CAL.GLF\n");
}

// A change a kill cut short while another copy holds the directory (the screens, whose next
// save finishes it) is not read half made, nor finished beside that copy.
TEST(ReadersDuringAChange, ShouldRefuseToReadHalfOfAChangeAKillCutShortWhileTheDirectoryIsHeld) {
    TempDir data;
    WriteSmallGolf(data);
    data.Write(".tallyholm.change", "tallyholm change\nremove BOB.GLF\nend\n");
    const int claim = ::open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(claim, LOCK_EX | LOCK_NB), 0);
    for (const char* command : {"report", "export", "handicap"}) {
        std::vector<std::string> args = {command};
        if (std::string(command) == "report") {
            args.emplace_back("All Stats");
        }
        const CommandRun run = RunLine(args, data);
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_EQ(run.err, "tallyholm: " + std::string(command) +
                               ": a change of the data files was cut short, and another copy of "
                               "Tallyholm holds the directory, which finishes it; try again when "
                               "that copy has saved or ended\n")
            << command;
        EXPECT_EQ(run.out, "") << command;
    }
    ::close(claim);
    EXPECT_TRUE(data.Has("BOB.GLF"));
    EXPECT_EQ(RunLine({"export", "--only", "golfers"}, data).out,
              "golfer,round_file\nANN,ANN.GLF\n"
              "BOB,BOB.GLF\n");
    EXPECT_FALSE(data.Has("BOB.GLF"));
}

// Something that is no file where the journal goes is named on every command's one line, with
// what to do about it, and the import writes nothing.
TEST(ReadersDuringAChange, ShouldSayWhatStandsWhereTheJournalGoesWhenItIsNoFile) {
    TempDir data;
    WriteSmallGolf(data);
    std::filesystem::create_directory(data.Path() / ".tallyholm.change");
    TempDir csv;
    csv.Write("golfers.csv", "golfer,round_file\nCAL,CAL.GLF\n");
    const std::vector<std::vector<std::string>> lines = {
        {"report", "All Stats"}, {"export"}, {"handicap"}, {"import", csv.File("golfers.csv")}};
    for (const std::vector<std::string>& line : lines) {
        const CommandRun run = RunLine(line, data);
        EXPECT_EQ(run.status, 1) << line[0];
        EXPECT_EQ(run.err, "tallyholm: " + line[0] +
                               ": .tallyholm.change is a directory, not a change Tallyholm made: "
                               "move it away\n")
            << line[0];
    }
    EXPECT_FALSE(data.Has("CAL.GLF"));
}

// An export into the data directory beside a change that another command is making there: the
// change holds the directory's claim, has written its new files under temporary names and is
// about to put its journal in place, or has put it in place under the change lock. Whether the
// export runs in the data directory or names it, it takes none of the change's files, and the
// change ends whole.
TEST(ReadersDuringAChange, ShouldLeaveAChangeInProgressWholeWhenExportingIntoTheDataDirectory) {
    struct Case {
        const char* what;
        bool journalUnderLock;  // else the temporary files only, the journal still to come
        bool named;             // -o names the data directory; else the export runs in it
        int status;
    };
    const Case cases[] = {
        {"temporary files, export run there", false, false, 0},
        {"temporary files, export -o there", false, true, 0},
        {"journal under the lock, export run there", true, false, 1},
        {"journal under the lock, export -o there", true, true, 1},
    };
    const std::string newGolfers = GolferBytes("ANN", "ANN     .GLF") +
                                   GolferBytes("BOB", "BOB     .GLF") +
                                   GolferBytes("CAL", "CAL     .GLF");
    const std::string journal =
        "tallyholm change\nrename .tallyholm-Chg001 Golfer.lst\nrename .tallyholm-Chg002 "
        "CAL.GLF\nend\n";
    const std::filesystem::path started = std::filesystem::current_path();
    for (const Case& c : cases) {
        TempDir data;
        WriteSmallGolf(data);
        data.Write(".tallyholm.lock", "");
        const int claim = ::open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::flock(claim, LOCK_EX | LOCK_NB), 0) << c.what;
        const int lock = ::open(data.File(".tallyholm.lock").c_str(), O_RDWR | O_CLOEXEC);
        data.Write(".tallyholm-Chg001", newGolfers);
        data.Write(".tallyholm-Chg002", RoundBytes("RIVER", "26-06-01", "CAL"));
        if (c.journalUnderLock) {
            ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0) << c.what;
            data.Write(".tallyholm.change", journal);
        }

        PlatformConfig config;
        config.dataDirectory = data.Path().string();
        config.changeWaitMilliseconds = 100;
        std::vector<std::string> args = {"export"};
        if (c.named) {
            args.insert(args.end(), {"-o", data.Path().string()});
        } else {
            std::filesystem::current_path(data.Path());
        }
        CommandOutput output;
        const int status = RunCommandLine(args, config, output);
        std::filesystem::current_path(started);
        EXPECT_EQ(status, c.status) << c.what << ": " << output.err;
        EXPECT_EQ(data.Has("courses.csv"), c.status == 0) << c.what;
        EXPECT_EQ(data.Read(".tallyholm-Chg001"), newGolfers) << c.what;
        EXPECT_TRUE(data.Has(".tallyholm-Chg002")) << c.what;
        EXPECT_EQ(data.Has(".tallyholm.change"), c.journalUnderLock) << c.what;
        EXPECT_FALSE(data.Has(".tallyholm.export")) << c.what;

        // The change puts its journal in place and is cut short; the next claim finishes it.
        data.Write(".tallyholm.change", journal);
        ::close(lock);
        ::close(claim);
        HeadlessConsole console;
        Machine next(console, config);
        MachineScope scope(next);
        ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens)) << c.what;
        EXPECT_EQ(data.Read("Golfer.lst"), newGolfers) << c.what;
        EXPECT_TRUE(data.Has("CAL.GLF")) << c.what;
        EXPECT_FALSE(data.Has(".tallyholm.change")) << c.what;
    }
}

}  // namespace
}  // namespace tlh
