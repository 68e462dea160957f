// The all-courses summary: the statistics engine run once per course and the per-course
// figures combined by each course's share of rounds. Owns CourseSummaryTable.
#include "stats/summary.h"

#include <string>

#include "data/files.h"
#include "platform/services.h"
#include "stats/roundstats.h"
#include "ui/numform.h"
#include "ui/state.h"
#include "ui/strip.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// One course's figures, all 0 for a course without included rounds.
struct CourseFigures {
    std::array<int16_t, 4> played{};    // fronts, backs, eighteens
    std::array<float, 4> plusMinus{};   // average minus the course's par
    std::array<float, 4> parType{};     // par-3, par-4, par-5 averages
    std::array<float, 4> deviation{};
};

using FiguresTable = std::array<CourseFigures, kMaxCourses + 2>;

constexpr int16_t kWindowRow = 10;
constexpr int16_t kLabelCol = 6;
constexpr std::array<int16_t, 4> kValueCol = {0, 36, 54, 72};
constexpr int16_t kDeviationRow = 12;
constexpr int16_t kAverageRow = 13;
constexpr int16_t kParTypeRow = 14;

bool HasData(const RoundStatistics& stats) {
    return stats.averageScore[1] > 0.0F || stats.averageScore[2] > 0.0F ||
           stats.averageScore[3] > 0.0F;
}

CourseFigures TakeFigures(const CourseRecord& course, const RoundStatistics& stats) {
    std::array<int32_t, 4> par{};
    for (size_t h = 1; h <= 18; ++h) {
        par[h <= 9 ? 1 : 2] += course.par[h];
    }
    par[3] = par[1] + par[2];
    CourseFigures f;
    for (size_t k = 1; k <= 3; ++k) {
        f.played[k] = stats.playedCount[k];
        if (stats.playedCount[k] > 0) {
            f.plusMinus[k] = stats.averageScore[k] - static_cast<float>(par[k]);
        }
        f.parType[k] = stats.parTypeAverage[k];
        f.deviation[k] = stats.averageDeviation[k];
    }
    return f;
}

void WriteValues(int16_t row, const std::array<float, 4>& values) {
    for (size_t k = 1; k <= 3; ++k) {
        ScreenPrint(row, kValueCol[k], 0, 7, FormatNumber("###.#", static_cast<double>(values[k])));
    }
}

void OpenSummaryWindow() {
    OpenWindow(kWindowRow, 5, 7, 73, ColourAttribute(0, 7), 2, 1, ExplodeWindows);
    std::string name = CurrentSelection.golferName;
    StripText(name);
    WindowTitle(2, "\xB5Summary including all courses for: " + name + "\xC6");
    WindowTitle(5, "\xB5Press ESC key to Exit\xC6");
    ScreenPrint(kDeviationRow, kLabelCol, 0, 7,
                "AVERAGE DEVIATION: Front Nine:        Back Nine:        Eighteen:");
    ScreenPrint(kAverageRow, kLabelCol, 0, 7,
                "   ROUNDS AVERAGE: Front Nine:        Back Nine:        Eighteen:");
    ScreenPrint(kParTypeRow, kLabelCol, 0, 7,
                "    HOLES AVERAGE:    Par 3's:          Par 4's:         Par 5's:");
}

// Every course slot up to the first blank name; the course being computed shows as progress.
void VisitCourses(bool display, FiguresTable& figures) {
    for (size_t c = 1; c < CourseTable.size(); ++c) {
        const std::string& name = CourseTable[c].name;
        if (name.empty() || name[0] == ' ') {
            break;
        }
        CurrentSelection.courseName = name;
        CurrentSelection.courseSlot = static_cast<int16_t>(c);
        RoundStatistics stats;
        ComputeRoundStatistics(stats);
        if (!HasData(stats)) {
            continue;
        }
        if (display) {
            WriteValues(kDeviationRow, stats.averageDeviation);
            WriteValues(kAverageRow, stats.averageScore);
            WriteValues(kParTypeRow, stats.parTypeAverage);
        }
        figures[c] = TakeFigures(CourseTable[c], stats);
    }
}

float Share(int32_t part, int32_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0F;
}

// Plus or minus par and the deviations of fronts (backs, eighteens) are weighted by each
// course's share of all fronts (backs, eighteens). A par-type average covers every hole of
// every nine played, so it is weighted by the course's share of the nines played on the
// courses that have holes of that par. Every partial sum is held as a single.
void Combine(const FiguresTable& figures, CourseSummaryTableType& table) {
    std::array<int32_t, 4> played{};
    std::array<int32_t, 4> ninesWithPar{};
    for (const CourseFigures& f : figures) {
        const int32_t nines = f.played[1] + f.played[2];
        for (size_t k = 1; k <= 3; ++k) {
            played[k] += f.played[k];
            ninesWithPar[k] += f.parType[k] > 0.0F ? nines : 0;
        }
    }
    for (const CourseFigures& f : figures) {
        const int32_t nines = f.played[1] + f.played[2];
        for (size_t k = 1; k <= 3; ++k) {
            const float weight = Share(f.played[k], played[k]);
            table[1][k] += weight * f.plusMinus[k];
            table[3][k] += weight * f.deviation[k];
            if (f.parType[k] > 0.0F) {
                table[2][k] += Share(nines, ninesWithPar[k]) * f.parType[k];
            }
        }
    }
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

void ResetCourseSummaryTable() {
    CourseSummaryTable = CourseSummaryTableType{};
}

void CourseSummary(int16_t mode, CourseSummaryTableType& table) {
    const bool display = mode == 0;
    const std::string courseName = CurrentSelection.courseName;
    const int16_t courseSlot = CurrentSelection.courseSlot;
    if (MouseButtons != 0) {
        HideMousePointer();
    }
    table = CourseSummaryTableType{};
    if (display) {
        OpenSummaryWindow();
    }
    FiguresTable figures{};
    VisitCourses(display, figures);
    Combine(figures, table);
    CurrentSelection.courseName = courseName;
    CurrentSelection.courseSlot = courseSlot;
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
