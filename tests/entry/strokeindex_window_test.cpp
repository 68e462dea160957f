// The Stroke Index window, opened with F2 from the modify-course screen: its fields under the
// pars, the numbers it refuses, the check that each is used once, and Course.hcp written only
// on "Yes".
#include "entry/strokeindex_window.h"

#include <gtest/gtest.h>

#include <string>

#include "data/strokeindex.h"
#include "entry/courses.h"
#include "platform/keycodes.h"
#include "tests/entry/entry_fixture.h"

namespace tlh::testing {
namespace {

constexpr uint8_t kF2 = Scan::F2;

std::string Line(const std::string& name, const std::string& numbers) {
    return "\"" + Field(name, 20) + "\"," + numbers + "\r\n";
}

const std::string kByHole =
    "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\","
    "\"15\",\"16\",\"17\",\"18\"";

// ALPHA, MIDDLE (eighteen holes) and NINE (nine holes); the modify screen on MIDDLE, F2 pressed
// in its rating field.
class StrokeIndexWindowTest : public EntryTest {
protected:
    StrokeIndexWindowTest() {
        PutCourseList(CourseBytes("ALPHA") + CourseBytes("MIDDLE") +
                      CourseBytes("NINE", kEighteenPars, kRating680, 120, 9));
    }
    void OpenOn(int down) {
        for (int i = 0; i < down; ++i) {
            console.Extended(80);
        }
        console.Enter().Extended(kF2);
    }
    // Types each number into its field, in hole order.
    void TypeNumbers(std::initializer_list<int> numbers) {
        for (int n : numbers) {
            console.Type(std::to_string(n)).Enter();
        }
    }
    // After the window: Esc in the modify screen's rating field leaves it without a change.
    void LeaveModify() { console.Esc(); }
};

TEST_F(StrokeIndexWindowTest, ShouldWriteTheNumbersOnYesAndLeaveTheCourseListAlone) {
    const std::string courses = data.Read("Course.lst");
    OpenOn(1);
    TypeNumbers({7, 15, 11, 1, 3, 17, 13, 5, 9, 8, 16, 12, 2, 4, 18, 14, 6});
    console.Type("10");
    Look().Enter();  // the last field, as it is typed
    Look().Type("y");
    LeaveModify();
    ModifyCourse();

    ASSERT_EQ(shots.size(), 2U);
    EXPECT_NE(Seen(0, 14, 20, 44).find("╡Stroke Index╞"), std::string::npos);
    EXPECT_EQ(Seen(0, 15, 22, 41), "   Front Nine: 7  15 11 1  3  17 13 5  9 ");
    EXPECT_EQ(Seen(0, 16, 22, 41), "    Back Nine: 8  16 12 2  4  18 14 6  10");
    EXPECT_EQ(Seen(0, 17, 22, 24), "Holes 1 to 18, each once");
    // The pars stay in view above the fields, in the same columns.
    EXPECT_EQ(Seen(0, 9, 22, 40), "   Front Nine: 4  4  3  4  5  4  3  4  5");
    EXPECT_EQ(MessageIn(1), "Correct - (Yes/no)?");
    EXPECT_EQ(data.Read(kStrokeIndexFile),
              Line("MIDDLE",
                   "\"7\",\"15\",\"11\",\"1\",\"3\",\"17\",\"13\",\"5\",\"9\",\"8\","
                   "\"16\",\"12\",\"2\",\"4\",\"18\",\"14\",\"6\",\"10\""));
    EXPECT_EQ(data.Read("Course.lst"), courses);
    EXPECT_EQ(WindowCount, 0);
    EXPECT_FALSE(EditorF2Hook) << "F2 outlived the modify screen";
}

// A number above the holes, or a letter, is edited again in place; a number used twice is
// refused with a message once every field is filled, and the fields come round again.
TEST_F(StrokeIndexWindowTest, ShouldRefuseANumberOutOfRangeAndOneUsedTwice) {
    OpenOn(1);
    console.Type("19").Enter().Type("x").Enter();  // hole 1 again, twice
    TypeNumbers({1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    Look().Enter();                     // the notice
    console.Enter().Type("2").Enter();  // hole 1 stays 1, hole 2 becomes 2
    for (int i = 0; i < 16; ++i) {
        console.Enter();
    }
    console.Type("y");
    LeaveModify();
    ModifyCourse();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(MessageIn(0), "Use Each Number 1 to 18 Once");
    EXPECT_EQ(data.Read(kStrokeIndexFile), Line("MIDDLE", kByHole));
}

// A nine-hole course has nine fields, numbered 1 to 9; the file repeats them for holes 10 to
// 18, as the course list repeats its pars.
TEST_F(StrokeIndexWindowTest, ShouldTakeNineNumbersOnANineHoleCourse) {
    OpenOn(2);
    TypeNumbers({2, 4, 6, 8, 1, 3, 5, 7});
    console.Type("9");
    Look().Enter();
    console.Type("y");
    LeaveModify();
    ModifyCourse();
    EXPECT_EQ(Seen(0, 15, 22, 41), "   Front Nine: 2  4  6  8  1  3  5  7  9 ");
    EXPECT_EQ(Seen(0, 16, 22, 23), "Holes 1 to 9, each once");
    const std::string nine = "\"2\",\"4\",\"6\",\"8\",\"1\",\"3\",\"5\",\"7\",\"9\"";
    EXPECT_EQ(data.Read(kStrokeIndexFile), Line("NINE", nine + "," + nine));
}

// The stored numbers fill the fields; Esc in a field, Esc or "No" at the question leave the
// file as it was; blanking every field and "Yes" takes the course's line out.
TEST_F(StrokeIndexWindowTest, ShouldShowTheStoredNumbersAndChangeNothingWithoutYes) {
    const std::string stored = Line("ALPHA", kByHole) + Line("MIDDLE", kByHole);
    data.Write(kStrokeIndexFile, stored);
    OpenOn(1);
    Look().Type("5").Esc();
    LeaveModify();
    ModifyCourse();
    EXPECT_EQ(Seen(0, 16, 22, 41), "    Back Nine: 10 11 12 13 14 15 16 17 18");
    EXPECT_EQ(data.Read(kStrokeIndexFile), stored);

    for (uint8_t answer : {uint8_t{27}, uint8_t{'n'}}) {
        OpenOn(1);
        for (int i = 0; i < 18; ++i) {
            console.Enter();
        }
        console.Key(answer);
        if (answer == 'n') {
            console.Esc();  // the fields come round again; Esc leaves the window
        }
        LeaveModify();
        ModifyCourse();
        EXPECT_EQ(data.Read(kStrokeIndexFile), stored) << answer;
    }

    OpenOn(1);
    for (int i = 0; i < 18; ++i) {
        console.Type(" ").Enter();
    }
    console.Type("y");
    LeaveModify();
    ModifyCourse();
    EXPECT_EQ(data.Read(kStrokeIndexFile), Line("ALPHA", kByHole));
    EXPECT_EQ(WindowCount, 0);
}

// Course.hcp kept lines of a hand edit up to the most that is read: "Yes" writes a stroke index
// that still fits, and one that would pass it is refused with a notice, the file as it was.
TEST_F(StrokeIndexWindowTest, ShouldRefuseAStrokeIndexThatWouldFillTheFilePastItsLimit) {
    const size_t line = Line("MIDDLE", kByHole).size();
    const struct {
        const char* name;
        size_t filler;  // bytes of the kept line
        bool stored;
    } cases[] = {
        {"filled to the byte", kStrokeIndexFileBytes - line, true},
        {"one byte past", kStrokeIndexFileBytes - line + 1, false},
    };
    for (const auto& c : cases) {
        const std::string kept = "\"ZZ NOTES\",\"" + std::string(c.filler - 15, 'x') + "\"\r\n";
        data.Write(kStrokeIndexFile, kept);
        shots.clear();
        OpenOn(1);
        TypeNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
        console.Type("y");
        if (!c.stored) {
            Look().Enter();  // the notice
        }
        LeaveModify();
        ModifyCourse();
        EXPECT_EQ(data.Read(kStrokeIndexFile), c.stored ? Line("MIDDLE", kByHole) + kept : kept)
            << c.name;
        ASSERT_EQ(shots.size(), c.stored ? 0U : 1U) << c.name;
        if (!c.stored) {
            EXPECT_EQ(MessageIn(0), "Stroke Index File Full");
        }
        EXPECT_EQ(WindowCount, 0) << c.name;
        EXPECT_EQ(console.ScriptLeft(), 0U) << c.name;
    }
}

// F2 in the window's own fields opens nothing more.
TEST_F(StrokeIndexWindowTest, ShouldOpenOnceAndNotFromItsOwnFields) {
    OpenOn(1);
    console.Extended(kF2).Esc();
    LeaveModify();
    ModifyCourse();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(console.ScriptLeft(), 0U);
    EXPECT_FALSE(data.Has(kStrokeIndexFile));
}

}  // namespace
}  // namespace tlh::testing
