// Adding a course on the par card of the screen library, choosing and deleting courses: over
// CourseTable, Course.lst and the selected course of CurrentSelection. No state between calls.
#include "entry/courses.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/checks.h"
#include "data/files.h"
#include "data/rules.h"
#include "data/strokeindex.h"
#include "entry/pickers.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "ui/errors.h"
#include "ui/gtnwstg.h"
#include "ui/help.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// F1 in the form's fields opens "Courses, Adding New".
constexpr int16_t kCoursesTopic = 3;

constexpr int16_t kFormFailed = 1;  // ShowScreen's mode after the library could not be read
constexpr int16_t kParRow = 11;     // the par card's entry row; hole h sits at column 4h + 2

// What the user has typed so far; after "No" at the question the texts are offered again.
struct CourseEntry {
    std::string holes = "2";  // "1" nine holes, "2" eighteen
    std::string name;
    std::string rating;
    std::string slope;
    std::array<std::string, 19> parText{};  // holes 1..18

    int16_t HoleCount() const { return holes == "1" ? int16_t{9} : int16_t{18}; }
};

enum class Answer : uint8_t { Abandon, StartAgain, Confirmed };

// The par card of the screen library, in a plain window that keeps what it covers.
bool OpenCourseForm() {
    OpenWindow(7, 3, 7, 75, ColourAttribute(7, 1), 0, 0, 0);
    int16_t mode = 0;
    ShowStoredScreen("Course.scr", mode);
    if (mode == kFormFailed) {
        CloseWindow();
        return false;
    }
    return true;
}

