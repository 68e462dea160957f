// Course.hcp: its line form, which lines hold a usable stroke index, and the rewrites that
// replace, add and take out one course's line while every other line stays as it was.
#include "data/strokeindex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/data/record_bytes.h"
#include "ui/state.h"

namespace tlh {
namespace {

using namespace tlh::testing;

std::string Name(const std::string& name) {
    return Field(name, 20);
}

CourseStrokeIndex ByHole(const std::string& name) {
    CourseStrokeIndex entry{Name(name), {}};
    for (int16_t h = 1; h <= 18; ++h) {
        entry.strokeIndex[static_cast<size_t>(h)] = h;
    }
    return entry;
}

const std::string kByHoleFields =
    "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\","
    "\"15\",\"16\",\"17\",\"18\"";

std::string ByHoleLine(const std::string& name) {
    return "\"" + Name(name) + "\"," + kByHoleFields + "\r\n";
}

TEST(StrokeIndexLineTest, ALineIsTheNameAndEighteenQuotedNumbers) {
    EXPECT_EQ(StrokeIndexLine(ByHole("PINE LINKS")), ByHoleLine("PINE LINKS"));
    CourseStrokeIndex read;
    ASSERT_TRUE(ParseStrokeIndexLine(ByHoleLine("PINE LINKS"), read));
    EXPECT_EQ(read.courseName, Name("PINE LINKS"));
    EXPECT_EQ(read.strokeIndex, ByHole("PINE LINKS").strokeIndex);
}

TEST(StrokeIndexLineTest, OnlyLinesThatNumberTheHolesOnceAreUsable) {
    const std::string nine = "\"4\",\"1\",\"7\",\"3\",\"9\",\"2\",\"8\",\"5\",\"6\"";
    const struct {
        const char* what;
        std::string line;
        bool usable;
    } cases[] = {
        {"a name in lower case, unpadded", "\"pine\"," + kByHoleFields, true},
        {"a nine-hole course's nine twice", "\"NINE\"," + nine + "," + nine, true},
        {"a nine-hole course's two nines differing",
         "\"NINE\"," + nine + ",\"1\",\"4\",\"7\",\"3\",\"9\",\"2\",\"8\",\"5\",\"6\"", false},
        {"a number used twice",
         "\"X\",\"1\",\"1\"," + kByHoleFields.substr(kByHoleFields.find("\"3\"")) + ",\"18\"",
         false},
        {"a 19", "\"X\"," + kByHoleFields.substr(0, kByHoleFields.size() - 4) + "\"19\"", false},
        {"seventeen numbers", "\"X\"," + kByHoleFields.substr(0, kByHoleFields.size() - 5), false},
        {"a blank name", "\"   \"," + kByHoleFields, false},
        {"a name too long", "\"" + std::string(21, 'A') + "\"," + kByHoleFields, false},
        {"a letter for a number", "\"X\",\"A\"" + kByHoleFields.substr(3), false},
    };
    for (const auto& c : cases) {
        CourseStrokeIndex entry;
        EXPECT_EQ(ParseStrokeIndexLine(c.line, entry), c.usable) << c.what;
    }
}

TEST(StrokeIndexLineTest, TheIndexMustFitTheCourse) {
    const CourseStrokeIndex eighteen = ByHole("X");
    EXPECT_TRUE(IsStrokeIndexFor(eighteen.strokeIndex, 18));
    EXPECT_FALSE(IsStrokeIndexFor(eighteen.strokeIndex, 9));
    StrokeIndex nine{};
    for (size_t h = 1; h <= 9; ++h) {
        nine[h] = nine[h + 9] = static_cast<int16_t>(10 - h);
    }
    EXPECT_TRUE(IsStrokeIndexFor(nine, 9));
    EXPECT_FALSE(IsStrokeIndexFor(nine, 18));
}

class StrokeIndexFileTest : public DataTest {};

TEST_F(StrokeIndexFileTest, AnAbsentFileIsAnEmptyListAndIsNotCreated) {
    EXPECT_TRUE(LoadStrokeIndexes().empty());
    EXPECT_FALSE(data.Has(kStrokeIndexFile));
    RemoveStrokeIndex(Name("PINE"));
    EXPECT_FALSE(data.Has(kStrokeIndexFile));
    EXPECT_EQ(FileErrorFlag, 0);
}

// A damaged line and one for another course stay byte for byte; the course's own line is
// replaced in place, a new course goes in name order, and a second line of a course goes.
TEST_F(StrokeIndexFileTest, StoringReplacesOrAddsOnlyThatCoursesLine) {
    const std::string damaged = "\"BROKEN\",\"1\",\"2\"\r\n";
    data.Write(kStrokeIndexFile, ByHoleLine("ALDER") + damaged + ByHoleLine("OAK") +
                                     ByHoleLine("PINE") + ByHoleLine("OAK") + "\x1A");
    CourseStrokeIndex oak = ByHole("OAK");
    std::swap(oak.strokeIndex[1], oak.strokeIndex[18]);
    StoreStrokeIndex(oak);
    StoreStrokeIndex(ByHole("ELM"));
    EXPECT_EQ(data.Read(kStrokeIndexFile), ByHoleLine("ALDER") + damaged + ByHoleLine("ELM") +
                                               StrokeIndexLine(oak) + ByHoleLine("PINE"));
    const StrokeIndexList list = LoadStrokeIndexes();
    ASSERT_EQ(list.size(), 4U);  // the damaged line is not usable
    ASSERT_NE(FindStrokeIndex(list, Name("OAK")), nullptr);
    EXPECT_EQ(*FindStrokeIndex(list, Name("OAK")), oak.strokeIndex);
    EXPECT_EQ(FindStrokeIndex(list, Name("BROKEN")), nullptr);
    EXPECT_EQ(FileErrorFlag, 0);
}

TEST_F(StrokeIndexFileTest, RemovingTakesOutTheCoursesLinesOnly) {
    const std::string damaged = "\"PINE\",\"1\"\r\n";
    data.Write(kStrokeIndexFile, ByHoleLine("OAK") + damaged + ByHoleLine("PINE"));
    RemoveStrokeIndex(Name("PINE"));
    EXPECT_EQ(data.Read(kStrokeIndexFile), ByHoleLine("OAK"));
}

// A name with a double quote is written with an apostrophe, as the other settings files write
// it, and found again under its own spelling.
TEST_F(StrokeIndexFileTest, ACourseNamedWithAQuoteIsFoundAgain) {
    StoreStrokeIndex(ByHole("THE \"OLD\" ONE"));
    EXPECT_NE(FindStrokeIndex(LoadStrokeIndexes(), Name("THE \"OLD\" ONE")), nullptr);
    RemoveStrokeIndex(Name("THE \"OLD\" ONE"));
    EXPECT_EQ(data.Read(kStrokeIndexFile), "");
}

// A hand-edited line may leave a double quote inside an unquoted name: it stands for the same
// course, and storing that course replaces the line instead of adding a second.
TEST_F(StrokeIndexFileTest, AHandEditedNameWithAQuoteIsTheCourseOfThatName) {
    data.Write(kStrokeIndexFile, "OLD\"ONE," + kByHoleFields + "\r\n");
    EXPECT_NE(FindStrokeIndex(LoadStrokeIndexes(), Name("OLD\"ONE")), nullptr);
    StoreStrokeIndex(ByHole("OLD\"ONE"));
    EXPECT_EQ(LoadStrokeIndexes().size(), 1U);
}

// One that is there but cannot be read is reported, and never written over: the lines in it
// would be lost. So is one longer than is read, whose lines within the part read still count.
TEST_F(StrokeIndexFileTest, AFileThatCannotBeReadWholeIsReportedAndNotReplaced) {
    std::filesystem::create_directory(data.Path() / kStrokeIndexFile);
    Stay(3);
    EXPECT_TRUE(LoadStrokeIndexes().empty());
    StoreStrokeIndex(ByHole("PINE"));
    RemoveStrokeIndex(Name("PINE"));
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(FileErrorFlag, 1);
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / kStrokeIndexFile));

