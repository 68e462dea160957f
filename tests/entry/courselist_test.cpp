// The list of all courses (layout, scrolling, the pause key) and the modify screen (its
// fields, the two nines' checks, the list kept in order on disk).
#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <string>

#include "entry/courses.h"
#include "tests/entry/entry_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;

using CourseListTest = EntryTest;

TEST_F(CourseListTest, ShouldListEveryCourseWithItsParsTotalRatingAndSlope) {
    // A list made by hand may hold a nine-hole course without its second nine.
    PutCourseList(CourseBytes("NINE", kNinePars, kRating680, 113, 9) + CourseBytes("PEBBLE BEACH") +
                  CourseBytes("SHORT", Repeat(Word(4), 9) + Repeat(Word(0), 9), kRating680, 98, 9));
    // Keys that arrive while the lines are written would hold the list: these come later.
    console.Pause(1000);
    Look().Enter();
    ShowAllCourses();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(Seen(0, 2, 34, 14), "╡View Courses╞");
    EXPECT_EQ(Seen(0, 23, 28, 27), "╡Press Any Key to Continue╞");
    EXPECT_EQ(Seen(0, 3, 7, 11), "Course Name");
    EXPECT_EQ(SeenAttr(0, 3, 7), 0x1A);
    EXPECT_EQ(Seen(0, 3, 24, 55), "┌────Front Nine──────────Back Nine─────Total───Rtg──Slp");
    EXPECT_EQ(Seen(0, 4, 3, 76), Repeat("─", 76));
    EXPECT_EQ(Seen(0, 20, 3, 76), Repeat("─", 76));
    EXPECT_EQ(Seen(0, 5, 3, 76),
              "NINE                  4 4 3 5 4 4 3 5 4   4 4 3 5 4 4 3 5 4    72  68.0  113");
    EXPECT_EQ(Seen(0, 6, 3, 76),
              "PEBBLE BEACH          4 4 3 4 5 4 3 4 5   4 4 3 4 5 4 3 4 5    72  72.5  131");
    EXPECT_EQ(Seen(0, 7, 3, 76),
              "SHORT                 4 4 4 4 4 4 4 4 4                        36  68.0   98");
    EXPECT_EQ(SeenAttr(0, 5, 3), 0x1D);
    EXPECT_EQ(SeenAttr(0, 5, 25), 0x1D);
    EXPECT_EQ(SeenAttr(0, 5, 66), 0x1E);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(CourseListTest, ShouldScrollThe16thCourseOnAndHoldTheListOnAKey) {
    std::string bytes;
    for (int i = 1; i <= 17; ++i) {
        bytes += CourseBytes("C" + std::to_string(100 + i));
    }
    PutCourseList(bytes);
    // Keys that arrive while the lines are written would hold the list: these come later.
    console.Pause(1000);
    Look().Enter();
    ShowAllCourses();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(Seen(0, 5, 3, 4), "C103");
    EXPECT_EQ(Seen(0, 19, 3, 4), "C117");
    EXPECT_EQ(Seen(0, 20, 3, 1), "─");

    // A key waiting after the first line holds the list until the next key.
    console.Type("x");
    EXPECT_THROW(ShowAllCourses(), HeadlessInputExhausted);
    EXPECT_EQ(ScreenAt(5, 3, 4), "C101");
    EXPECT_EQ(ScreenAt(6, 3, 4), "    ");
}

class ModifyCourseTest : public EntryTest {
protected:
    ModifyCourseTest() {
        PutCourseList(CourseBytes("ALPHA") + CourseBytes("MIDDLE") + CourseBytes("ZED"));
    }
    // Picks MIDDLE, the second course.
    void PickMiddle() { console.Extended(80).Enter(); }
    void KeepNine() {
        for (int i = 0; i < 8; ++i) {
            console.Enter();
        }
    }
};

TEST_F(ModifyCourseTest, ShouldSaveTheEditedValuesAndKeepTheListInOrder) {
    PickMiddle();
    Look().Extended(71).Type("70.1").Enter().Type("120").Enter();
    // A 6 in the front nine is refused as a character and the par stays 4; in the back nine
    // it is a character allowed but not a par, so the field is asked again.
    console.Type("6").Enter();
    KeepNine();
    console.Type("6").Enter();
    // F1 ends the first-key rule, so Home goes back over the 6 before the 5 is typed.
    Look().Extended(71).Type("5").Enter();
    KeepNine();
    Look().Type("y");
    ModifyCourse();

    ASSERT_EQ(shots.size(), 3U);
    EXPECT_EQ(Seen(0, 5, 34, 16), "╡Modify: MIDDLE╞");
    EXPECT_NE(Seen(0, 12, 20, 44).find("╡F2 Stroke Index╞"), std::string::npos)
        << Seen(0, 12, 20, 44);  // the key that enters the stroke index
    EXPECT_EQ(Seen(0, 6, 22, 19), "Course Rating: 72.5");
    EXPECT_EQ(Seen(0, 7, 22, 18), " Course Slope: 131");
    EXPECT_EQ(Seen(0, 8, 21, 42), Repeat("─", 42));
    EXPECT_EQ(Seen(0, 9, 22, 40), "   Front Nine: 4  4  3  4  5  4  3  4  5");
    EXPECT_EQ(Seen(0, 10, 22, 40), "    Back Nine: 4  4  3  4  5  4  3  4  5");
    EXPECT_EQ(Seen(1, 10, 37, 2), "6 ");
    EXPECT_EQ(Seen(2, 9, 37, 2), "4 ");
    EXPECT_EQ(Seen(2, 10, 37, 2), "5 ");
    EXPECT_EQ(Seen(2, 6, 37, 4), "70.1");
    EXPECT_EQ(MessageIn(2), "Correct - (Yes/no)?");

    const std::string pars = Words({4, 4, 3, 4, 5, 4, 3, 4, 5, 5, 4, 3, 4, 5, 4, 3, 4, 5});
    EXPECT_EQ(data.Read("Course.lst"),
              CourseBytes("ALPHA") +
                  CourseBytes("MIDDLE", pars, std::bit_cast<uint32_t>(70.1F), 120) +
                  CourseBytes("ZED"));
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(ModifyCourseTest, ShouldGoBackAHoleWithShiftTabButNotBeforeTheFirstOfANine) {
    PickMiddle();
    console.Enter().Enter();
    // Front: hole 1 becomes 3, hole 2 5, Shift+Tab back to hole 1 and on again.
    console.Type("3").Enter().Type("5").ShiftTab().Enter().Enter();
    for (int i = 0; i < 7; ++i) {
        console.Enter();
    }
    // Back: Shift+Tab on hole 10 stays there.
    console.Type("3").ShiftTab().Type("5").Enter();
    KeepNine();
    console.Type("y");
    ModifyCourse();
    const std::string pars = Words({3, 5, 3, 4, 5, 4, 3, 4, 5, 5, 4, 3, 4, 5, 4, 3, 4, 5});
    EXPECT_EQ(data.Read("Course.lst"),
              CourseBytes("ALPHA") + CourseBytes("MIDDLE", pars) + CourseBytes("ZED"));
}

TEST_F(ModifyCourseTest, ShouldChangeNothingAfterEscAndGoRoundAgainAfterNo) {
    const std::string before = data.Read("Course.lst");
    PickMiddle();
    console.Type("70").Esc();
    ModifyCourse();
    PickMiddle();
    console.Type("70").Enter().Enter();
    for (int i = 0; i < 18; ++i) {
        console.Enter();
    }
    console.Esc();
    ModifyCourse();
    console.Esc();
    ModifyCourse();  // nothing picked
    EXPECT_EQ(data.Read("Course.lst"), before);
    EXPECT_EQ(CourseTable[2].rating, 72.5F);
    EXPECT_EQ(WindowCount, 0);

    // "No" asks every field again, starting from the texts as edited.
    PickMiddle();
    console.Type("70").Enter().Enter();
    for (int i = 0; i < 18; ++i) {
        console.Enter();
    }
    console.Type("n");
    Look().Enter().Type("99").Enter();
    for (int i = 0; i < 18; ++i) {
        console.Enter();
    }
    console.Type("y");
    ModifyCourse();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(Seen(0, 6, 37, 4), "70  ");
    EXPECT_EQ(CourseTable[2].rating, 70.0F);
    EXPECT_EQ(CourseTable[2].slope, 99);
}

TEST_F(ModifyCourseTest, ShouldKeepTheChangeInTheTableWhenTheListCannotBeWritten) {
    const std::string before = data.Read("Course.lst");
    machine.dos.failStep = [](std::string_view step) { return step == "write" ? ENOSPC : 0; };
    PickMiddle();
    console.Enter().Type("99").Enter();
    for (int i = 0; i < 18; ++i) {
        console.Enter();
    }
    console.Type("y");
    Stay();
    ModifyCourse();
    machine.dos.failStep = nullptr;
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(data.Read("Course.lst"), before);
    EXPECT_EQ(CourseTable[2].slope, 99);
}

}  // namespace
}  // namespace tlh
