// The status-line writers of the program.
#include "ui/statusline.h"

#include <utility>

#include "ui/numform.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

void PrintStatus(int16_t col, const std::string& text) {
    ScreenPrint(kStatusRow, col, 0, 7, text);
}

}  // namespace

void ClearStatusLine() {
    PrintStatus(1, std::string(80, ' '));
}

void DrawStatusDividers() {
    // These are the single cells between the fields: golfer 1..20, item 22..23, description
    // 25..56, compare letter 58 and course from 61.
    for (const int16_t col : {int16_t{21}, int16_t{24}, int16_t{57}, int16_t{60}}) {
        PrintStatus(col, "\xB3");
    }
}

void ShowStatusGolfer(const std::string& name) {
    PrintStatus(kStatusGolferCol, name);
}

void ShowStatusCourse(const std::string& name) {
    PrintStatus(kStatusCourseCol, name);
}

void ShowStatusItem(int16_t item) {
    // The two-digit picture also overwrites a leftover tens digit when the item goes from 10 to 9.
    // Items must stay below 100, as "%100" would run over the divider at column 24.
    PrintStatus(kStatusItemCol, FormatNumber("##", item));
}

void ShowStatusCompare(const std::string& compareTo) {
    PrintStatus(kStatusCompareCol, compareTo.substr(0, 1));
}

void StatusDescription(std::string& text, int16_t fg, int16_t bg) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    text = first == std::string::npos ? "" : text.substr(first, last + 1 - first);
    // The whole field is blanked first, or the ends of a longer earlier description would remain
    // beside a shorter one.
    ScreenPrint(kStatusRow, kStatusDescriptionCol, fg, bg,
                std::string(kStatusDescriptionWidth, ' '));
    const double half = static_cast<double>(text.size()) / 2.0;
    // Half a column rounds to even: 5 characters give 2.5, then 2, and start at column 38; 7 give
    // 3.5, then 4, and start at 36.
    const auto col = static_cast<int16_t>(40 - RoundHalfEven(half));
    ScreenPrint(kStatusRow, col, fg, bg, text);
}

void ShowStatusNote(const std::string& what, const std::string& place) {
    std::string note = what + place;
    if (note.size() > kStatusNoteWidth) {
        const size_t kept = kStatusNoteWidth - what.size() - 3;
        note = what + "..." + place.substr(place.size() - kept);
    }
    StatusNote = note;
    std::string shown = note;
    StatusDescription(shown, 0, 7);
}

std::string StatusDescriptionOf(const std::string& itemDescription) {
    if (StatusNote.empty()) {
        return itemDescription;
    }
    return std::exchange(StatusNote, std::string());
}

void NextCourse() {
    // Calling an empty std::function throws, so the test is needed until the hook is installed.
    if (NextCourseHook) {
        NextCourseHook();
    }
}

}  // namespace tlh
