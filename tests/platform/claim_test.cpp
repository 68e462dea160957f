// The data directory's claim and the holder file in which its holder names itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/claim.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "tests/testing/headless_fixture.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessTest;

TEST(ClaimHolderText, ShouldReadOnlyAWholeLineOfAKnownRoleAndAProcessId) {
    struct Case {
        const char* text;
        std::optional<ClaimHolder> holder;
    };
    const Case cases[] = {
        {"screens 4711\n", ClaimHolder{ClaimRole::Screens, 4711}},
        {"import 12\n", ClaimHolder{ClaimRole::Import, 12}},
        {"import 12", std::nullopt},  // cut short while it was written
        {"import 1", std::nullopt},
        {"", std::nullopt},
        {"import\n", std::nullopt},
        {"import \n", std::nullopt},
        {"import x12\n", std::nullopt},
        {"import 12x\n", std::nullopt},
        {"import -12\n", std::nullopt},
        {"import +12\n", std::nullopt},
        {"import 0\n", std::nullopt},
        {"import 99999999999\n", std::nullopt},
        {"import  12\n", std::nullopt},
        {"Import 12\n", std::nullopt},
        {"printer 12\n", std::nullopt},
        {"import 12\nscreens 13\n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseClaimHolder(c.text), c.holder) << '"' << c.text << '"';
    }
    for (const ClaimRoleWord& entry : kClaimRoleWords) {
        const ClaimHolder holder{entry.role, 4711};
        EXPECT_EQ(ClaimHolderText(holder), std::string(entry.word) + " 4711\n");
        EXPECT_EQ(ParseClaimHolder(ClaimHolderText(holder)), holder) << entry.word;
    }
}

class ClaimTest : public HeadlessTest {
protected:
    // What a second copy on the same data directory finds when it asks for the claim.
    std::optional<ClaimHolder> HolderSeenByAnotherCopy() {
        HeadlessConsole otherConsole;
        PlatformConfig config = machine.config;
        config.serveClaimWaitMilliseconds = 0;  // refused at once, whoever holds it
        Machine other(otherConsole, config);
        MachineScope otherScope(other);
        EXPECT_FALSE(ClaimDataDirectory(ClaimRole::Import));
        return DataDirectoryHolder();
    }
};

TEST_F(ClaimTest, ShouldNameItsHolderWhileItHoldsTheClaim) {
    for (const ClaimRoleWord& entry : kClaimRoleWords) {
        {
            HeadlessConsole holderConsole;
            Machine holder(holderConsole, machine.config);
            MachineScope holderScope(holder);
            ASSERT_TRUE(ClaimDataDirectory(entry.role)) << entry.word;
            EXPECT_EQ(data.Read(".tallyholm.claim"),
                      std::string(entry.word) + " " + std::to_string(::getpid()) + "\n");
            EXPECT_EQ(HolderSeenByAnotherCopy(), (ClaimHolder{entry.role, ::getpid()}))
                << entry.word;
        }
        // The claim let go, its name goes with it.
        EXPECT_FALSE(data.Has(".tallyholm.claim")) << entry.word;
        EXPECT_TRUE(ClaimDataDirectory(ClaimRole::Screens)) << entry.word;
        ReleaseDataDirectory(machine);
    }
}

// The web page's server holds the directory only while it stores a round: the screens and an
// import wait for it. Any other holder refuses them at once.
TEST_F(ClaimTest, ShouldWaitForTheWebPagesServerOnly) {
    for (const ClaimRoleWord& entry : kClaimRoleWords) {
        const int fd = ::open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        data.Write(".tallyholm.claim", std::string(entry.word) + " 4711\n");
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::close(fd);
        });
        EXPECT_EQ(ClaimDataDirectory(ClaimRole::Screens), entry.role == ClaimRole::Serve)
            << entry.word;
        letGo.join();
        ReleaseDataDirectory(machine);
    }
}

// A killed holder's name stays in the file, but its claim is free: the next copy takes the
// claim and names itself instead.
TEST_F(ClaimTest, ShouldTakeAFreeClaimWhateverAKilledHolderLeftAsItsName) {
    data.Write(".tallyholm.claim", "import 4711\n");
    ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Screens));
    EXPECT_EQ(data.Read(".tallyholm.claim"), "screens " + std::to_string(::getpid()) + "\n");
    EXPECT_EQ(HolderSeenByAnotherCopy(), (ClaimHolder{ClaimRole::Screens, ::getpid()}));
}

// What stands at the holder file's name that is no file is neither written through nor
// removed; the claim holds all the same, and its holder goes unnamed.
TEST_F(ClaimTest, ShouldLeaveAnythingButAFileAtTheHoldersNameAsItIs) {
    const testing::TempDir elsewhere;
    elsewhere.Write("target", "the user's own");
    fs::create_symlink(elsewhere.File("target"), data.Path() / ".tallyholm.claim");
    ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Import));
    EXPECT_EQ(elsewhere.Read("target"), "the user's own");
    EXPECT_EQ(HolderSeenByAnotherCopy(), std::nullopt);
    ReleaseDataDirectory(machine);
    EXPECT_TRUE(fs::is_symlink(data.Path() / ".tallyholm.claim"));
    EXPECT_EQ(elsewhere.Read("target"), "the user's own");

    fs::remove(data.Path() / ".tallyholm.claim");
    fs::create_directory(data.Path() / ".tallyholm.claim");
    ASSERT_TRUE(ClaimDataDirectory(ClaimRole::Import));
    EXPECT_EQ(HolderSeenByAnotherCopy(), std::nullopt);
    ReleaseDataDirectory(machine);
    EXPECT_TRUE(fs::is_directory(data.Path() / ".tallyholm.claim"));
}

}  // namespace
}  // namespace tlh
