// Changes of several files of the data directory: all of them or none, across failures and
// kills at every step, finished or undone by the next claim of the directory, and readers that
// never see half of one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/change.h"
#include "platform/claim.h"
#include "platform/error_codes.h"
#include "platform/machine.h"
#include "platform/whole_files.h"
#include "tests/testing/headless_fixture.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessTest;

// Every regular file of the data directory with its bytes; the change lock, which stays once
// made, and the claim's holder file, which comes and goes with the claim, are left out.
std::map<std::string, std::string> Files(const testing::TempDir& data) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(data.Path())) {
        const std::string name = entry.path().filename().string();
        if (name != ".tallyholm.lock" && name != kClaimHolderName &&
            fs::is_regular_file(entry.symlink_status())) {
            files[name] = data.Read(name);
        }
    }
    return files;
}

// Stands for a kill: the program stops at the step and does nothing more.
struct Killed {};

class ChangeTest : public HeadlessTest {
protected:
    ChangeTest() {
        data.Write("Golfer.lst", "old golfers");
        data.Write("ANN.GLF", "ann's rounds");
        data.Write("Course.hcp", "old stroke index");
        old = Files(data);
        machine.config.changeWaitMilliseconds = 200;
    }

    // Deletes a golfer's round file with the list, and rewrites a side file.
    static std::vector<FileChange> AChange() {
        return {{"Golfer.lst", "new golfers"},
                {"ANN     .GLF", std::nullopt},
                {"Course.hcp", "new stroke index"},
                {"ZED.GLF", "zed's rounds"}};
    }

    const std::map<std::string, std::string> changed = {{"Golfer.lst", "new golfers"},
                                                        {"Course.hcp", "new stroke index"},
                                                        {"ZED.GLF", "zed's rounds"}};
    std::map<std::string, std::string> old;
};

TEST_F(ChangeTest, ShouldReplaceAndDeleteEveryFileAndLeaveNothingElse) {
    EXPECT_EQ(ChangeFiles(AChange()), 0);
    EXPECT_EQ(Files(data), changed);
    EXPECT_FALSE(ChangeLeftToFinish());
}

TEST_F(ChangeTest, ShouldChangeNothingWhenAFileIsReadOnlyOrTheMachineOnlyReads) {
    ::chmod(data.File("Course.hcp").c_str(), 0444);
    EXPECT_EQ(ChangeFiles(AChange()), ErrorCode::PermissionDenied);
    EXPECT_EQ(Files(data), old);
    ::chmod(data.File("Course.hcp").c_str(), 0644);
    machine.dos.readOnly = true;
    EXPECT_EQ(ChangeFiles(AChange()), ErrorCode::PermissionDenied);
    EXPECT_EQ(Files(data), old);
}

TEST_F(ChangeTest, ShouldRefuseNamesOutsideTheDataDirectoryAndItsOwnBookkeeping) {
    for (const char* name : {"../out.lst", "A:GOLFER.LST", ".tallyholm.change", ".tallyholm-Ab12Cd",
                             ".tallyholm.claim"}) {
        EXPECT_NE(ChangeFiles({{"Golfer.lst", "new"}, {name, "x"}}), 0) << name;
        EXPECT_EQ(Files(data), old) << name;
    }
}

// A failed step before the journal is in place changes nothing; after it the change is made
// to its end at the next claim of the directory, and no later write comes before it.
TEST_F(ChangeTest, ShouldBeOldOrNewAsAWholeWhenAnyStepFails) {
    struct Case {
        const char* step;
        int nth;  // which time the step comes
        bool madeAtTheNextClaim;
    };
    const Case cases[] = {
        {"create", 1, false},  {"write", 2, false}, {"sync", 3, false},  {"close", 1, false},
        {"create", 4, false},  // the journal's own file
        {"journal", 1, false}, {"rename", 1, true}, {"remove", 1, true}, {"rename", 3, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.step) + " #" + std::to_string(c.nth);
        for (const auto& [name, bytes] : old) {
            data.Write(name, bytes);
        }
        fs::remove(data.Path() / "ZED.GLF");
        int seen = 0;
        machine.dos.failStep = [&](std::string_view step) {
            return step == c.step && ++seen == c.nth ? EIO : 0;
        };
        EXPECT_EQ(ChangeFiles(AChange()), ErrorCode::DeviceIoError) << what;
        machine.dos.failStep = nullptr;
        EXPECT_EQ(ChangeLeftToFinish(), c.madeAtTheNextClaim) << what;
        if (!c.madeAtTheNextClaim) {
            EXPECT_EQ(Files(data), old) << what;
            continue;
        }
        ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens)) << what;
        EXPECT_EQ(Files(data), changed) << what;
        ::close(std::exchange(machine.dos.dataDirectoryLock, -1));
    }
}

