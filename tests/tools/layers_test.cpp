// The layer check on small trees written for each case: an include the table refuses is
// reported with its file and line, one it allows is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/testing/headless_fixture.h"
#include "tools/layers.h"

namespace tlh {
namespace {

// Runs the layer check over small source trees in temporary directories and compares everything it
// reports. The tests share this table, where a line names a folder and then the folders it may
// include: entry does not list settings and stats does not list stats/screens, which the refused
// cases rely on. Check turns each violation into one string, so an expected result is a plain
// list. The last two tests need no tree and call the table functions directly.
constexpr const char* kTable =
    "# folder  may include\n"
    "platform\n"
    "ui        platform\n"
    "data      platform ui   # a comment after the entry\n"
    "stats     platform ui data\n"
    "stats/screens platform ui data stats settings\n"
    "entry     platform ui data\n"
    "settings  platform ui data\n"
    "shell     platform ui data stats stats/screens entry settings\n"
    "tests     *\n";

// Parses the table anew on each call and keeps the order in which the violations come back; an
// empty list means that the tree passed.
std::vector<std::string> Check(const testing::TempDir& tree) {
    std::vector<std::string> found;
    for (const LayerViolation& v : CheckLayers(tree.Path(), ParseLayerTable(kTable))) {
        found.push_back(v.file + ":" + std::to_string(v.line) + ": " + v.message);
    }
    return found;
}

void WriteFile(const testing::TempDir& tree, const std::string& path, const std::string& text) {
    // TempDir::Write only opens the file and reports no failure, so without its folders the file
    // would silently be absent and the check would have nothing to find.
    std::filesystem::create_directories((tree.Path() / path).parent_path());
    tree.Write(path, text);
}

TEST(LayerCheckTest, ShouldRefuseAnIncludeOfAHigherOrSidewaysLayerAndAllowTheRest) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* found;  // "" when the include is allowed
    };
    const Case cases[] = {
        {"a lower layer", "entry/golfers.cpp", "#include \"ui/windows.h\"\n", ""},
        {"its own folder", "ui/windows.cpp", "#include \"ui/windows.h\"\n", ""},
        {"a system header", "ui/windows.cpp", "#include <string>\n", ""},
        {"the top using a screen", "shell/menus.cpp", "#include \"stats/screens/list.h\"\n", ""},
        {"a screen over the date dialog", "stats/screens/list.cpp",
         "#include \"settings/defaults.h\"\n", ""},
        {"the tests using anything", "tests/ui/help_test.cpp", "#include \"shell/menus.h\"\n", ""},
        {"a higher layer", "ui/picklist.cpp", "\n#include \"shell/menus.h\"\n",
         "ui/picklist.cpp:2: includes shell/menus.h of shell, which ui may not use"},
        {"a sideways screen", "entry/golfers.cpp", "#include \"settings/names.h\"\n",
         "entry/golfers.cpp:1: includes settings/names.h of settings, which entry may not use"},
        {"the engine using its screens", "stats/summary.cpp",
         "#  include \"stats/screens/list.h\"\n",
         "stats/summary.cpp:1: includes stats/screens/list.h of stats/screens, which stats may "
         "not use"},
        {"a header of a folder not in the table", "data/files.cpp", "#include \"extra/thing.h\"\n",
         "data/files.cpp:1: includes extra/thing.h, which belongs to no layer"},
        {"a file of a folder not in the table", "extra/thing.cpp", "",
         "extra/thing.cpp:0: belongs to no layer of the table"},
        {"a header", "data/files.h", "#include \"entry/golfers.h\"\n",
         "data/files.h:1: includes entry/golfers.h of entry, which data may not use"},
    };
    for (const Case& c : cases) {
        // Each case gets its own tree, so a file of an earlier case cannot add a violation to this
        // one.
        testing::TempDir tree;
        WriteFile(tree, c.file, c.text);
        // An allowed include must give an empty list, not a list holding one empty string.
        // Comparing whole lists also catches a violation reported in excess.
        const std::vector<std::string> expected = std::string(c.found).empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.found};
        EXPECT_EQ(Check(tree), expected) << c.name;
    }
}

TEST(LayerCheckTest, ShouldPassOverBuildAndHiddenFolders) {
    testing::TempDir tree;
    // Neither build nor .cache is in the table, so a file found there would be reported for its
    // folder alone, whatever it includes.
    WriteFile(tree, "build/debug/generated.cpp", "#include \"shell/menus.h\"\n");
    WriteFile(tree, ".cache/index.h", "#include \"shell/menus.h\"\n");
    EXPECT_EQ(Check(tree), std::vector<std::string>{});
}

// An editor's build tree inside the source tree, under any name, holds generated sources of
// no layer; a folder of that kind of name without CMake's cache is still the program's.
TEST(LayerCheckTest, ShouldPassOverABuildTreeOfAnyNameByItsCMakeCache) {
    testing::TempDir tree;
    for (const char* build : {"cmake-build-debug", "out/release"}) {
        WriteFile(tree, std::string(build) + "/CMakeCache.txt", "CMAKE_BUILD_TYPE:STRING=Debug\n");
        WriteFile(tree,
                  std::string(build) + "/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp",
                  "#include \"shell/menus.h\"\n");
    }
    WriteFile(tree, "out/tool.cpp", "#include \"shell/menus.h\"\n");
    EXPECT_EQ(Check(tree),
              std::vector<std::string>{"out/tool.cpp:0: belongs to no layer of the table"});
}

TEST(LayerCheckTest, ShouldFindTheLongestEntryOfAPath) {
    const LayerTable table = ParseLayerTable(kTable);
    EXPECT_EQ(LayerOf(table, "stats/screens/list.h"), "stats/screens");
    EXPECT_EQ(LayerOf(table, "stats/summary.h"), "stats");
    // A shared beginning is not enough: an entry matches whole folder names, so "stats" does not
    // cover "statsextra". In the same way "stats/screensaver.h" starts with the letters of
    // "stats/screens" but falls back to "stats".
    EXPECT_EQ(LayerOf(table, "statsextra/x.h"), std::nullopt);
    EXPECT_EQ(LayerOf(table, "stats/screensaver.h"), "stats");
}

TEST(LayerCheckTest, ShouldRefuseAFolderListedTwice) {
    // The second ui line is an error; its list is not merged with the first and does not replace
    // it.
    EXPECT_THROW(ParseLayerTable("ui platform\nui data\n"), std::runtime_error);
}

}  // namespace
}  // namespace tlh
