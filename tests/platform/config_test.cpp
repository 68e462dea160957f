// The configuration from the environment: where the data directory is, and its making.
#include "platform/config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/testing/headless_fixture.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// An environment of the variables given, every other one unset.
Environment EnvironmentOf(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) {
        const auto it = variables.find(name);
        return it != variables.end() ? it->second : std::string();
    };
}

struct ChoiceCase {
    const char* what;
    std::map<std::string, std::string> environment;
    const char* inCurrent;  // a file put into the current directory, or none
    const char* expected;   // "." for the current directory
    bool made;              // marked to be made on first use
};

TEST(DataDirectoryChoice, FollowsTheVariableThenTheDatabaseHereThenTheDataHome) {
    const std::map<std::string, std::string> home = {{"HOME", "/home/ann"}};
    auto with = [&home](std::map<std::string, std::string> more) {
        more.insert(home.begin(), home.end());
        return more;
    };
    const ChoiceCase cases[] = {
        {"the variable, over a database here", with({{"TALLYHOLM_DATA", "/golf"}}), "Golfer.lst",
         "/golf", false},
        {"the variable, over the data home",
         with({{"TALLYHOLM_DATA", "rel/golf"}, {"XDG_DATA_HOME", "/xdg"}}), nullptr, "rel/golf",
         false},
        {"an empty variable is unset", with({{"TALLYHOLM_DATA", ""}}), "Course.lst", ".", false},
        {"a golfer list here", home, "Golfer.lst", ".", false},
        {"a course list here, in capitals", home, "COURSE.LST", ".", false},
        {"a golfer list here, in small letters", with({{"XDG_DATA_HOME", "/xdg"}}), "golfer.lst",
         ".", false},
        {"round files alone are no database", home, "ANN.GLF", "/home/ann/.local/share/tallyholm",
         true},
        {"a directory named as a list is no database", home, "golfer.lst/",
         "/home/ann/.local/share/tallyholm", true},
        {"nothing here, XDG_DATA_HOME set", with({{"XDG_DATA_HOME", "/xdg"}}), nullptr,
         "/xdg/tallyholm", true},
        {"nothing here, XDG_DATA_HOME unset", home, nullptr, "/home/ann/.local/share/tallyholm",
         true},
        {"nothing here, XDG_DATA_HOME empty", with({{"XDG_DATA_HOME", ""}}), nullptr,
         "/home/ann/.local/share/tallyholm", true},
        {"nothing here, XDG_DATA_HOME relative", with({{"XDG_DATA_HOME", "data"}}), nullptr,
         "/home/ann/.local/share/tallyholm", true},
        {"nothing here and no home", {}, nullptr, ".", false},
        {"nothing here and a relative home", {{"HOME", "ann"}}, nullptr, ".", false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir here;
        if (c.inCurrent != nullptr) {
            const std::string name = c.inCurrent;
            if (name.ends_with('/')) {
                fs::create_directory(here.Path() / name.substr(0, name.size() - 1));
            } else {
                here.Write(name, "");
            }
        }
        const PlatformConfig config =
            ConfigFromEnvironment(EnvironmentOf(c.environment), here.Path().string());
        const std::string expected =
            std::string(c.expected) == "." ? here.Path().string() : std::string(c.expected);
        EXPECT_EQ(config.dataDirectory, expected);
        EXPECT_EQ(config.makeDataDirectory, c.made);
    }
}

TEST(DataDirectoryChoice, ReadsTheOtherSettingsFromTheSameEnvironment) {
    TempDir here;
    const PlatformConfig config = ConfigFromEnvironment(
        EnvironmentOf({{"TALLYHOLM_PRINTER", "|lp"}, {"TALLYHOLM_DRIVE_A", "/media/a"}}),
        here.Path().string());
    EXPECT_EQ(config.printer, "|lp");
    EXPECT_EQ(config.driveA, "/media/a");
    EXPECT_EQ(config.driveB, "");
}

struct MakeCase {
    const char* what;
    const char* inside;     // what stands in the scratch directory first: "" nothing, "DIR/",
                            // a directory, "FILE", a regular file
    const char* directory;  // the data directory, inside the scratch directory
    bool marked;
    const char* reason;  // what the making says, "" when the directory is there after it
    bool there;          // a directory stands at the path afterwards
};

TEST(DataDirectoryMaking, MakesTheDataHomeWithItsParentsOnlyWhenMarked) {
    const MakeCase cases[] = {
        {"missing, with missing parents", "", "share/deep/tallyholm", true, "", true},
        {"there already", "share/tallyholm/", "share/tallyholm", true, "", true},
        {"a parent is a file", "share", "share/tallyholm", true, "Not a directory", false},
        {"a file stands in its place", "tallyholm", "tallyholm", true, "Not a directory", false},
        {"not marked: a named directory is never made", "", "golf", false, "", false},
    };
    for (const MakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir scratch;
        const std::string inside = c.inside;
        if (inside.ends_with('/')) {
            fs::create_directories(scratch.Path() / inside);
        } else if (!inside.empty()) {
            scratch.Write(inside, "");
        }
        PlatformConfig config;
        config.dataDirectory = scratch.File(c.directory);
        config.makeDataDirectory = c.marked;
        EXPECT_EQ(MakeDataDirectory(config), c.reason);
        EXPECT_EQ(fs::is_directory(config.dataDirectory), c.there);
    }
}

TEST(DataDirectoryMaking, KeepsTheNewDirectoryToItsOwner) {
    TempDir scratch;
    PlatformConfig config;
    config.dataDirectory = scratch.File("share/tallyholm");
    config.makeDataDirectory = true;
    ASSERT_EQ(MakeDataDirectory(config), "");
    struct stat info {};
    ASSERT_EQ(::stat(config.dataDirectory.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(DataDirectoryShown, IsAbsoluteWithTheHomeAsTilde) {
    struct ShownCase {
        const char* directory;
        const char* home;
        std::string expected;
    };
    const ShownCase cases[] = {
        {"/home/ann/.local/share/tallyholm", "/home/ann", "~/.local/share/tallyholm"},
        {"/home/ann", "/home/ann/", "~"},
        {"/home/annie/golf", "/home/ann", "/home/annie/golf"},
        {"/srv/golf/", "/", "/srv/golf"},
        {"/srv/golf", "", "/srv/golf"},
        {".", "/nowhere", fs::current_path().string()},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.directory);
        PlatformConfig config;
        config.dataDirectory = c.directory;
        EXPECT_EQ(DataDirectoryShown(config, EnvironmentOf({{"HOME", c.home}})), c.expected);
    }
}

}  // namespace
}  // namespace tlh
