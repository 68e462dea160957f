// The rounds chart: each of the golfer's rounds, in the order of the round table, as a bar and
// a signed number of strokes over or under the par of its course, for eighteens, front or back
// nines. It scrolls when its window is full and pauses at a key. The rows live only while the
// chart is shown. Esc at a pause closes it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "data/files.h"
#include "graphs/dist.h"
#include "graphs/dist_shared.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "ui/message.h"
#include "ui/numform.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

struct ChartRow {
    std::string course;
    int16_t overPar = 0;
};

struct ChartRows {
    std::array<ChartRow, kMaxRounds + 1> row{};
    int16_t count = 0;
};

const std::string kAxis = "+40  +35  +30  +25  +20  +15  +10  +05  +00  -05  -10";

// The chart's window and where its rows go: window rows 3..16, scrolled up as one block.
constexpr int16_t kFirstRow = 3;
constexpr int16_t kLastRow = 16;
constexpr int16_t kBarCol = 23;
constexpr char kBar = '\xF0';  // ≡

// A bar ends under the axis label of its value: +40 gives the shortest, -12 and under the
// longest the window holds.
constexpr int16_t kShortestBar = 1;
constexpr int16_t kLongestBar = 52;

const std::string kPauseHint = "  Press any key to pause ";
const std::string kScrollHint = " Press any key to scroll ";
const std::string kContinueHint = "Press any key to continue";

// The heading of the chart; a key other than F, B and E charts no round and has no heading.
std::string HeadingOf(char choice) {
    switch (choice) {
    case 'E': return "Eighteen Hole Rounds:";
    case 'F': return "Front Nine Rounds:   ";
    case 'B': return "Back Nine Rounds:    ";
    default: return std::string(21, ' ');
    }
}

// Asks which rounds to chart; Esc (or the right button) answers 0.
char AskChoice() {
    OpenWindow(20, 8, 3, 40, ColourAttribute(0, 7), 1, 1, ExplodeWindows);
    WindowPrintAttr(1, 1, ColourAttribute(0, 7), "Front, Back, or Eighteen? (f,b,E):");
    std::string key;
    GetKey(key);
    CloseWindow();
    const char c = key.empty() ? '\0' : key[0];
    if (c == '\x1B') {
        return 0;
    }
    if (c == '\r') {
        return 'E';
    }
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

const CourseRecord* FindCourse(const std::string& name) {
    for (size_t slot = 1; slot < CourseTable.size(); ++slot) {
        if (!BeginsBlank(CourseTable[slot].name) && CourseTable[slot].name == name) {
            return &CourseTable[slot];
        }
    }
    return nullptr;
}

int32_t Sum(std::span<const int16_t> values, size_t first, size_t last) {
    int32_t sum = 0;
    for (size_t h = first; h <= last; ++h) {
        sum += values[h];
    }
    return sum;
}

// The holes the choice charts of the round; false when the round has none of them.
bool ChartedHoles(const RoundRecord& round, char choice, size_t& first, size_t& last) {
    const bool eighteen = round.holes == 18;
    switch (choice) {
    case 'E':
        first = 1;
        last = 18;
        return eighteen;
    case 'F':
        first = 1;
        last = 9;
        return eighteen || round.nine == "F";
    case 'B':
        first = 10;
        last = 18;
        return eighteen || round.nine == "B";
    default: return false;
    }
}

// Every round of the golfer, whatever its course and date; a round whose course is no longer
// listed gives no row.
ChartRows CollectRows(char choice) {
    ChartRows rows;
    for (size_t slot = 1;
         slot <= static_cast<size_t>(kMaxRounds) && !BeginsBlank(RoundTable[slot].golfer); ++slot) {
        const RoundRecord& round = RoundTable[slot];
        const CourseRecord* course = FindCourse(round.course);
        size_t first = 0;
        size_t last = 0;
        if (course != nullptr && ChartedHoles(round, choice, first, last)) {
            const int32_t value = Sum(round.scores, first, last) - Sum(course->par, first, last);
            ChartRow& row = rows.row[static_cast<size_t>(rows.count++)];
            row.course = round.course;
            row.overPar = static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
        }
    }
    return rows;
}

// Waits at a pause for a key, the mouse buttons not looked at; false when it is Esc. Esc
// closing the chart is a departure from the DOS program, whose chart of many rounds could
// only be sat through to its end.
bool GoOnAfterPause() {
    WindowTitle(5, FrameTitle(kScrollHint));
    int16_t ascii = 0;
    int16_t scan = 0;
    int16_t left = 0;
    int16_t right = 0;
    WaitKeyOrMouse(0, ascii, scan, left, right);
    return ascii != Ascii::Esc;
}

// A key pressed meanwhile (buttons do not count) holds the chart until the next one.
bool KeyPressed() {
    const UserInput key = PollKeyboard();
    return key.ascii != 0 || key.scan != 0;
}

void DrawRow(int16_t windowRow, const ChartRow& row) {
    const int16_t attr = ColourAttribute(0, 7);
    const auto length =
        static_cast<int16_t>(std::clamp<int32_t>(40 - row.overPar, kShortestBar, kLongestBar));
    WindowPrintAttr(windowRow, 1, attr, row.course);
    WindowPrintAttr(windowRow, kBarCol, attr, std::string(static_cast<size_t>(length), kBar));
    WindowPrintAttr(windowRow, static_cast<int16_t>(kBarCol + length), attr,
                    FormatNumber("+##", row.overPar));
}

// The rows from window row 3 down; past row 16 the block scrolls up a line for each row, after
// a wait for a key the first time. False when the user closed the chart at a pause.
bool DrawRows(const ChartRows& rows) {
    const WindowRecord& w = TopWindow();
    int16_t windowRow = kFirstRow;
    bool scrolled = false;
    for (int16_t k = 0; k < rows.count; ++k) {
        if (windowRow > kLastRow) {
            WaitTicks(2);
            if (!scrolled) {
                if (!GoOnAfterPause()) {
                    return false;
                }
                scrolled = true;
            }
            ScrollUp(static_cast<int16_t>(w.top + kFirstRow), static_cast<int16_t>(w.left + 1),
                     static_cast<int16_t>(w.top + kLastRow),
                     static_cast<int16_t>(w.left + w.width - 2), 1);
            windowRow = kLastRow;
        }
        DrawRow(windowRow, rows.row[static_cast<size_t>(k)]);
        ++windowRow;
        WindowTitle(5, FrameTitle(kPauseHint));
        if (KeyPressed() && !GoOnAfterPause()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ShowRoundsChart() {
    const char choice = AskChoice();
    if (choice == 0) {
        return;
    }
    const ChartRows rows = CollectRows(choice);
    std::string golfer = CurrentSelection.golferName;
    StripText(golfer);
    OpenWindow(3, 2, 18, 79, ColourAttribute(0, 7), 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Displaying Rounds for Golfer: " + golfer));
    WindowPrintAttr(1, 1, ColourAttribute(0, 7), HeadingOf(choice) + kAxis);
    WindowPrintAttr(2, 1, ColourAttribute(0, 7), std::string(74, '-'));
    if (DrawRows(rows)) {
        WindowTitle(5, FrameTitle(kContinueHint));
        std::string key;
        GetKey(key);
    }
    CloseWindow();
}

}  // namespace tlh