TEST_F(ChangeTest, ShouldFinishAChangeLeftUnfinishedBeforeTheNextWrite) {
    ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens));
    machine.dos.failStep = [](std::string_view step) { return step == "remove" ? EIO : 0; };
    EXPECT_NE(ChangeFiles(AChange()), 0);
    machine.dos.failStep = nullptr;
    EXPECT_EQ(WriteWholeFile("Golfer.lst", "later golfers"), 0);
    std::map<std::string, std::string> later = changed;
    later["Golfer.lst"] = "later golfers";
    EXPECT_EQ(Files(data), later);
}

// A temporary file of the change that another program removes while the change is made: before
// the journal the change is refused and nothing changes; after it the change is an error, not
// a success that lacks a file.
TEST_F(ChangeTest, ShouldFailWhenAnotherProgramTakesAFileOfTheChangeAway) {
    struct Case {
        const char* step;
        int nth;
        bool journalLeft;
        const char* failure;
    };
    const Case cases[] = {
        {"create", 3, false,
         "Golfer.lst: its new version was removed by another program before it was put in "
         "place"},
        {"remove", 1, true,
         "Course.hcp: its new version was removed by another program before it was put in "
         "place"},
    };
    for (const Case& c : cases) {
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            fs::remove(entry.path());
        }
        for (const auto& [name, bytes] : old) {
            data.Write(name, bytes);
        }
        int seen = 0;
        machine.dos.failStep = [&](std::string_view step) {
            if (step == c.step && ++seen == c.nth) {
                for (const auto& entry : fs::directory_iterator(data.Path())) {
                    if (entry.path().filename().string().starts_with(".tallyholm-")) {
                        fs::remove(entry.path());
                    }
                }
            }
            return 0;
        };
        EXPECT_EQ(ChangeFiles(AChange()), ErrorCode::FileNotFound) << c.step;
        machine.dos.failStep = nullptr;
        EXPECT_EQ(FailureLine(ErrorCode::FileNotFound), c.failure) << c.step;
        EXPECT_EQ(ChangeLeftToFinish(), c.journalLeft) << c.step;
        if (!c.journalLeft) {
            EXPECT_EQ(Files(data), old) << c.step;
        }
    }
}

// Files the user names, changed in a directory whose claim another copy holds: in the data
// directory beside it, elsewhere not before the claim is let go. Neither the change that copy
// has left to finish nor a temporary file there is touched, and the change's own journal is
// one of its own.
TEST_F(ChangeTest, ShouldLeaveWhatAnotherCopyHasInHandWhenChangingFilesTheUserNames) {
    testing::TempDir elsewhere;
    const std::string journal = "tallyholm change\nrename .tallyholm-Ab12Cd Golfer.lst\nend\n";
    for (const testing::TempDir* directory : {&data, &elsewhere}) {
        const bool dataDirectory = directory == &data;
        const std::string what = dataDirectory ? "data directory" : "elsewhere";
        directory->Write(".tallyholm-Ab12Cd", "new golfers");
        directory->Write(".tallyholm.change", journal);
        const int claim = ::open(directory->Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::flock(claim, LOCK_EX | LOCK_NB), 0);
        const int16_t code = ChangePathFiles(directory->Path().string(), {{"courses.csv", "c"}});
        ::close(claim);
        if (dataDirectory) {
            EXPECT_EQ(code, 0) << what;
            EXPECT_EQ(directory->Read("courses.csv"), "c") << what;
        } else {
            EXPECT_EQ(code, ErrorCode::DiskNotReady) << what;
            EXPECT_EQ(FailureLine(code), directory->Path().string() +
                                             ": another copy of Tallyholm is working in it; try "
                                             "again when it is done");
            EXPECT_FALSE(directory->Has("courses.csv")) << what;
        }
        EXPECT_EQ(directory->Read(".tallyholm-Ab12Cd"), "new golfers") << what;
        EXPECT_EQ(directory->Read(".tallyholm.change"), journal) << what;
        EXPECT_FALSE(directory->Has(".tallyholm.export")) << what;
    }
    ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens));
    EXPECT_EQ(data.Read("Golfer.lst"), "new golfers");
}

