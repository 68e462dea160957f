// Adding, choosing and deleting courses with scripted keys: the dialog over the par card, the
// totals, the refusals, the course list on disk and the selected course.
#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <string>
#include <vector>

#include "entry/courses.h"
#include "tests/entry/entry_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// Expected par bytes of a course with par 4 on all eighteen holes, for the tests that type the key
// 4 throughout.
const std::string kAllFours = Repeat(Word(4), 18);

// Gives the bit pattern of a rating, so a stored rating is compared exactly, byte for byte, and
// not within a tolerance.
uint32_t Bits(float rating) {
    return std::bit_cast<uint32_t>(rating);
}

// AddCourse refuses to open without its form in tlh.hlp, so the constructor writes that library
// before a test body runs. It is written once per test: the loops that call ResetDataStore rely on
// the file still being on disk afterwards.
class CourseScreenTest : public EntryTest {
protected:
    CourseScreenTest() { WriteParCardLibrary(); }

    // The dialog's keys: the holes answer ("" keeps 2), name, rating and slope, then the
    // par keys.
    void TypeCourse(const std::string& holes, const std::string& name, const std::string& rating,
                    const std::string& slope, const std::string& pars) {
        // The four fields each end with Enter, but the par keys do not, because the card moves on
        // after each accepted digit. The answer to the closing question is left out, so each test
        // scripts its own.
        console.Type(holes).Enter().Type(name).Enter().Type(rating).Enter().Type(slope).Enter();
        console.Type(pars);
    }

    // Sets the selection in memory without running a screen. courseChanged is left alone, so a
    // later check of that flag sees what the screen under test did. Slots count from 1, as the
    // indexes of CourseTable do.
    void SelectCourseNamed(const std::string& name, int16_t slot) {
        CurrentSelection.courseName = Field(name, 20);
        CurrentSelection.courseSlot = slot;
    }
};

// With the three ignored keys dropped, the script leaves 4 4 3 5 4 4 3 5 4, which adds up to 36. A
// nine-hole course gets the same pars for its back nine, hence 36 again and a total of 72.
TEST_F(CourseScreenTest, ShouldAddANineHoleCourseWithBothNinesAndSelectIt) {
    data.Write("Course.lst", "");
    // 6, a blank and x are not pars and are passed over.
    TypeCourse("1", "pebble beach", "72.5", "131", "443654 43x54");
    // F1 is scripted before the answer, so the snapshot shows the finished form while the question
    // is still waiting. After AddCourse returns the windows are closed and nothing of this could
    // be read from the screen.
    Look().Type("y");
    AddCourse();

    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(Seen(0, 12, 22, 12), "╡Add Course╞");
    EXPECT_EQ(Seen(0, 13, 9, 35), "Nine or Eighteen Holes? (1=9, 2=18)");
    EXPECT_EQ(Seen(0, 15, 9, 14), "  Course Name:");
    EXPECT_EQ(Seen(0, 16, 9, 14), "Course Rating:");
    EXPECT_EQ(Seen(0, 17, 9, 14), " Course Slope:");
    EXPECT_EQ(Seen(0, 11, 6, 33), "4···4···3···5···4···4···3···5···4");
    // The card's own dots have attribute 0x17; a typed par is written brighter, as 0x1F on the
    // same blue.
    EXPECT_EQ(SeenAttr(0, 11, 6), 0x1F);
    // Holes lie four columns apart from column 6, so hole 10 would start at 6 + 9 * 4 = 42. The
    // dots there must be untouched although the back nine has its pars in the totals and in the
    // file.
    EXPECT_EQ(Seen(0, 11, 42, 4), "····") << "the back nine is not typed on the card";
    EXPECT_EQ(Seen(0, 16, 48, 26), "Par For the Front Nine: 36");
    EXPECT_EQ(Seen(0, 17, 48, 26), " Par For the Back Nine: 36");
    EXPECT_EQ(Seen(0, 19, 48, 26), "         Course Totals: 72");
    EXPECT_EQ(MessageIn(0), "Correct - (Yes/no)?");

    // The record carries all eighteen pars together with the hole count 9, and the name in
    // capitals.
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("PEBBLE BEACH", kNinePars, kRating725, 131, 9));
    EXPECT_EQ(CurrentSelection.courseName, Field("PEBBLE BEACH", 20));
    EXPECT_EQ(CurrentSelection.courseSlot, 1);
    EXPECT_TRUE(CurrentSelection.courseChanged);
    EXPECT_EQ(ScreenAt(25, 61, 20), Field("PEBBLE BEACH", 20));
    EXPECT_EQ(AttrAt(25, 61), 0x70);
    EXPECT_EQ(WindowCount, 0);
    EXPECT_FALSE(machine.video.cursor.visible);
    EXPECT_EQ(ScreenAt(11, 6, 1), " ") << "the par card is put away";
}

