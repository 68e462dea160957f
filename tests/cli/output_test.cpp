// Where -o sends a command's output: a regular file replaced whole (at a link's target), a
// device or FIFO written as a stream, standard output for "-"; never a directory or a file the
// program keeps. An export's three files are one change.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine.h"
#include "tests/cli/cli_fixture.h"
#include "tests/testing/headless_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;
namespace fs = std::filesystem;

std::string ReadAllFrom(int fd) {
    std::string bytes;
    char block[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, block, sizeof block)) > 0) {
        bytes.append(block, static_cast<size_t>(n));
    }
    return bytes;
}

class OutputTest : public HeadlessTest {
protected:
    OutputTest() { WriteSmallGolf(data); }

    CommandRun Run(std::vector<std::string> args) {
        CommandOutput output;
        const int status = RunCommand(args, output);
        return {status, output.out, output.err};
    }

    std::string Listing() { return Run({"report", "golfer listing"}).out; }

    TempDir elsewhere;
};

TEST_F(OutputTest, ShouldReplaceAFileAtTheEndOfItsLinkAndKeepTheLink) {
    elsewhere.Write("listing.txt", "old");
    fs::create_symlink(elsewhere.File("listing.txt"), data.Path() / "latest.txt");
    const CommandRun run = Run({"report", "golfer listing", "-o", data.File("latest.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(data.Path() / "latest.txt"));
    EXPECT_EQ(elsewhere.Read("listing.txt"), Listing());
}

TEST_F(OutputTest, ShouldWriteADeviceOrAFifoAsAStream) {
    int master = -1;
    int device = -1;
    ASSERT_EQ(::openpty(&master, &device, nullptr, nullptr, nullptr), 0);
    const std::string devicePath = ::ttyname(device);
    ASSERT_EQ(::mkfifo(elsewhere.File("fifo").c_str(), 0600), 0);
    std::string fromFifo;
    std::thread reader([&] {
        const int fd = ::open(elsewhere.File("fifo").c_str(), O_RDONLY | O_CLOEXEC);
        fromFifo = ReadAllFrom(fd);
        ::close(fd);
    });
    EXPECT_EQ(Run({"report", "golfer listing", "-o", elsewhere.File("fifo")}).status, 0);
    reader.join();
    EXPECT_EQ(fromFifo, Listing());
    EXPECT_TRUE(fs::is_fifo(elsewhere.File("fifo")));

    const CommandRun run = Run({"report", "golfer listing", "-o", devicePath});
    EXPECT_EQ(run.status, 0) << run.err;
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    const std::string fromDevice = ReadAllFrom(master);
    EXPECT_NE(fromDevice.find("ANN"), std::string::npos);
    EXPECT_TRUE(fs::is_character_file(devicePath));
    ::close(device);
    ::close(master);
}

TEST_F(OutputTest, ShouldRefuseADirectoryAndTheProgramsOwnFiles) {
    const std::string courses = data.Read("Course.lst");
    data.Write("tlh.hlp", "library");
    data.Write(".tallyholm.claim", "screens 4711\n");
    data.Write(".tallyholm.ids", "a1 0123456789abcdef\n");
    data.Write(".tallyholm.serve.8437", "Pair a browser: http://127.0.0.1:8437/#pair=0\n");
    struct Case {
        std::string path;
        std::string err;
    };
    const Case cases[] = {
        {data.File("Course.lst"),
         data.File("Course.lst") + ": a file Tallyholm keeps in the data directory; name another"},
        {data.File("ann.glf"),
         data.File("ann.glf") + ": a file Tallyholm keeps in the data directory; name another"},
        {data.File("tlh.hlp"),
         data.File("tlh.hlp") + ": a file Tallyholm keeps in the data directory; name another"},
        {data.File(".tallyholm.claim"), data.File(".tallyholm.claim") +
                                            ": a file Tallyholm keeps in the data directory; "
                                            "name another"},
        {data.File(".tallyholm.ids"), data.File(".tallyholm.ids") +
                                          ": a file Tallyholm keeps in the data directory; "
                                          "name another"},
        {data.File(".tallyholm.serve.8437"), data.File(".tallyholm.serve.8437") +
                                                 ": a file Tallyholm keeps in the data directory; "
                                                 "name another"},
        {elsewhere.Path().string(), elsewhere.Path().string() + ": Is a directory"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Run({"report", "golfer listing", "-o", c.path});
        EXPECT_EQ(run.status, 2) << c.path;
        EXPECT_EQ(run.err, "tallyholm: report: " + c.err + "\n");
    }
    EXPECT_EQ(data.Read("Course.lst"), courses);
    EXPECT_EQ(data.Read("tlh.hlp"), "library");
    EXPECT_EQ(data.Read(".tallyholm.claim"), "screens 4711\n");
    EXPECT_EQ(data.Read(".tallyholm.ids"), "a1 0123456789abcdef\n");
    EXPECT_EQ(data.Read(".tallyholm.serve.8437"),
              "Pair a browser: http://127.0.0.1:8437/#pair=0\n");
    const CommandRun toStdout = Run({"report", "golfer listing", "-o", "-"});
    EXPECT_EQ(toStdout.out, Listing());
}

// A chain of links that never ends is refused as a usage error, whatever writes to it, and
// every link of it is left a link.
TEST_F(OutputTest, ShouldRefuseALoopOfLinks) {
    fs::create_symlink("self", elsewhere.Path() / "self");
    fs::create_symlink("two", elsewhere.Path() / "one");
    fs::create_symlink("one", elsewhere.Path() / "two");
    for (const char* loop : {"self", "one"}) {
        const std::string path = elsewhere.File(loop);
        const std::vector<std::vector<std::string>> lines = {
            {"report", "golfer listing", "-o", path},
            {"export", "--only", "golfers", "-o", path},
            {"export", "-o", path},
        };
        for (const std::vector<std::string>& line : lines) {
            const CommandRun run = Run(line);
            EXPECT_EQ(run.status, 2) << line[0] << " " << line[1] << " " << loop;
            EXPECT_TRUE(run.err.ends_with(": Too many levels of symbolic links\n")) << run.err;
        }
    }
    for (const char* link : {"self", "one", "two"}) {
        EXPECT_TRUE(fs::is_symlink(elsewhere.Path() / link)) << link;
    }
}

TEST_F(OutputTest, ShouldWriteOneKindToAFileOrIntoADirectoryAndSaySo) {
    const CommandRun file = Run({"export", "--only", "golfers", "-o", elsewhere.File("g.csv")});
    EXPECT_EQ(file.status, 0) << file.err;
    EXPECT_EQ(file.out, "Exported 2 golfers to " + elsewhere.File("g.csv") + "\n");
    EXPECT_EQ(elsewhere.Read("g.csv"), kGolfersCsv);
    const CommandRun directory =
        Run({"export", "--only", "courses", "-o", elsewhere.File("new") + "/"});
    EXPECT_EQ(directory.status, 0) << directory.err;
    EXPECT_EQ(directory.out, "Exported 2 courses to " + elsewhere.File("new/courses.csv") + "\n");
    EXPECT_EQ(elsewhere.Read("new/courses.csv"), kCoursesCsv);
    EXPECT_EQ(Run({"export", "-o", "-"}).status, 2);
}

TEST_F(OutputTest, ShouldWriteAnExportsFilesAsOneChange) {
    ASSERT_EQ(Run({"export", "-o", elsewhere.Path().string()}).status, 0);
    const std::string golfers = elsewhere.Read("golfers.csv");
    data.Write("Golfer.lst", GolferBytes("ANN", "ANN     .GLF"));
    // Before the journal, nothing is changed and nothing left.
    int creates = 0;
    machine.dos.failStep = [&](std::string_view step) {
        return step == "create" && ++creates == 2 ? ENOSPC : 0;
    };
    EXPECT_EQ(Run({"export", "-o", elsewhere.Path().string()}).status, 1);
    EXPECT_EQ(elsewhere.Read("golfers.csv"), golfers);
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), fs::directory_iterator()), 3);
    // After it, the next export there finishes the change before its own.
    int renames = 0;
    machine.dos.failStep = [&](std::string_view step) {
        return step == "rename" && ++renames == 2 ? ENOSPC : 0;
    };
    const CommandRun failed = Run({"export", "-o", elsewhere.Path().string()});
    machine.dos.failStep = nullptr;
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(elsewhere.Read("golfers.csv"), golfers);  // not yet renamed
    const CommandRun again = Run({"export", "-o", elsewhere.Path().string()});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(elsewhere.Read("golfers.csv"), "golfer,round_file\nANN,ANN.GLF\n");
    for (const auto& entry : fs::directory_iterator(elsewhere.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tallyholm")) << entry.path();
    }
}

}  // namespace
}  // namespace tlh