    std::filesystem::remove(data.Path() / kStrokeIndexFile);
    FileErrorFlag = 0;
    std::string longFile = ByHoleLine("OAK");
    while (longFile.size() <= 64 * 1024) {
        longFile += ByHoleLine("OTHER");
    }
    data.Write(kStrokeIndexFile, longFile + ByHoleLine("PINE"));
    const StrokeIndexList list = LoadStrokeIndexes();
    EXPECT_NE(FindStrokeIndex(list, Name("OAK")), nullptr);
    EXPECT_EQ(FindStrokeIndex(list, Name("PINE")), nullptr);
    EXPECT_EQ(FileErrorFlag, 0);
    Stay();
    RemoveStrokeIndex(Name("OAK"));
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_EQ(FileErrorFlag, 1);
    EXPECT_EQ(data.Read(kStrokeIndexFile), longFile + ByHoleLine("PINE"));
}

// Each step gives back the failure it told the handler in force, naming the file; the course
// list's change goes on without an unreadable Course.hcp, so it gives none of its own. A step
// that succeeds, or finds no file, gives none and tells none.
TEST_F(StrokeIndexFileTest, EachStepGivesTheFailureItTold) {
    ToldFailures failures;
    std::vector<FileFailure>& told = failures.told;
    const struct {
        const char* name;
        std::function<FileFailure()> step;
        bool givesIt;
    } steps[] = {
        {"load",
         [] {
             FileFailure failure;
             LoadStrokeIndexes(failure);
             return failure;
         },
         true},
        {"store", [] { return StoreStrokeIndex(ByHole("PINE")).failure; }, true},
        {"remove", [] { return RemoveStrokeIndex(Name("PINE")); }, true},
        {"remove with the course list",
         [] { return WriteCourseListRemovingStrokeIndex(Name("PINE")); }, false},
    };
    for (const auto& s : steps) {
        std::filesystem::remove(data.Path() / kStrokeIndexFile);  // the last step's file
        std::filesystem::create_directory(data.Path() / kStrokeIndexFile);
        told.clear();
        const FileFailure failure = s.step();
        ASSERT_EQ(told.size(), 1U) << s.name;
        EXPECT_EQ(told.front().file, kStrokeIndexFile) << s.name;
        EXPECT_EQ(failure.Line(), s.givesIt ? told.front().Line() : "") << s.name;
        std::filesystem::remove(data.Path() / kStrokeIndexFile);
        told.clear();
        EXPECT_EQ(s.step().code, 0) << s.name;
        EXPECT_TRUE(told.empty()) << s.name;
    }
}

