// The hole-by-hole high/low chart: per hole a bar from the lowest to the highest score, a mark
// at the rounded average and a highlight where the average is the hole target. The figures
// are gathered once on entry and live only while the chart is open.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/files.h"
#include "graphs/dist.h"
#include "graphs/dist_shared.h"
#include "platform/keycodes.h"
#include "platform/strip.h"
#include "stats/roundstats.h"
#include "ui/numform.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/statusline.h"
#include "ui/windows.h"

namespace tlh {

namespace {

constexpr int16_t kBlue = 1;
constexpr int16_t kGrey = 7;
constexpr int16_t kLabelFg = 10;  // light green
constexpr int16_t kHoleFg = 12;   // light red
constexpr int16_t kRangeFg = 6;   // brown
constexpr int16_t kAverageFg = 11;
constexpr int16_t kTargetFg = 15;

constexpr char kRange = '\xB2';    // ▓
constexpr char kAverage = '\xB1';  // ▒
constexpr char kTarget = '\xDB';   // █

// Scores 1..9 have a row each, two rows apart; a higher score is drawn on the row of 9.
constexpr int16_t kTopScore = 9;
constexpr int16_t kHoleRow = 22;
constexpr int16_t kCourseParRow = 23;
constexpr int16_t kParRow = 24;

constexpr int16_t kHintCol = 50;
const std::string kKeyHint = "Keys: Alt D,B,P";
constexpr int16_t kHelpClickCol = 73;

struct HoleFigures {
    int32_t sum = 0;  // wider than the counts: a damaged round file may hold any score
    int16_t count = 0;
    int16_t high = 0;
    int16_t low = kTopScore;
};

using HoleTable = std::array<HoleFigures, 19>;

int16_t ScoreRow(int16_t score) {
    return static_cast<int16_t>(22 - 2 * score);
}

int16_t HoleCol(int16_t hole) {
    return static_cast<int16_t>(4 * hole + 1);
}

std::string Decimal(int16_t value) {
    return (value >= 0 ? " " : "") + std::to_string(value);
}

const CourseRecord& ChartCourse() {
    static const CourseRecord noCourse{};
    const int16_t slot = CurrentSelection.courseSlot;
    return slot >= 0 && static_cast<size_t>(slot) < CourseTable.size()
               ? CourseTable[static_cast<size_t>(slot)]
               : noCourse;
}

// Every round slot, free ones passed over: the selected course within the date window.
HoleTable CollectHoles() {
    HoleTable holes;
    const StatisticsInput input = MakeSelectionInput();
    for (size_t slot = 1; slot < RoundTable.size(); ++slot) {
        const RoundRecord& round = RoundTable[slot];
        if (BeginsBlank(round.golfer) || !IsIncludedRound(round, input)) {
            continue;
        }
        for (size_t h = 1; h <= 18; ++h) {
            const int16_t score = round.scores[h];
            HoleFigures& hole = holes[h];
            if (score > 0) {
                hole.sum += score;
                ++hole.count;
                hole.low = std::min(hole.low, score);
            }
            hole.high = std::max(hole.high, score);
        }
    }
    return holes;
}

void OpenChartWindows() {
    OpenWindow(2, 1, 23, 79, ColourAttribute(14, kBlue), 0, 0, ExplodeWindows);
    OpenWindow(3, 3, 19, 75, ColourAttribute(14, kBlue), 2, 0, ExplodeWindows);
    WindowTitle(2, FrameTitle("Hole by Hole Distribution"));
    WindowTitle(5, FrameTitle("Press Any Key to Continue"));
}

void DrawFixedParts(const CourseRecord& course) {
    const std::string line = "\xDA" + std::string(28, '\xC4') + '\xB4' + "Course Par" + '\xC3' +
                             std::string(31, '\xC4') + "\xBF";
    ScreenPrint(kCourseParRow, 4, 14, kBlue, line);
    ScreenPrint(2, 2, kLabelFg, kBlue, "\xDA Score");
    ScreenPrint(2, 73, kLabelFg, kBlue, "Score \xBF");
    for (int16_t hole = 1; hole <= 18; ++hole) {
        ScreenPrint(kParRow, HoleCol(hole), kLabelFg, kBlue,
                    Decimal(course.par[static_cast<size_t>(hole)]));
    }
}

void DrawHole(int16_t hole, const HoleFigures& figures, int16_t target) {
    const int16_t col = HoleCol(hole);
    const int16_t top = ScoreRow(std::min(figures.high, kTopScore));
    for (int16_t row = top; row <= ScoreRow(figures.low); ++row) {
        ScreenPrint(row, col, kRangeFg, kBlue, std::string(3, kRange));
    }
    // Rewritten at every drawing, so a highlight of an earlier target goes when it no longer
    // applies.
    const int16_t average = RoundHalfEven(static_cast<double>(figures.sum) / figures.count);
    if (average > kTopScore) {
        return;
    }
    ScreenPrint(ScoreRow(average), col, kAverageFg, kBlue, std::string(3, kAverage));
    if (target == average) {
        ScreenPrint(ScoreRow(average), col, kTargetFg, kGrey, std::string(3, kTarget));
    }
}

void DrawChart(const HoleTable& holes, const CourseRecord& course) {
    ShowStatusCompare(ProgramDefaults.compareTo);
    for (int16_t score = kTopScore; score >= 1; --score) {
        ScreenPrint(ScoreRow(score), 1, kLabelFg, kBlue, Decimal(score));
        ScreenPrint(ScoreRow(score), 78, kLabelFg, kBlue, Decimal(score));
    }
    // Any compare letter but P, B and D leaves every target at 0: no hole is highlighted.
    const std::string& compareTo = ProgramDefaults.compareTo;
    const bool known = compareTo == "P" || compareTo == "B" || compareTo == "D";
    for (int16_t hole = 1; hole <= 18; ++hole) {
        ScreenPrint(kHoleRow, HoleCol(hole), kHoleFg, kBlue, Decimal(hole));
        const HoleFigures& figures = holes[static_cast<size_t>(hole)];
        if (figures.count > 0) {
            const int16_t par = course.par[static_cast<size_t>(hole)];
            DrawHole(hole, figures,
                     known ? static_cast<int16_t>(par + CompareAllowance(compareTo)) : int16_t{0});
        }
    }
    ScreenPrint(1, kHintCol, 15, kGrey, kKeyHint);
}

int16_t KeyOfBarClick(int16_t col) {
    switch (col) {
    case 60: return Scan::AltD;
    case 62: return Scan::AltB;
    case 64: return Scan::AltP;
    default: return col > kHelpClickCol ? Scan::F1 : int16_t{0};
    }
}

// Runs the keys until one leaves: F1 shows the help and waits again, Alt P, B and D set the
// compare letter and draw again.
void RunChartKeys(const HoleTable& holes, const CourseRecord& course) {
    while (true) {
        switch (AwaitCommand(KeyOfBarClick)) {
        case Scan::F1: ShowHelpTopicList(); break;
        case Scan::AltP:
            ProgramDefaults.compareTo = "P";
            DrawChart(holes, course);
            break;
        case Scan::AltB:
            ProgramDefaults.compareTo = "B";
            DrawChart(holes, course);
            break;
        case Scan::AltD:
            ProgramDefaults.compareTo = "D";
            DrawChart(holes, course);
            break;
        default: return;
        }
    }
}

}  // namespace

void ShowHoleByHole() {
    const HoleTable holes = CollectHoles();
    const CourseRecord& course = ChartCourse();
    OpenChartWindows();
    DrawFixedParts(course);
    DrawChart(holes, course);
    RunChartKeys(holes, course);
    CloseWindow();
    CloseWindow();
    ScreenPrint(1, kHintCol, 0, kGrey, std::string(16, ' '));
}

}  // namespace tlh