// Something that is no file where the journal goes: nothing the program made, so it is neither
// finished nor taken away, and every write says what it is and what to do, as the screens do
// once they are left.
TEST_F(ChangeTest, ShouldSayWhatStandsWhereTheJournalGoesWhenItIsNoFile) {
    struct Case {
        const char* kind;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& at) { fs::create_directory(at); }},
        {"a FIFO", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }},
        {"a link", [](const fs::path& at) { fs::create_symlink("Golfer.lst", at); }},
    };
    for (const Case& c : cases) {
        const fs::path journal = data.Path() / ".tallyholm.change";
        c.make(journal);
        const std::string line = ".tallyholm.change is " + std::string(c.kind) +
                                 ", not a change Tallyholm made: move it away";
        HeadlessConsole next;
        Machine started(next, machine.config);
        MachineScope startedScope(started);
        ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens)) << c.kind;
        EXPECT_EQ(started.exitNotes, std::vector<std::string>{"tallyholm: " + line}) << c.kind;
        EXPECT_EQ(ReadBetweenChanges([] {}), line) << c.kind;
        for (const int16_t code :
             {WriteWholeFile("Golfer.lst", "new golfers"), ChangeFiles(AChange())}) {
            EXPECT_EQ(code, ErrorCode::PathFileAccessError) << c.kind;
            EXPECT_EQ(FailureLine(code), line) << c.kind;
        }
        EXPECT_FALSE(ChangeLeftToFinish()) << c.kind;
        EXPECT_EQ(Files(data), old) << c.kind;
        fs::remove(journal);
        EXPECT_EQ(ChangeFiles(AChange()), 0) << c.kind;
        EXPECT_EQ(Files(data), changed) << c.kind;
        for (const auto& [name, bytes] : old) {
            data.Write(name, bytes);
        }
        fs::remove(data.Path() / "ZED.GLF");
    }
}

// A kill at any step: the next claim leaves every file old, or every file new.
TEST_F(ChangeTest, ShouldFinishOrUndoAChangeKilledAtAnyStep) {
    std::vector<std::string> steps;
    machine.dos.failStep = [&](std::string_view step) {
        steps.emplace_back(step);
        return 0;
    };
    ASSERT_EQ(ChangeFiles(AChange()), 0);
    // Once the journal is in place, the change is made.
    const auto journal = std::find(steps.begin(), steps.end(), "journal");
    ASSERT_NE(journal, steps.end());
    const auto journalStep = static_cast<size_t>(journal - steps.begin()) + 1;
    for (size_t kill = 1; kill <= steps.size(); ++kill) {
        const std::string what =
            "killed at step " + std::to_string(kill) + " (" + steps[kill - 1] + ")";
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            fs::remove(entry.path());
        }
        for (const auto& [name, bytes] : old) {
            data.Write(name, bytes);
        }
        size_t seen = 0;
        machine.dos.failStep = [&](std::string_view) -> int {
            if (++seen == kill) {
                throw Killed{};
            }
            return 0;
        };
        EXPECT_THROW(ChangeFiles(AChange()), Killed) << what;
        machine.dos.failStep = nullptr;

        HeadlessConsole next;
        Machine restarted(next, machine.config);
        MachineScope restartedScope(restarted);
        ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens)) << what;
        const auto after = Files(data);
        EXPECT_TRUE(after == old || after == changed) << what;
        EXPECT_EQ(after == changed, kill > journalStep) << what;
    }
}

TEST_F(ChangeTest, ShouldUndoAChangeWhoseJournalIsNotWhole) {
    data.Write(".tallyholm-Ab12Cd", "new golfers");
    const std::string cut[] = {
        "tallyholm change\nrename .tallyholm-Ab12Cd Golfer.lst\n",
        "tallyholm change\nrename .tallyholm-Ab12Cd Golfer.lst\nend",
        "tallyholm change\nrename .tallyholm-Ab12Cd ../Golfer.lst\nend\n",
        "tallyholm change\nrename Course.hcp Golfer.lst\nend\n",
        "something else\nend\n",
    };
    for (const std::string& journal : cut) {
        data.Write(".tallyholm-Ab12Cd", "new golfers");
        data.Write(".tallyholm.change", journal);
        HeadlessConsole next;
        Machine restarted(next, machine.config);
        MachineScope restartedScope(restarted);
        ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens)) << journal;
        EXPECT_EQ(Files(data), old) << journal;
    }
}

TEST_F(ChangeTest, ShouldReadOnceWhenNoChangeIsEverMade) {
    int reads = 0;
    EXPECT_EQ(ReadBetweenChanges([&] { ++reads; }), "");
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(data.Has(".tallyholm.lock"));
}

