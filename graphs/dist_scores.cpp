// The score distribution: every hole the golfer played on a course sorted into eight types
// against its par (stats/scoretypes.h), as a table and a bar graph, for one course at a time
// or all together. The screen keeps only the course it was opened on, which it gives back on
// leaving.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/files.h"
#include "data/rules.h"
#include "graphs/dist.h"
#include "graphs/dist_shared.h"
#include "platform/keycodes.h"
#include "platform/strip.h"
#include "stats/roundstats.h"
#include "stats/scoretypes.h"
#include "statscreens/rankings.h"
#include "ui/numform.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

const std::array<const char*, kScoreTypeCount + 1> kTableLabels = {"",
                                                                   "Double Eagles",
                                                                   "       Eagles",
                                                                   "      Birdies",
                                                                   "         Pars",
                                                                   "       Bogies",
                                                                   "Double Bogies",
                                                                   "Triple Bogies",
                                                                   "       Others"};

// The figures: counts and percentages from screen column 67 beside the table's labels, the
// bars from column 16 of the graph window.
constexpr int16_t kFiguresCol = 67;
constexpr int16_t kTotalRow = 21;
constexpr int16_t kGraphRow = 6;
constexpr int16_t kGraphCol = 3;
constexpr int16_t kBarCol = 16;
constexpr int16_t kBarWidth = 34;
constexpr char kBar = '\xF0';  // ≡

constexpr int16_t kHintCol = 50;
const std::string kKeyHint = "Keys: Alt A,N,R,G";
constexpr int16_t kHelpClickCol = 73;

std::string CountAndPercent(int16_t count, float percent) {
    return FormatNumber("#### ", count) + FormatNumber("#### ", static_cast<double>(percent));
}

ScoreTypeCounts CountCourseSlot(size_t slot) {
    return CourseScoreTypes(ChooseCourse(MakeSelectionInput(), static_cast<int16_t>(slot)));
}

// ---- The screen ---------------------------------------------------------------------------

// What the screen remembers while it is open.
struct DistributionScreen {
    std::string courseName;
    int16_t courseSlot = 0;
    bool messageOpen = false;  // the small window closed at the next key
};

void PrintBar(int16_t type, int16_t length) {
    ScreenPrint(static_cast<int16_t>(kGraphRow + type), kGraphCol + kBarCol, 0, 7,
                std::string(static_cast<size_t>(kBarWidth), ' '));
    ScreenPrint(static_cast<int16_t>(kGraphRow + type), kGraphCol + kBarCol, 0, 7,
                std::string(static_cast<size_t>(length), kBar));
}

// A type without holes still shows a one-character bar; every hole of one type gives 34.
void FillFigures(const ScoreTypeCounts& counts) {
    const TypeFractions fractions = FractionsOf(counts);
    float sum = 0.0F;
    for (int16_t t = 1; t <= kScoreTypeCount; ++t) {
        const float percent = fractions[static_cast<size_t>(t)] * 100.0F;
        sum += fractions[static_cast<size_t>(t)];
        ScreenPrint(static_cast<int16_t>(11 + t), kFiguresCol, 0, 7,
                    CountAndPercent(counts.count[static_cast<size_t>(t)], percent));
        PrintBar(t, RoundHalfEven(static_cast<double>(percent / 3.0F + 1.0F)));
    }
    ScreenPrint(kTotalRow, kFiguresCol, 0, 7, CountAndPercent(counts.total, sum * 100.0F));
}

void ClearFigures() {
    for (int16_t t = 1; t <= kScoreTypeCount; ++t) {
        ScreenPrint(static_cast<int16_t>(11 + t), kFiguresCol, 0, 7, CountAndPercent(0, 0.0F));
        PrintBar(t, 0);
    }
    ScreenPrint(kTotalRow, kFiguresCol, 0, 7, CountAndPercent(0, 0.0F));
}

void ShowCourseFigures(size_t slot) {
    const ScoreTypeCounts counts = CountCourseSlot(slot);
    if (counts.total > 0) {
        FillFigures(counts);
    }
}

void OpenMessage(DistributionScreen& screen, const std::string& text) {
    OpenWindow(20, 16, 3, static_cast<int16_t>(text.size() + 2), ColourAttribute(0, 7), 1, 1,
               ExplodeWindows);
    WindowPrintAttr(1, 1, ColourAttribute(0, 7), text);
    screen.messageOpen = true;
}

void SelectCourseSlot(size_t slot) {
    CurrentSelection.courseSlot = static_cast<int16_t>(slot);
    CurrentSelection.courseName = CourseTable[slot].name;
}