// A refused rating opens no message box, so the scripted F1 must be reached first at the final
// question. One snapshot showing that question proves the dialog went straight back to the field.
TEST_F(CourseScreenTest, ShouldRefuseARatingAbove99Point9SilentlyAndStoreTheNumericValue) {
    struct Case {
        std::string keys;  // typed into the rating field, Enter between attempts
        float rating;
    };
    // In the first case 100 is refused and 99.9 is typed in its place. The others show how text
    // becomes a number: no digits give 0, reading stops at the x in 72x, the blank in "6 8" is
    // skipped to give 68, and a negative rating is accepted because only the upper limit is
    // tested.
    const Case cases[] = {
        {"100\r99.9", 99.9F}, {"abc", 0.0F}, {"72x", 72.0F}, {"6 8", 68.0F}, {"-5", -5.0F},
    };
    for (const Case& c : cases) {
        shots.clear();
        ResetDataStore();
        data.Write("Course.lst", "");
        TypeCourse("", "Links", c.keys, "113", std::string(18, '4'));
        // Enter alone takes the capitalised answer, Yes, so the course is saved without typing y.
        Look().Enter();
        AddCourse();
        ASSERT_EQ(shots.size(), 1U) << c.keys;
        EXPECT_EQ(MessageIn(0), "Correct - (Yes/no)?") << c.keys;
        EXPECT_EQ(data.Read("Course.lst"), CourseBytes("LINKS", kAllFours, Bits(c.rating), 113))
            << c.keys;
    }
}

// The new course must land in its sorted place and the selection must follow it there. In the last
// case leading blanks and letter case are ignored, so "  Middle" counts as the listed MIDDLE.
TEST_F(CourseScreenTest, ShouldInsertANewCourseInNameOrderAndRefuseANameListedInAnyCase) {
    struct Case {
        const char* typed;
        std::vector<const char*> after;  // "" marks the refusal
        // Expected place of the new course, counted from 1. The value 0 stands for the refused
        // case and switches both the scripted keys and the checks below.
        int16_t slot;
    };
    const Case cases[] = {
        {"aardvark", {"AARDVARK", "MIDDLE"}, 1},
        {"zed", {"MIDDLE", "ZED"}, 2},
        {"  Middle", {"MIDDLE"}, 0},
    };
    for (const Case& c : cases) {
        shots.clear();
        ResetDataStore();
        PutCourseList(CourseBytes("MIDDLE"));
        SelectCourseNamed("MIDDLE", 1);
        // These fields equal the defaults of CourseBytes, so one call with just a name describes
        // the new record as well as the one already listed.
        TypeCourse("", c.typed, "72.5", "131", "443454345443454345");
        console.Type("y");
        // The name is compared with the list after the question is answered, so the refusal needs
        // a further key to put its message away.
        if (c.slot == 0) {
            Look().Enter();
        }
        AddCourse();
        std::string expected;
        for (const char* name : c.after) {
            expected += CourseBytes(name);
        }
        EXPECT_EQ(data.Read("Course.lst"), expected) << c.typed;
        if (c.slot == 0) {
            ASSERT_EQ(shots.size(), 1U);
            EXPECT_EQ(MessageIn(0), "That Course Already Exists - Press Any Key:");
            EXPECT_EQ(CurrentSelection.courseSlot, 1);
            EXPECT_FALSE(CurrentSelection.courseChanged);
        } else {
            // Turns the slot, counted from 1, into an index counted from 0: slot 2 reads after[1],
            // which is ZED. The name matters as well as the slot, since AARDVARK takes slot 1, the
            // very slot MIDDLE was selected at.
            const char* stored = c.after.at(static_cast<size_t>(c.slot) - 1);
            EXPECT_EQ(CurrentSelection.courseName, Field(stored, 20)) << c.typed;
            EXPECT_EQ(CurrentSelection.courseSlot, c.slot) << c.typed;
        }
        EXPECT_EQ(WindowCount, 0);
    }
}

