// The all-courses summary window: the labels, each course's figures as they are computed, then
// the combined table, up until any key or click.
#include "statscreens/summary_window.h"

#include <array>
#include <string>

#include "data/files.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "stats/roundstats.h"
#include "ui/numform.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

constexpr int16_t kWindowRow = 10;
constexpr int16_t kLabelCol = 6;
constexpr std::array<int16_t, 4> kValueCol = {0, 36, 54, 72};
constexpr int16_t kDeviationRow = 12;
constexpr int16_t kAverageRow = 13;
constexpr int16_t kParTypeRow = 14;

void WriteValues(int16_t row, const std::array<float, 4>& values) {
    for (size_t k = 1; k <= 3; ++k) {
        ScreenPrint(row, kValueCol[k], 0, 7, FormatNumber("###.#", static_cast<double>(values[k])));
    }
}

void OpenSummaryWindow() {
    OpenWindow(kWindowRow, 5, 7, 73, ColourAttribute(0, 7), 2, 1, ExplodeWindows);
    std::string name = CurrentSelection.golferName;
    StripText(name);
    WindowTitle(2, FrameTitle("Summary including all courses for: " + name));
    WindowTitle(5, FrameTitle("Press ESC key to Exit"));
    ScreenPrint(kDeviationRow, kLabelCol, 0, 7,
                "AVERAGE DEVIATION: Front Nine:        Back Nine:        Eighteen:");
    ScreenPrint(kAverageRow, kLabelCol, 0, 7,
                "   ROUNDS AVERAGE: Front Nine:        Back Nine:        Eighteen:");
    ScreenPrint(kParTypeRow, kLabelCol, 0, 7,
                "    HOLES AVERAGE:    Par 3's:          Par 4's:         Par 5's:");
}

// The course being computed shows as progress, each course over the one before.
void ShowCourse(const RoundStatistics& stats) {
    WriteValues(kDeviationRow, stats.averageDeviation);
    WriteValues(kAverageRow, stats.averageScore);
    WriteValues(kParTypeRow, stats.parTypeAverage);
}

void ShowTable(const CourseSummaryTableType& table) {
    ScreenPrint(kAverageRow, kLabelCol, 0, 7,
                " AVERAGES + - PAR: Front Nine:        Back Nine:        Eighteen:");
    WriteValues(kDeviationRow, table[3]);
    WriteValues(kAverageRow, table[1]);
    WriteValues(kParTypeRow, table[2]);
}

// Any key or either mouse button closes the summary, not only Esc.
void WaitAnyKeyOrClick() {
    int16_t ascii = 0;
    int16_t scan = 0;
    int16_t left = 0;
    int16_t right = 0;
    WaitKeyOrMouse(MouseButtons, ascii, scan, left, right);
}

}  // namespace

void CourseSummary(int16_t mode, CourseSummaryTableType& table) {
    const bool display = mode == 0;
    if (MouseButtons != 0) {
        HideMousePointer();
    }
    if (display) {
        OpenSummaryWindow();
    }
    table = CourseSummary(MakeSelectionInput(),
                          display ? CourseProgress(ShowCourse) : CourseProgress());
    if (display) {
        ShowTable(table);
        WaitAnyKeyOrClick();
        CloseWindow();
    }
    if (MouseButtons != 0) {
        ShowMousePointer();
    }
}

}  // namespace tlh