// Lines kept from a hand edit may fill the file: a stroke index is stored while the file stays
// within the 64 KiB that is read, and one that would pass it leaves the file as it was, without
// the prompt, for the caller to tell the user.
TEST_F(StrokeIndexFileTest, AStoreThatWouldPassTheMostThatIsReadIsRefused) {
    const std::string line = StrokeIndexLine(ByHole("OAK"));
    const struct {
        const char* name;
        size_t filler;  // bytes of the kept line before the store
        bool stored;
    } cases[] = {
        {"filled to the byte", kStrokeIndexFileBytes - line.size(), true},
        {"one byte past", kStrokeIndexFileBytes - line.size() + 1, false},
    };
    for (const auto& c : cases) {
        // A line of no course this program knows, kept byte for byte by every rewrite.
        const std::string kept = "\"ZZ NOTES\",\"" + std::string(c.filler - 15, 'x') + "\"\r\n";
        ASSERT_EQ(kept.size(), c.filler) << c.name;
        data.Write(kStrokeIndexFile, kept);
        EXPECT_EQ(StoreStrokeIndex(ByHole("OAK")).full, !c.stored) << c.name;
        EXPECT_EQ(data.Read(kStrokeIndexFile), c.stored ? line + kept : kept) << c.name;
        EXPECT_EQ(FileErrorFlag, 0) << c.name;
        EXPECT_EQ(FindStrokeIndex(LoadStrokeIndexes(), Name("OAK")) != nullptr, c.stored) << c.name;
    }
}

}  // namespace
}  // namespace tlh
