// The Stroke Index window over the modify-course screen: a field per hole under the pars, as
// the modify screen lays them out, checked and written to Course.hcp only when every hole is
// numbered once (or every field is blank). Keeps nothing once it has closed.
#include "entry/strokeindex_window.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <utility>

#include "data/files.h"
#include "data/strokeindex.h"
#include "platform/keycodes.h"
#include "ui/errors.h"
#include "ui/gtnwstg.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// Below the modify window (rows 5 to 12 and its shadow), in its columns, so the pars stay in
// view above the fields: hole h of a nine sits at window column 3h + 14, screen column 3h + 34.
constexpr int16_t kWindowRow = 14;
constexpr int16_t kWindowCol = 20;
constexpr int16_t kWindowWidth = 44;

// The texts of holes 1 to 18 as typed, each two characters.
using StrokeIndexTexts = std::array<std::string, 19>;

int16_t FieldRow(int16_t hole) {
    return static_cast<int16_t>(kWindowRow + (hole <= 9 ? 1 : 2));
}

int16_t WindowColOf(int16_t hole) {
    return static_cast<int16_t>(3 * (hole <= 9 ? hole : hole - 9) + 14);
}

bool IsBlankField(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

StrokeIndexTexts TextsOf(const CourseRecord& course) {
    StrokeIndexTexts texts;
    texts.fill(std::string(2, ' '));
    const StrokeIndexList list = LoadStrokeIndexes();
    const StrokeIndex* stored = FindStrokeIndex(list, course.name);
    if (stored != nullptr && IsStrokeIndexFor(*stored, course.holes)) {
        for (size_t h = 1; h <= 18; ++h) {
            texts[h] = NumberText((*stored)[h]);
            texts[h].resize(2, ' ');
        }
    }
    return texts;
}

void DrawStrokeIndexWindow(int16_t holes, const StrokeIndexTexts& texts) {
    OpenWindow(kWindowRow, kWindowCol, holes == 9 ? 4 : 5, kWindowWidth, ColourAttribute(0, 7), 2,
               1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Stroke Index"));
    WindowPrint(1, 2, "   Front Nine:");
    if (holes == 18) {
        WindowPrint(2, 2, "    Back Nine:");
    }
    WindowPrint(holes == 9 ? 2 : 3, 2,
                holes == 9 ? "Holes 1 to 9, each once" : "Holes 1 to 18, each once");
    for (int16_t h = 1; h <= holes; ++h) {
        WindowPrint(static_cast<int16_t>(FieldRow(h) - kWindowRow), WindowColOf(h),
                    texts[static_cast<size_t>(h)]);
    }
}

// Every hole's field in turn; a number outside 1..holes is edited again, a blank is let by
// for now. False after Esc.
bool EditHoles(int16_t holes, StrokeIndexTexts& texts) {
    int16_t hole = 1;
    while (hole <= holes) {
        std::string& text = texts[static_cast<size_t>(hole)];
        int16_t exitKey = 0;
        std::string accepted;
        const auto col = static_cast<int16_t>(kWindowCol + WindowColOf(hole));
        EditLine(FieldRow(hole), col, 7, 0, text, 2, exitKey, "1234567890 ", accepted);
        if (exitKey == Ascii::Esc) {
            return false;
        }
        const double number = NumericValue(text);
        if (!IsBlankField(text) && (number < 1 || number > holes)) {
            continue;
        }
        WindowPrint(static_cast<int16_t>(FieldRow(hole) - kWindowRow), WindowColOf(hole), text);
        hole = exitKey == Scan::ShiftTab ? std::max<int16_t>(1, static_cast<int16_t>(hole - 1))
                                         : static_cast<int16_t>(hole + 1);
    }
    return true;
}

// The stroke index the fields make, holes 10 to 18 of a nine-hole course repeating its nine;
// false when a number is missing or used twice.
bool StrokeIndexOf(int16_t holes, const StrokeIndexTexts& texts, StrokeIndex& strokeIndex) {
    std::bitset<19> used;
    for (size_t h = 1; h <= static_cast<size_t>(holes); ++h) {
        const int16_t n = RoundedValue(texts[h]);
        if (IsBlankField(texts[h]) || used.test(static_cast<size_t>(n))) {
            return false;
        }
        used.set(static_cast<size_t>(n));
        strokeIndex[h] = n;
        if (holes == 9) {
            strokeIndex[h + 9] = n;
        }
    }
    return true;
}

bool AllBlank(int16_t holes, const StrokeIndexTexts& texts) {
    return std::all_of(texts.begin() + 1, texts.begin() + 1 + holes, IsBlankField);
}

// Fields, then the question, until the user saves or leaves. A stroke index that would fill
// Course.hcp past the most that is read is refused with a notice, the file as it was.
void HandleStrokeIndex(const CourseRecord& course, int16_t holes, StrokeIndexTexts& texts) {
    while (EditHoles(holes, texts)) {
        StrokeIndex strokeIndex{};
        const bool none = AllBlank(holes, texts);
        if (!none && !StrokeIndexOf(holes, texts, strokeIndex)) {
            ShowNotice(holes == 9 ? "Use Each Number 1 to 9 Once" : "Use Each Number 1 to 18 Once");
            continue;
        }
        const std::string answer = AskAnswer("Correct - (Yes/no)?", "YN");
        if (answer == "N") {
            continue;
        }
        if (answer == "Y") {
            InstallErrorHandler(ErrorHandlerKind::File);
            FileErrorFlag = 0;
            // A failure has had its prompt; the window closes either way.
            StrokeIndexStore store;
            if (none) {
                store.failure = RemoveStrokeIndex(course.name);
            } else {
                store = StoreStrokeIndex(CourseStrokeIndex{course.name, strokeIndex});
            }
            FileErrorFlag = 0;
            // A file filled to the most that is read keeps what it holds; the user is told, as
            // the lists tell of their limits.
            if (store.full) {
                ShowNotice("Stroke Index File Full");
            }
        }
        return;
    }
}

}  // namespace

void EditStrokeIndex(int16_t courseSlot) {
    if (courseSlot < 1 || courseSlot > kMaxCourses) {
        return;
    }
    // The window's own fields are edited with the same editor: F2 there does nothing.
    const std::function<void()> installed = std::exchange(EditorF2Hook, nullptr);
    const CourseRecord& course = CourseTable[static_cast<size_t>(courseSlot)];
    const int16_t holes = course.holes == 9 ? int16_t{9} : int16_t{18};
    StrokeIndexTexts texts = TextsOf(course);
    FileErrorFlag = 0;  // an unreadable Course.hcp has had its prompt
    DrawStrokeIndexWindow(holes, texts);
    HandleStrokeIndex(course, holes, texts);
    CloseWindow();
    EditorF2Hook = installed;
}

}  // namespace tlh