// Each course with rounds flashes up in turn; the total of all is shown even when it is 0.
void ShowAllCourses(DistributionScreen& screen) {
    FillFigures(AllCoursesScoreTypes(MakeSelectionInput(), FillFigures));
    OpenMessage(screen, "All Courses Displayed.");
}

// The next used course slot, after the last one course 1.
void ShowNextCourse(DistributionScreen& screen) {
    ClearFigures();
    const auto slot = static_cast<size_t>(CurrentSelection.courseSlot);
    const bool next = slot + 1 <= kLastCourseSlot && !BeginsBlank(CourseTable[slot + 1].name);
    SelectCourseSlot(next ? slot + 1 : 1);
    ShowCourseFigures(static_cast<size_t>(CurrentSelection.courseSlot));
    std::string name = CurrentSelection.courseName;
    StripText(name);
    OpenMessage(screen, name);
}

int16_t KeyOfBarClick(int16_t col) {
    switch (col) {
    case 60: return Scan::AltA;
    case 62: return Scan::AltN;
    case 64: return Scan::AltR;
    case 66: return Scan::AltG;
    default: return col > kHelpClickCol ? Scan::F1 : int16_t{0};
    }
}

// Answers false for a key or click that leaves the screen.
bool HandleCommand(int16_t scan, DistributionScreen& screen) {
    switch (scan) {
    case Scan::F1: ShowHelpTopicList(); return true;
    case Scan::AltA: ShowAllCourses(screen); return true;
    case Scan::AltN: ShowNextCourse(screen); return true;
    case Scan::AltR: ShowRoundsChart(); return true;
    case Scan::AltG: ShowGolferRankings(); return true;
    default: return false;
    }
}

void RunDistributionKeys(DistributionScreen& screen) {
    while (true) {
        ScreenPrint(1, kHintCol, 15, 7, kKeyHint);
        // The message of the last command goes with the key that follows it, whatever it is.
        const int16_t scan = AwaitCommand(KeyOfBarClick);
        if (screen.messageOpen) {
            CloseWindow();
            screen.messageOpen = false;
        }
        if (!HandleCommand(scan, screen)) {
            return;
        }
    }
}

void ShowDistributionScreen() {
    DistributionScreen screen;
    screen.courseName = CurrentSelection.courseName;
    screen.courseSlot = CurrentSelection.courseSlot;
    DrawDistributionFrames();
    if (screen.courseSlot >= 1 && static_cast<size_t>(screen.courseSlot) <= kLastCourseSlot) {
        ShowCourseFigures(static_cast<size_t>(screen.courseSlot));
    }
    RunDistributionKeys(screen);
    CloseWindow();
    CloseWindow();
    ScreenPrint(1, kHintCol, 15, 7, std::string(kKeyHint.size(), ' '));
    CurrentSelection.courseName = screen.courseName;
    CurrentSelection.courseSlot = screen.courseSlot;
}

}  // namespace

void ShowScoreDistribution(int16_t reportMode, AllCoursesTypePercents& percents) {
    if (reportMode == 1) {
        AllCoursesScoreTypePercents(MakeSelectionInput(), percents);
        return;
    }
    ShowDistributionScreen();
}

void DrawDistributionFrames() {
    const int16_t attr = ColourAttribute(0, 7);
    OpenWindow(9, 55, 14, 27, attr, 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Score Distribution"));
    WindowPrintAttr(1, 1, attr, "     Type   Count Percent");
    WindowPrintAttr(2, 1, attr,
                    " \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 \xC4\xC4\xC4\xC4\xC4 "
                    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4");
    for (int16_t t = 1; t <= kScoreTypeCount; ++t) {
        WindowPrintAttr(static_cast<int16_t>(t + 2), 1, attr, kTableLabels[static_cast<size_t>(t)]);
    }
    WindowPrintAttr(12, 1, attr, "  Total Count");
    ScreenPrint(20, kFiguresCol, 0, 7, "\xC4\xC4\xC4\xC4  \xC4\xC4\xC4");

    OpenWindow(kGraphRow, kGraphCol, 12, 51, attr, 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Score Distribution Graph"));
    for (int16_t t = 1; t <= kScoreTypeCount; ++t) {
        WindowPrintAttr(t, 1, attr, std::string(kTableLabels[static_cast<size_t>(t)]) + " \xB3");
    }
    WindowPrintAttr(9, 1, attr, std::string(49, '\xC4'));
    WindowPrintAttr(10, 2, attr, "Percentage   - 0 10 20 30 40 50 60 70 80 90 100");
}

}  // namespace tlh
