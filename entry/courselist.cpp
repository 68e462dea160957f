// Listing every course and modifying a course's rating, slope and pars, over CourseTable and
// Course.lst. No state between calls.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "data/checks.h"
#include "data/files.h"
#include "data/rules.h"
#include "entry/courses.h"
#include "entry/pickers.h"
#include "entry/strokeindex_window.h"
#include "platform/cp437.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "ui/errors.h"
#include "ui/gtnwstg.h"
#include "ui/help.h"
#include "ui/message.h"
#include "ui/numform.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// F1 in the form's fields opens "Courses, Adding New".
constexpr int16_t kCoursesTopic = 3;

// The course lines fill screen rows 5 to 19; the fifteenth line on scrolls the area up.
constexpr int16_t kFirstLineRow = 5;
constexpr int16_t kLinesShown = 15;

void DrawCourseListHeading() {
    const int16_t heading = ColourAttribute(10, 1);
    WindowPrintAttr(1, 5, heading, "Course Name");
    WindowPrintAttr(1, 22, heading,
                    Utf8ToCp437("┌────Front Nine──────────Back Nine─────Total───Rtg──Slp"));
    const int16_t rule = ColourAttribute(14, 1);
    WindowPrintAttr(2, 1, rule, std::string(76, '\xC4'));
    WindowPrintAttr(18, 1, rule, std::string(76, '\xC4'));
}

