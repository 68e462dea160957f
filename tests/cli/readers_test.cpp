// The commands that only read see a change of several data files whole: one in progress is
// waited for and then read as it ended; one a kill cut short is refused until a start
// finishes it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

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

TEST(ReadersDuringAChange, ShouldRefuseToReadHalfOfAChangeAKillCutShort) {
    TempDir data;
    WriteSmallGolf(data);
    data.Write(".tallyholm.change", "tallyholm change\nremove BOB.GLF\nend\n");
    for (const char* command : {"report", "export", "handicap"}) {
        std::vector<std::string> args = {command};
        if (std::string(command) == "report") {
            args.emplace_back("All Stats");
        }
        const CommandRun run = RunLine(args, data);
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_EQ(run.err, "tallyholm: " + std::string(command) +
                               ": a change of the data files was cut short; start Tallyholm on "
                               "the directory, which finishes it, and try again\n")
            << command;
        EXPECT_EQ(run.out, "") << command;
    }
    EXPECT_TRUE(data.Has("BOB.GLF"));
}

}  // namespace
}  // namespace tlh