void DrawCourseDialog() {
    OpenWindow(12, 8, 7, 41, ColourAttribute(0, 7), 4, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Add Course"));
    WindowPrint(1, 1, "Nine or Eighteen Holes? (1=9, 2=18)");
    WindowPrint(2, 1, std::string(39, '\xC4'));
    WindowPrint(3, 1, "  Course Name:");
    WindowPrint(4, 1, "Course Rating:");
    WindowPrint(5, 1, " Course Slope:");
}

bool EditHoles(std::string& holes) {
    while (true) {
        int16_t exitKey = 0;
        std::string accepted;
        EditLine(13, 46, 7, 0, holes, 1, exitKey, "12", accepted);
        if (exitKey == Ascii::Esc) {
            return false;
        }
        if (accepted != "Bad") {
            return true;
        }
    }
}

// Name, rating and slope; Shift+Tab goes back a field. False after Esc.
bool EditCourseFields(CourseEntry& entry) {
    const std::array<std::string*, 3> texts = {&entry.name, &entry.rating, &entry.slope};
    constexpr std::array<int16_t, 3> kWidths = {kNameWidth, kRatingWidth, kSlopeWidth};
    size_t field = 0;
    while (field < texts.size()) {
        int16_t exitKey = 0;
        std::string accepted;
        EditLine(static_cast<int16_t>(15 + field), 25, 7, 0, *texts[field], kWidths[field], exitKey,
                 "", accepted);
        if (exitKey == Ascii::Esc) {
            return false;
        }
        if (field == 0 && !TypedCourseNameTrouble(entry.name).empty()) {
            ShowNotice(TypedCourseNameTrouble(entry.name));
        } else if (field == 1 && !TypedRatingTrouble(NumericValue(entry.rating)).empty()) {
            continue;
        } else if (exitKey == Scan::ShiftTab) {
            field = field == 0 ? 0 : field - 1;
        } else {
            ++field;
        }
    }
    return true;
}

enum class ParKey : uint8_t { Par, Back, Abandon };

// One key of the par card: 3, 4 or 5, Shift+Tab or Esc (a right click too); others are
// passed over.
ParKey ReadParKey(char& digit) {
    while (true) {
        int16_t ascii = 0;
        int16_t scan = 0;
        int16_t left = 0;
        int16_t right = 0;
        if (MouseButtons != 0) {
            ShowMousePointer();
        }
        WaitKeyOrMouse(MouseButtons, ascii, scan, left, right);
        if (MouseButtons != 0) {
            HideMousePointer();
        }
        if (right > 0 || (left == 0 && ascii == Ascii::Esc)) {
            return ParKey::Abandon;
        }
        if (left == 0 && ascii == 0 && scan == Scan::ShiftTab) {
            return ParKey::Back;
        }
        if (left == 0 && ascii >= '0' + kLowestPar && ascii <= '0' + kHighestPar) {
            digit = static_cast<char>(ascii);
            return ParKey::Par;
        }
    }
}

// A nine-hole course carries its nine pars twice, so the back nine repeats the front.
bool HandleParCard(CourseEntry& entry) {
    const int16_t holes = entry.HoleCount();
    int16_t hole = 1;
    ParKey key = ParKey::Par;
    while (hole <= holes && key != ParKey::Abandon) {
        SetCursorPosition(kParRow, static_cast<int16_t>(4 * hole + 2));
        ShowCursor(true);
        char digit = 0;
        key = ReadParKey(digit);
        if (key == ParKey::Back) {
            hole = std::max<int16_t>(1, static_cast<int16_t>(hole - 1));
        } else if (key == ParKey::Par) {
            const auto h = static_cast<size_t>(hole);
            entry.parText[h] = std::string(1, digit);
            if (holes == 9) {
                entry.parText[h + 9] = entry.parText[h];
            }
            ScreenPrint(kParRow, static_cast<int16_t>(4 * hole + 2), 15, 1, entry.parText[h]);
            ++hole;
        }
    }
    ShowCursor(false);
    return key != ParKey::Abandon;
}

bool EnterPars(CourseEntry& entry) {
    OpenWindow(17, 27, 3, 25, ColourAttribute(15, 6), 1, 1, ExplodeWindows);
    WindowCentre(1, "Enter Par For Each Hole");
    const bool entered = HandleParCard(entry);
    CloseWindow();
    return entered;
}

std::string WithLeadingBlank(int value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

// The pars go into staging slot 0; the totals window stays open for the question.
void DrawTotals(const CourseEntry& entry) {
    CourseRecord& staged = CourseTable[0];
    int front = 0;
    int back = 0;
    for (size_t hole = 1; hole <= 18; ++hole) {
        staged.par[hole] = RoundedValue(entry.parText[hole]);
        (hole <= 9 ? front : back) += staged.par[hole];
    }
    OpenWindow(15, 47, 6, 29, ColourAttribute(0, 7), 4, 1, ExplodeWindows);
    WindowPrint(1, 1, "Par For the Front Nine: ");
    WindowPrint(2, 1, " Par For the Back Nine: ");
    WindowPrint(3, 1, std::string(27, '\xC4'));
    WindowPrint(4, 1, "         Course Totals: ");
    ScreenPrint(16, 71, 0, 7, WithLeadingBlank(front));
    ScreenPrint(17, 71, 0, 7, WithLeadingBlank(back));
    ScreenPrint(19, 71, 0, 7, WithLeadingBlank(front + back));
}

// One pass of the dialog; it leaves only the dialog window open.
Answer HandleCourseDialog(CourseEntry& entry) {
    if (!EditHoles(entry.holes) || !EditCourseFields(entry) || !EnterPars(entry)) {
        return Answer::Abandon;
    }
    DrawTotals(entry);
    const std::string answer = AskAnswer("Correct - (Yes/no)?", "YN");
    CloseWindow();
    if (answer == "N") {
        return Answer::StartAgain;
    }
    return answer == "Y" ? Answer::Confirmed : Answer::Abandon;
}

bool CourseListed(const std::string& name) {
    for (int16_t slot = 1; slot <= CourseCount(); ++slot) {
        if (CourseTable[static_cast<size_t>(slot)].name == name) {
            return true;
        }
    }
    return false;
}

void StoreCourse(const CourseEntry& entry) {
    std::string name = entry.name;
    FitText(name, kNameWidth);
    if (CourseListed(name)) {
        ShowNotice("That Course Already Exists - Press Any Key: ");
        return;
    }
    CourseRecord& staged = CourseTable[0];
    staged.name = name;
    staged.rating = static_cast<float>(NumericValue(entry.rating));
    staged.slope = RoundedValue(entry.slope);
    staged.holes = entry.HoleCount();
    FileErrorFlag = 0;
    const int16_t slot = StoreNewCourse();
    if (FileErrorFlag != 0) {
        UndoNewCourse(slot);
        return;
    }
    CurrentSelection.courseSlot = slot;
    CurrentSelection.courseName = name;
    ShowSelectedCourse();
    CurrentSelection.courseChanged = true;
}

// Slots move up when an earlier course goes: the selected course is found again by name.
void FindSelectedCourse() {
    for (size_t slot = 1; slot < CourseTable.size(); ++slot) {
        if (CourseTable[slot].name == CurrentSelection.courseName) {
            CurrentSelection.courseSlot = static_cast<int16_t>(slot);
            return;
        }
    }
}

void RemovePickedCourse(int16_t slot) {
    const std::string name = CourseTable[static_cast<size_t>(slot)].name;
    if (name == CurrentSelection.courseName) {
        CurrentSelection.courseName = std::string(kNameWidth, ' ');
        ShowSelectedCourse();
    }
    RemoveCourse(slot);
    FileErrorFlag = 0;
    // Its stroke index goes with it, in one change with the course list.
    WriteCourseListRemovingStrokeIndex(name);
    FileErrorFlag = 0;
    // The table keeps the removal even when the file could not be rewritten, so the selected
    // course's slot has to follow it either way.
    FindSelectedCourse();
    CurrentSelection.courseChanged = true;
}

}  // namespace

void AddCourse() {
    const FormHelpScope help(kCoursesTopic);
    if (CourseCount() >= kMaxCourses) {
        ShowNotice("Too Many Courses");
        return;
    }
    InstallErrorHandler(ErrorHandlerKind::File);
    CourseTable[0].par.fill(0);
    if (!OpenCourseForm()) {
        return;
    }
    CourseEntry entry;
    Answer answer = Answer::StartAgain;
    while (answer == Answer::StartAgain) {
        entry.holes = "2";
        DrawCourseDialog();
        answer = HandleCourseDialog(entry);
        if (answer == Answer::Confirmed) {
            StoreCourse(entry);
        }
        CloseWindow();
    }
    CloseWindow();
}

void SelectCourse() {
    const int16_t slot = PickCourse(FrameTitle("Course Selection"));
    CloseWindow();
    if (slot <= 0) {
        return;
    }
    CurrentSelection.courseName = CourseTable[static_cast<size_t>(slot)].name;
    CurrentSelection.courseSlot = slot;
    ShowSelectedCourse();
    CurrentSelection.courseChanged = true;
}

void DeleteCourse() {
    if (IsBlankText(CourseTable[1].name)) {
        return;
    }
    const int16_t slot = PickCourse(FrameTitle("Delete Course"));
    if (slot > 0 && AskAnswer("Are You Sure? (Yes/no):", "YN") == "Y") {
        InstallErrorHandler(ErrorHandlerKind::File);
        RemovePickedCourse(slot);
    }
    CloseWindow();
}

}  // namespace tlh