std::string WithLeadingBlank(int value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

// The back nine stops at its first hole without a par.
void DrawCourseLine(const CourseRecord& course, int16_t row) {
    ScreenPrint(row, 3, 13, 1, course.name);
    int total = 0;
    for (int16_t hole = 1; hole <= 18; ++hole) {
        total += course.par[static_cast<size_t>(hole)];
    }
    for (int16_t hole = 1; hole <= 18; ++hole) {
        const int16_t par = course.par[static_cast<size_t>(hole)];
        if (hole >= 10 && par == 0) {
            break;
        }
        const int16_t col = static_cast<int16_t>(hole <= 9 ? 2 * hole + 22 : 2 * hole + 24);
        ScreenPrint(row, col, 13, 1, WithLeadingBlank(par));
    }
    ScreenPrint(row, 65, 14, 1, FormatNumber("###", total));
    ScreenPrint(row, 70, 14, 1, FormatNumber("##.#", static_cast<double>(course.rating)));
    ScreenPrint(row, 76, 14, 1, FormatNumber("###", course.slope));
}

// The row for line number `line` (from 1), scrolling once the area is full.
int16_t ListLineRow(int16_t line) {
    if (line <= kLinesShown) {
        return static_cast<int16_t>(kFirstLineRow + line - 1);
    }
    const auto lastRow = static_cast<int16_t>(kFirstLineRow + kLinesShown - 1);
    ScrollUp(kFirstLineRow, 3, lastRow, 78, 1);
    return lastRow;
}

// A key pressed while the list runs holds it until the next key.
void HandlePauseKey() {
    int16_t ascii = 0;
    int16_t scan = 0;
    int16_t left = 0;
    int16_t right = 0;
    PollKeyOrMouse(MouseButtons, ascii, scan, left, right);
    if (ascii != 0 || scan != 0 || left != 0 || right != 0) {
        WaitKeyOrMouse(MouseButtons, ascii, scan, left, right);
    }
}

// ---- Modify ---------------------------------------------------------------------------------

// The texts being edited, starting from the course's values.
struct CourseTexts {
    std::string rating;
    std::string slope;
    std::array<std::string, 19> par{};  // holes 1..18
};

// One nine of the par rows: its holes, the screen row of its fields, the window row its
// values are shown on and the characters its fields take.
struct NineRow {
    int16_t firstHole;
    int16_t fieldRow;
    int16_t shownRow;
    const char* accepted;
};

// A front-nine par outside "345 " is refused as an invalid character and keeps its old
// value; the back nine takes any digit, so an out-of-range par there is edited again.
constexpr NineRow kFrontNine = {1, 9, 4, "345 "};
constexpr NineRow kBackNine = {10, 10, 5, "1234567890 "};

CourseTexts TextsOf(const CourseRecord& course) {
    CourseTexts texts;
    texts.rating = NumberText(static_cast<double>(course.rating));
    texts.slope = NumberText(course.slope);
    for (size_t hole = 1; hole <= 18; ++hole) {
        texts.par[hole] = NumberText(course.par[hole]);
    }
    return texts;
}

void DrawModifyCourse(const CourseRecord& course, const CourseTexts& texts) {
    std::string name = course.name;
    StripText(name);
    OpenWindow(5, 20, 8, 44, ColourAttribute(0, 7), 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Modify: " + name));
    // F2 in any field enters the stroke index: say so where the pick list names its keys.
    WindowTitle(5, FrameTitle("F2 Stroke Index"));
    WindowPrint(1, 2, "Course Rating:");
    WindowPrint(2, 2, " Course Slope:");
    WindowPrint(3, 1, std::string(42, '\xC4'));
    WindowPrint(4, 2, "   Front Nine:");
    WindowPrint(5, 2, "    Back Nine:");
    WindowPrint(1, 17, texts.rating);
    WindowPrint(2, 17, texts.slope);
    for (int16_t hole = 1; hole <= 18; ++hole) {
        const bool front = hole <= 9;
        WindowPrint(front ? 4 : 5, static_cast<int16_t>(front ? 3 * hole + 14 : 3 * hole - 13),
                    texts.par[static_cast<size_t>(hole)]);
    }
}

// A field of the modify window at screen (row, 37), shown again at window (shownRow, 17).
bool EditValue(int16_t row, int16_t width, int16_t shownRow, std::string& text) {
    int16_t exitKey = 0;
    std::string accepted;
    EditLine(row, 37, 7, 0, text, width, exitKey, "", accepted);
    if (exitKey == Ascii::Esc) {
        return false;
    }
    WindowPrint(shownRow, 17, text);
    return true;
}

bool EditNine(const NineRow& nine, CourseTexts& texts) {
    const auto lastHole = static_cast<int16_t>(nine.firstHole + 8);
    int16_t hole = nine.firstHole;
    while (hole <= lastHole) {
        const auto col = static_cast<int16_t>(3 * (hole - nine.firstHole + 1));
        std::string& text = texts.par[static_cast<size_t>(hole)];
        int16_t exitKey = 0;
        std::string accepted;
        EditLine(nine.fieldRow, static_cast<int16_t>(col + 34), 7, 0, text, 2, exitKey,
                 nine.accepted, accepted);
        if (exitKey == Ascii::Esc) {
            return false;
        }
        // The field takes digits and blanks only, so its value is whole.
        if (!StorablePar(static_cast<int>(NumericValue(text)))) {
            continue;
        }
        WindowPrint(nine.shownRow, static_cast<int16_t>(col + 14), text);
        const bool back = exitKey == Scan::ShiftTab;
        hole = back ? std::max(nine.firstHole, static_cast<int16_t>(hole - 1))
                    : static_cast<int16_t>(hole + 1);
    }
    return true;
}

// Rating, slope and both nines, then the question; "No" goes round again with the texts as
// edited. False when the user left without saving.
bool HandleModifyCourse(CourseTexts& texts) {
    while (true) {
        if (!EditValue(6, kRatingWidth, 1, texts.rating) ||
            !EditValue(7, kSlopeWidth, 2, texts.slope) || !EditNine(kFrontNine, texts) ||
            !EditNine(kBackNine, texts)) {
            return false;
        }
        const std::string answer = AskAnswer("Correct - (Yes/no)?", "YN");
        if (answer != "N") {
            return answer == "Y";
        }
    }
}

// F2 in any field of the modify window opens the course's stroke index, while it is open.
class StrokeIndexKey {
public:
    explicit StrokeIndexKey(int16_t slot)
        : previous(std::exchange(EditorF2Hook, [slot] { EditStrokeIndex(slot); })) {}
    ~StrokeIndexKey() { EditorF2Hook = previous; }
    StrokeIndexKey(const StrokeIndexKey&) = delete;
    StrokeIndexKey& operator=(const StrokeIndexKey&) = delete;

private:
    std::function<void()> previous;
};

// The name and the place in the list stay, so the list is written as it stands.
void SaveCourse(CourseRecord& course, const CourseTexts& texts) {
    course.rating = static_cast<float>(NumericValue(texts.rating));
    course.slope = RoundedValue(texts.slope);
    for (size_t hole = 1; hole <= 18; ++hole) {
        course.par[hole] = RoundedValue(texts.par[hole]);
    }
    InstallErrorHandler(ErrorHandlerKind::File);
    FileErrorFlag = 0;
    WriteCourseList();
    FileErrorFlag = 0;
}

}  // namespace

void ShowAllCourses() {
    OpenWindow(2, 2, 22, 78, ColourAttribute(14, 1), 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("View Courses"));
    WindowTitle(5, FrameTitle("Press Any Key to Pause"));
    DrawCourseListHeading();
    for (int16_t slot = 1; slot <= CourseCount(); ++slot) {
        DrawCourseLine(CourseTable[static_cast<size_t>(slot)], ListLineRow(slot));
        HandlePauseKey();
    }
    WindowTitle(5, FrameTitle("Press Any Key to Continue"));
    std::string key;
    GetKey(key);
    CloseWindow();
}

void ModifyCourse() {
    const FormHelpScope help(kCoursesTopic);
    if (IsBlankText(CourseTable[1].name)) {
        return;
    }
    const int16_t slot = PickCourse(FrameTitle("Modify Course"));
    CloseWindow();
    if (slot <= 0) {
        return;
    }
    CourseRecord& course = CourseTable[static_cast<size_t>(slot)];
    CourseTexts texts = TextsOf(course);
    DrawModifyCourse(course, texts);
    bool confirmed = false;
    {
        const StrokeIndexKey strokeIndexKey(slot);
        confirmed = HandleModifyCourse(texts);
    }
    if (confirmed) {
        SaveCourse(course, texts);
    }
    CloseWindow();
}

}  // namespace tlh