// The name is required, but rating and slope may be left empty and are then stored as 0. The name
// is checked as soon as its field is left, so the message comes before the rating is asked for.
TEST_F(CourseScreenTest, ShouldAskForTheCourseNameAgainWhenItIsBlank) {
    data.Write("Course.lst", "");
    console.Enter().Type("   ").Enter();
    Look().Enter();
    console.Type("Links").Enter().Enter().Enter().Type(std::string(18, '4'));
    console.Type("y");
    AddCourse();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(MessageIn(0), "Course Must Have a Name");
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("LINKS", kAllFours, 0, 0));
}

// The limit is tested before the form opens: cell 7,3 is the top left corner of the par card and
// would show a dot if the card had been drawn.
TEST_F(CourseScreenTest, ShouldRefuseASixtyFifthCourseAndAFormWithoutItsLibrary) {
    std::string bytes;
    for (int i = 0; i < 64; ++i) {
        // Starting at 100 keeps every number three digits long, so C100 to C163 are in name order.
        bytes += CourseBytes("C" + std::to_string(100 + i));
    }
    PutCourseList(bytes);
    Look().Enter();
    AddCourse();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(MessageIn(0), "Too Many Courses");
    EXPECT_EQ(Seen(0, 7, 3, 1), " ") << "the par card was opened";
    EXPECT_EQ(data.Read("Course.lst"), bytes);

    shots.clear();
    ResetDataStore();
    PutCourseList("");
    // Overwrites the library from the constructor with one too short to hold the form.
    data.Write("tlh.hlp", "too short");
    Look().Enter();
    AddCourse();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(MessageIn(0), "TLH.HLP file corrupt or missing - Press Any Key");
    EXPECT_EQ(console.ScriptLeft(), 0U) << "the dialog went on without its form";
    EXPECT_EQ(WindowCount, 0);
}

// After No the name, rating and slope come back as typed, but the hole count returns to 2 and the
// pars are typed afresh. The first pass therefore needs nine par keys and the second eighteen, and
// 18 * 3 gives the total of 54.
TEST_F(CourseScreenTest, ShouldStartTheDialogAgainAfterNoKeepingTheTypedFields) {
    data.Write("Course.lst", "");
    TypeCourse("1", "pebble", "70", "120", std::string(9, '4'));
    console.Type("n");
    Look().Enter();
    Look().Enter();
    Look().Enter().Enter();
    console.Type(std::string(18, '3'));
    Look().Type("y");
    AddCourse();
    ASSERT_EQ(shots.size(), 4U);
    EXPECT_EQ(Seen(0, 13, 46, 1), "2");
    EXPECT_EQ(Seen(1, 15, 25, 20), Field("pebble", 20));
    EXPECT_EQ(Seen(2, 16, 25, 4), "70  ");
    EXPECT_EQ(Seen(3, 19, 48, 26), "         Course Totals: 54");
    EXPECT_EQ(data.Read("Course.lst"),
              CourseBytes("PEBBLE", Repeat(Word(3), 18), Bits(70.0F), 120, 18));
}

// Going back must not lose what was entered: abc and 71 are confirmed with Enter alone on the
// second visit and still reach the file. On the card the 5 replaces the 4 of hole 1, and seventeen
// more keys fill the remaining holes.
TEST_F(CourseScreenTest, ShouldGoBackAFieldAndAHoleWithShiftTab) {
    data.Write("Course.lst", "");
    // Shift+Tab on the name stays on the name; on the rating it goes back to the name.
    console.Enter().Type("abc").ShiftTab().Enter().Type("71").ShiftTab().Enter().Enter();
    console.Type("125").Enter();
    // Shift+Tab on hole 1 does nothing; from hole 2 it goes back to hole 1.
    console.ShiftTab().Type("4").ShiftTab().Type("5").Type(std::string(17, '4'));
    Look().Type("y");
    AddCourse();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(Seen(0, 11, 6, 5), "5···4");
    EXPECT_EQ(data.Read("Course.lst"),
              CourseBytes("ABC", Word(5) + Repeat(Word(4), 17), Bits(71.0F), 125, 18));
}

