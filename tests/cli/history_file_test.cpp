// A golfer's history file as the commands read it: the round file's rules for what is no file
// or no whole file, and a link read as the file it names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/cli/cli_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;
namespace fs = std::filesystem;

TEST(HistoryFileReading, ShouldRefuseWhatIsNoWholeFileAndReadALinksFile) {
    struct Case {
        const char* name;
        std::function<void(const TempDir& data, const TempDir& elsewhere)> make;
        int status;
        const char* err;
        int rounds;  // exported for ANN
    };
    const std::string round = RoundBytes("RIVER", "98-05-01", "ANN");
    const Case cases[] = {
        {"none", [](const TempDir&, const TempDir&) {}, 0, "", 1},
        {"a history of one round",
         [&](const TempDir& data, const TempDir&) { data.Write("ANN.GLH", round); }, 0, "", 2},
        {"a round of another golfer is the golfer's, as in a round file",
         [](const TempDir& data, const TempDir&) {
             data.Write("ANN.GLH", RoundBytes("RIVER", "97-05-01", "BOB"));
         },
         0, "", 2},
        {"a link to a history elsewhere",
         [&](const TempDir& data, const TempDir& elsewhere) {
             elsewhere.Write("old.GLH", round);
             fs::create_symlink(elsewhere.File("old.GLH"), data.File("ANN.GLH"));
         },
         0, "", 2},
        {"ends in part of a record",
         [&](const TempDir& data, const TempDir&) { data.Write("ANN.GLH", round + "x"); }, 1,
         "ANN.GLH: the file ends in part of a record", 0},
        {"a FIFO",
         [](const TempDir& data, const TempDir&) {
             ASSERT_EQ(::mkfifo(data.File("ANN.GLH").c_str(), 0644), 0);
         },
         1, "ANN.GLH: Path/File access error", 0},
        {"a directory",
         [](const TempDir& data, const TempDir&) { fs::create_directory(data.Path() / "ANN.GLH"); },
         1, "ANN.GLH: Path/File access error", 0},
    };
    for (const Case& c : cases) {
        TempDir data;
        TempDir elsewhere;
        WriteSmallGolf(data);
        c.make(data, elsewhere);
        for (const char* command : {"export", "handicap"}) {
            std::vector<std::string> args = {command, "--golfer", "ann"};
            if (std::string(command) == "export") {
                args.insert(args.end(), {"--only", "rounds"});
            }
            const CommandRun run = RunLine(args, data);
            EXPECT_EQ(run.status, c.status) << c.name << ", " << command;
            EXPECT_EQ(run.err, c.status == 0
                                   ? std::string()
                                   : "tallyholm: " + std::string(command) + ": " + c.err + "\n")
                << c.name << ", " << command;
            if (std::string(command) == "export" && c.status == 0) {
                EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), c.rounds + 1) << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace tlh