TEST_F(ChangeTest, ShouldReadAgainWhenAChangeBeginsWhileItReads) {
    int reads = 0;
    EXPECT_EQ(ReadBetweenChanges([&] {
                  if (++reads == 1) {
                      ASSERT_EQ(ChangeFiles(AChange()), 0);
                  }
              }),
              "");
    EXPECT_EQ(reads, 2);
}

TEST_F(ChangeTest, ShouldWaitForAChangeInProgressAndThenRead) {
    ASSERT_EQ(ChangeFiles({{"Golfer.lst", "new"}}), 0);  // the lock file is there from now on
    const int writer = ::open(data.File(".tallyholm.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    int reads = 0;
    EXPECT_EQ(ReadBetweenChanges([&] { ++reads; }),
              "a change of the data files is still being made; try again when it is done");
    EXPECT_EQ(reads, 0);

    std::thread finisher([writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::close(writer);
    });
    EXPECT_EQ(ReadBetweenChanges([&] { ++reads; }), "");
    finisher.join();
    EXPECT_EQ(reads, 1);
}

// A reader that finds a change a kill cut short finishes it, as a start of the screens would,
// when no other copy holds the directory, and reads the change's end; while another holds it,
// or where the directory cannot be written, it reads nothing and says why.
TEST_F(ChangeTest, ShouldFinishAChangeThatWasCutShortBeforeReadingOrSayWhyNot) {
    struct Case {
        const char* what;
        bool claimHeld;
        bool readOnly;
        const char* refusal;  // "" when the change is finished and read
    };
    const Case cases[] = {
        {"nobody holds the directory", false, false, ""},
        {"another copy holds it", true, false,
         "a change of the data files was cut short, and another copy of Tallyholm holds the "
         "directory, which finishes it; try again when that copy has saved or ended"},
        {"the directory cannot be written", false, true,
         "a change of the data files was cut short, and it cannot be finished here: Permission "
         "denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.readOnly && ::geteuid() == 0) {
            continue;  // the superuser writes anywhere
        }
        data.Write("ANN.GLF", "old");
        data.Write(".tallyholm-Chg001", "new");
        data.Write(".tallyholm.change",
                   "tallyholm change\nrename .tallyholm-Chg001 ANN.GLF\nremove BOB.GLF\nend\n");
        data.Write("BOB.GLF", "");
        const int claim = ::open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::flock(claim, c.claimHeld ? LOCK_EX : LOCK_UN), 0);
        if (c.readOnly) {
            std::filesystem::permissions(data.Path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
        }
        std::string read;
        EXPECT_EQ(ReadBetweenChanges([&] { read = data.Read("ANN.GLF"); }), c.refusal);
        std::filesystem::permissions(data.Path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        ::close(claim);
        const bool finished = std::string(c.refusal).empty();
        EXPECT_EQ(read, finished ? "new" : "");
        EXPECT_EQ(data.Read("ANN.GLF"), finished ? "new" : "old");
        EXPECT_EQ(data.Has("BOB.GLF"), !finished);
        EXPECT_EQ(data.Has(".tallyholm.change"), !finished);
        EXPECT_EQ(data.Has(".tallyholm-Chg001"), !finished);
    }
}

// Readers in a tight loop, each in a process of its own, always one of them reading: a change
// waits its turn and goes through within its wait.
TEST_F(ChangeTest, ShouldLetAChangeThroughReadersInATightLoop) {
    ASSERT_EQ(ChangeFiles({{"Golfer.lst", "old golfers"}}), 0);  // the lock file is there
    machine.config.changeWaitMilliseconds = 2000;
    constexpr int kReaders = 4;
    std::vector<pid_t> readers;
    for (int r = 0; r < kReaders; ++r) {
        const pid_t reader = ::fork();
        if (reader == 0) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
            while (std::chrono::steady_clock::now() < end) {
                ReadBetweenChanges(
                    [] { std::this_thread::sleep_for(std::chrono::milliseconds(3)); });
            }
            ::_exit(0);
        }
        ASSERT_GT(reader, 0);
        readers.push_back(reader);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(ChangeFiles(AChange()), 0) << FailureLine(ErrorCode::DiskNotReady);
    EXPECT_EQ(Files(data), changed);
    for (const pid_t reader : readers) {
        ::kill(reader, SIGKILL);
        ::waitpid(reader, nullptr, 0);
    }
}

}  // namespace
}  // namespace tlh