// Each script stops at a later stage of the dialog, so a different set of windows is open when Esc
// arrives. All must be closed, the cursor hidden and the top row of the par card cleared.
TEST_F(CourseScreenTest, ShouldCloseEveryWindowAndAddNothingAfterEsc) {
    PutCourseList(CourseBytes("MIDDLE"));
    const std::vector<std::string> scripts = {
        "\x1B",                                              // the holes
        "\r\x1B",                                            // the name
        "\rabc\r\x1B",                                       // the rating
        "\rabc\r70\r120\r44\x1B",                            // the par card
        "\rabc\r70\r120\r" + std::string(18, '4') + "\x1B",  // the question
    };
    for (const std::string& keys : scripts) {
        for (char k : keys) {
            console.Key(static_cast<uint8_t>(k));
        }
        AddCourse();
        // The scripts contain control characters, so a failure prints the length instead; 1, 2, 6,
        // 15 and 31 tell them apart.
        EXPECT_EQ(WindowCount, 0) << keys.size();
        EXPECT_FALSE(machine.video.cursor.visible) << keys.size();
        EXPECT_EQ(ScreenAt(7, 3, 75), Blanks(75)) << keys.size();
    }
    // A right click leaves the par card as Esc does.
    console.Enter().Type("abc").Enter().Enter().Enter().Type("4").RightClick(11, 10);
    AddCourse();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("MIDDLE"));
    EXPECT_FALSE(CurrentSelection.courseChanged);
}

// AARDVARK sorts ahead of MIDDLE and moves it to slot 2 before the write fails. Taking the new
// course out must bring MIDDLE back to slot 1, or the selected slot would point at the wrong
// course.
TEST_F(CourseScreenTest, ShouldTakeTheCourseOutAgainWhenTheListCannotBeWritten) {
    PutCourseList(CourseBytes("MIDDLE"));
    SelectCourseNamed("MIDDLE", 1);
    // Fails each write step with a full disk and lets the other steps pass.
    machine.dos.failStep = [](std::string_view step) { return step == "write" ? ENOSPC : 0; };
    TypeCourse("", "aardvark", "70", "120", std::string(18, '4'));
    console.Type("y");
    Stay();
    AddCourse();
    machine.dos.failStep = nullptr;
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(CourseCount(), 1);
    EXPECT_EQ(CourseTable[1].name, Field("MIDDLE", 20));
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("MIDDLE"));
    EXPECT_EQ(CurrentSelection.courseSlot, 1);
    EXPECT_FALSE(CurrentSelection.courseChanged);
}

// Three courses in name order, so ALPHA, MIDDLE and ZED start in slots 1, 2 and 3.
class CourseChoiceTest : public CourseScreenTest {
protected:
    CourseChoiceTest() {
        PutCourseList(CourseBytes("ALPHA") + CourseBytes("MIDDLE") + CourseBytes("ZED"));
    }
};

TEST_F(CourseChoiceTest, ShouldSelectThePickedCourseAndKeepTheSelectionWithoutAPick) {
    // Extended key 80 is the down arrow: one step from ALPHA puts the bar on MIDDLE.
    console.Extended(80).Enter();
    SelectCourse();
    EXPECT_EQ(CurrentSelection.courseName, Field("MIDDLE", 20));
    EXPECT_EQ(CurrentSelection.courseSlot, 2);
    EXPECT_TRUE(CurrentSelection.courseChanged);
    EXPECT_EQ(ScreenAt(25, 61, 20), Field("MIDDLE", 20));

    // The first pick set the flag; clearing it here lets the check after Esc show that leaving the
    // list does not set it again.
    CurrentSelection.courseChanged = false;
    console.Esc();
    SelectCourse();
    EXPECT_EQ(CurrentSelection.courseSlot, 2);
    EXPECT_FALSE(CurrentSelection.courseChanged);
    EXPECT_EQ(WindowCount, 0);
}

// Enter picks the first row, ALPHA, although ZED is selected. ZED then moves from slot 3 to slot
// 2, and courseChanged is set because of the new slot even though the name is the same.
TEST_F(CourseChoiceTest, ShouldKeepTheSelectedCourseAtItsNewSlotWhenAnEarlierOneIsDeleted) {
    SelectCourseNamed("ZED", 3);
    console.Enter();
    Look().Type("y");
    DeleteCourse();
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(MessageIn(0), "Are You Sure? (Yes/no):");
    EXPECT_NE(Seen(0, 4, 24, 22).find("╡Delete Course╞"), std::string::npos);
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("MIDDLE") + CourseBytes("ZED"));
    EXPECT_EQ(CurrentSelection.courseName, Field("ZED", 20));
    EXPECT_EQ(CurrentSelection.courseSlot, 2);
    EXPECT_TRUE(CurrentSelection.courseChanged);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(CourseChoiceTest, ShouldLeaveNoCourseSelectedWhenTheSelectedOneIsDeleted) {
    SelectCourseNamed("MIDDLE", 2);
    // Puts the name on the status line first, so the blanks expected there later prove that the
    // deletion erased it.
    ScreenPrint(25, 61, 0, 7, CurrentSelection.courseName);
    console.Extended(80).Enter().Enter();
    DeleteCourse();
    EXPECT_EQ(data.Read("Course.lst"), CourseBytes("ALPHA") + CourseBytes("ZED"));
    EXPECT_EQ(CurrentSelection.courseName, Blanks(20));
    EXPECT_EQ(ScreenAt(25, 61, 20), Blanks(20));
}

// The deleted course's line goes from Course.hcp with it; the other courses' lines stay.
TEST_F(CourseChoiceTest, ShouldTakeTheDeletedCoursesStrokeIndexOutWithIt) {
    const std::string alpha = "\"" + Field("ALPHA", 20) + "\",\"1\"\r\n";
    data.Write("Course.hcp", alpha + "\"" + Field("MIDDLE", 20) + "\",\"2\"\r\n");
    console.Extended(80).Enter().Enter();
    DeleteCourse();
    EXPECT_EQ(data.Read("Course.hcp"), alpha);
}

// Unlike a failed addition, a failed deletion is not undone in memory: ALPHA stays out of the
// table, which then holds two courses. The selected slot has to match that table, so ZED is
// expected at 2.
TEST_F(CourseChoiceTest, ShouldFollowTheTableWhenTheDeletionCannotBeWritten) {
    data.Write("Course.hcp", "\"" + Field("ZED", 20) + "\",\"1\"\r\n");
    SelectCourseNamed("ZED", 3);
    machine.dos.failStep = [](std::string_view step) { return step == "rename" ? EACCES : 0; };
    console.Enter().Type("y");
    Stay();
    DeleteCourse();
    machine.dos.failStep = nullptr;
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(CourseCount(), 2);
    EXPECT_EQ(CurrentSelection.courseSlot, 2) << "the slot no longer holds the selected course";
    EXPECT_EQ(CourseTable[2].name, Field("ZED", 20));
    // The course list still holds the course, so its stroke index stays too.
    EXPECT_EQ(data.Read("Course.hcp"), "\"" + Field("ZED", 20) + "\",\"1\"\r\n");
}

// Each pass must leave all three courses in place, since the next pass and the final check count
// on them.
TEST_F(CourseChoiceTest, ShouldKeepEveryCourseAfterNoOrEscAndAskNothingWithoutCourses) {
    for (uint8_t answer : {uint8_t{'n'}, uint8_t{27}}) {
        console.Enter().Key(answer);
        DeleteCourse();
        EXPECT_EQ(CourseCount(), 3);
        EXPECT_EQ(WindowCount, 0);
    }
    EXPECT_EQ(data.Read("Course.lst"),
              CourseBytes("ALPHA") + CourseBytes("MIDDLE") + CourseBytes("ZED"));

    // Empties the course table. No keys are scripted from here on, so both screens must return
    // without asking for one.
    ResetDataStore();
    DeleteCourse();
    ModifyCourse();
    EXPECT_EQ(WindowCount, 0);
}

}  // namespace
}  // namespace tlh
