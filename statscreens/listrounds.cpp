// The list-rounds screen: each included round as a line of scores coloured against the hole
// target, then the statistics block and the handicaps, rebuilt after every command key.
// Keeps, while it is open, the course it was opened on and the figures it shows.
#include "statscreens/listrounds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/files.h"
#include "data/rules.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "settings/defaults.h"
#include "stats/handicap.h"
#include "stats/roundstats.h"
#include "statscreens/summary_window.h"
#include "statscreens/whs_window.h"
#include "ui/help.h"
#include "ui/message.h"
#include "ui/numform.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/statusline.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// The window; everything inside is drawn at absolute screen positions.
constexpr int16_t kWindowRow = 2;
constexpr int16_t kWindowCol = 2;
constexpr int16_t kWindowHeight = 22;
constexpr int16_t kWindowWidth = 79;
constexpr int16_t kHelpTopicListRounds = 11;

// The list region holds the last ten rounds listed; older lines scroll off its top.
constexpr int16_t kFirstListRow = 5;
constexpr int16_t kLastListRow = 14;
constexpr int16_t kListLines = kLastListRow - kFirstListRow + 1;
constexpr int16_t kListLeft = 3;
constexpr int16_t kListRight = 79;

constexpr int16_t kPercentRow = 16;
constexpr int16_t kDeviationRow = 18;
constexpr int16_t kAverageRow = 19;
constexpr int16_t kHandicapRow = 20;
constexpr int16_t kBestRow = 22;
// Rows 16 and 22 are blanked from here on before a rebuild; their labels end before it.
constexpr int16_t kFiguresCol = 14;
constexpr int16_t kFiguresWidth = 66;
constexpr int16_t kHandicapCol = 14;
// "All/Selected/Nines" at its longest ("-12/-11/-5") and no further, up to the par-3 label.
constexpr size_t kHandicapWidth = 12;

constexpr int16_t kNumberCol = 3;
constexpr int16_t kDateCol = 6;
constexpr std::array<int16_t, 4> kTotalCol = {0, 42, 73, 76};  // front, back, eighteen
constexpr std::array<int16_t, 4> kNinePercentCol = {0, 43, 74, 78};
constexpr std::array<int16_t, 4> kBestSumCol = {0, 41, 72, 76};
constexpr std::array<int16_t, 4> kBlockCol = {0, 36, 58, 74};
constexpr std::array<int16_t, 4> kParTypeCol = {0, 36, 58, 75};
constexpr std::array<const char*, 4> kBlockPattern = {"", "###.#", "###.#", "####.#"};

// The key hint on the menu bar; a click on one of its letters gives that key.
constexpr int16_t kHintCol = 50;
const std::string kKeyHint = "Keys: Alt D,B,P,C,T,N,W";
constexpr int16_t kHelpClickCol = 73;

constexpr int16_t kFront = 1;
constexpr int16_t kBack = 2;
constexpr int16_t kEighteen = 3;

// Foregrounds on the window's blue.
constexpr int16_t kWindowFg = 14;
constexpr int16_t kNumberFg = 13;
constexpr int16_t kOverFg = 10;
constexpr int16_t kAtFg = 11;
constexpr int16_t kUnderFg = 15;
constexpr int16_t kBlue = 1;

// What the screen holds while it is open.
struct ListScreen {
    std::string courseName;  // the course selected on opening, given back on leaving
    int16_t courseSlot = 0;
    RoundStatistics stats;
    std::string handicaps;
    std::string nineHandicap;
    CourseSummaryTableType summary{};
};

int16_t HoleCol(int16_t hole) {
    return static_cast<int16_t>(hole <= 9 ? 3 * hole + 12 : 3 * hole + 16);
}

int16_t HoleTarget(int16_t hole) {
    const CourseRecord& course = CourseTable[static_cast<size_t>(CurrentSelection.courseSlot)];
    return static_cast<int16_t>(course.par[static_cast<size_t>(hole)] +
                                CompareAllowance(ProgramDefaults.compareTo));
}

// Over the target light green, at it light cyan, under it white.
void PrintByTarget(int16_t row, int16_t hole, int16_t score) {
    const int16_t target = HoleTarget(hole);
    const int16_t fg = score > target ? kOverFg : (score == target ? kAtFg : kUnderFg);
    ScreenPrint(row, HoleCol(hole), fg, kBlue, FormatNumber("##", score));
}

// A two-position percent field: 100 would not fit ("##" has room for 99 and FormatNumber
// would write "%100" over the next column), so a hole always at target shows "∙∙".
std::string PercentText(int16_t percent) {
    return percent == 100 ? std::string("\xF9\xF9") : FormatNumber("##", percent);
}

void PrintFigure(int16_t row, int16_t col, const std::string& text) {
    ScreenPrint(row, col, kWindowFg, kBlue, text);
}

bool Played(const RoundStatistics& stats, int16_t k) {
    return stats.playedCount[static_cast<size_t>(k)] > 0;
}

// ---- The round list -----------------------------------------------------------------------

// One round's scores and its front, back and eighteen totals on a list line.
void DrawRound(int16_t slot, int16_t row) {
    const RoundRecord& round = RoundTable[static_cast<size_t>(slot)];
    const int16_t numberAttr = ColourAttribute(kNumberFg, kBlue);
    WindowPrintAttr(static_cast<int16_t>(row - kWindowRow), kNumberCol - kWindowCol, numberAttr,
                    FormatNumber("##", slot));
    WindowPrintAttr(static_cast<int16_t>(row - kWindowRow), kDateCol - kWindowCol, numberAttr,
                    round.date);
    ShowStatusItem(slot);
    const bool eighteen = round.holes == 18;
    const int16_t first = !eighteen && round.nine == "B" ? int16_t{10} : int16_t{1};
    const int16_t last = eighteen ? int16_t{18} : static_cast<int16_t>(first + 8);
    std::array<int16_t, 4> totals{};
    for (int16_t hole = first; hole <= last; ++hole) {
        const int16_t score = round.scores[static_cast<size_t>(hole)];
        int16_t& nine = totals[hole <= 9 ? 1 : 2];
        nine = static_cast<int16_t>(nine + score);
        if (eighteen) {
            totals[3] = static_cast<int16_t>(totals[3] + score);
        }
        PrintByTarget(row, hole, score);
    }
    for (size_t k = 1; k <= 3; ++k) {
        if (totals[k] != 0) {
            PrintFigure(row, kTotalCol[k], FormatNumber(k == 3 ? "####" : "###", totals[k]));
        }
    }
}

// Lists every included round from slot 1; answers false when the user left during a pause.
bool ListIncludedRounds() {
    int16_t line = 0;
    for (int16_t slot = 1;
         slot <= kMaxRounds && !IsBlankText(RoundTable[static_cast<size_t>(slot)].golfer); ++slot) {
        if (!IsIncludedRound(slot)) {
            continue;
        }
        if (line == kListLines) {
            ScrollUp(kFirstListRow, kListLeft, kLastListRow, kListRight, 1);
        } else {
            ++line;
        }
        DrawRound(slot, static_cast<int16_t>(kFirstListRow + line - 1));
        if (!GoOnAfterAnyPause()) {
            return false;
        }
    }
    return true;
}

// ---- The statistics block -----------------------------------------------------------------

void DrawTargetPercents(const RoundStatistics& stats) {
    for (int16_t hole = 1; hole <= 18; ++hole) {
        if (Played(stats, hole <= 9 ? kFront : kBack)) {
            PrintFigure(kPercentRow, HoleCol(hole),
                        PercentText(stats.targetPercent[static_cast<size_t>(hole)]));
        }
    }
    for (int16_t k = kFront; k <= kEighteen; ++k) {
        if (Played(stats, k)) {
            PrintFigure(kPercentRow, kNinePercentCol[static_cast<size_t>(k)],
                        PercentText(stats.targetPercent[static_cast<size_t>(18 + k)]));
        }
    }
}

void DrawBestScores(const RoundStatistics& stats) {
    for (int16_t hole = 1; hole <= 18; ++hole) {
        const int16_t best = stats.bestHole[static_cast<size_t>(hole)];
        if (best != kNeverPlayed) {
            PrintByTarget(kBestRow, hole, best);
        }
    }
    for (int16_t k = kFront; k <= kEighteen; ++k) {
        if (Played(stats, k)) {
            PrintFigure(kBestRow, kBestSumCol[static_cast<size_t>(k)],
                        FormatNumber("####", stats.bestHole[static_cast<size_t>(18 + k)]));
        }
    }
}

void DrawAverages(const RoundStatistics& stats) {
    for (size_t k = 1; k <= 3; ++k) {
        PrintFigure(kDeviationRow, kBlockCol[k],
                    FormatNumber(kBlockPattern[k], static_cast<double>(stats.averageDeviation[k])));
        PrintFigure(kAverageRow, kBlockCol[k],
                    FormatNumber(kBlockPattern[k], static_cast<double>(stats.averageScore[k])));
        const float parType = stats.parTypeAverage[k];
        PrintFigure(kHandicapRow, kParTypeCol[k],
                    parType == 0.0F ? std::string(5, ' ')
                                    : FormatNumber("###.#", static_cast<double>(parType)));
    }
}

// All/Selected/Nines, such as 14/16/7. The text is blank-filled to its field so that a
// shorter text after a rebuild leaves nothing of the longer one behind.
void DrawHandicaps(ListScreen& screen) {
    HandicapText(screen.handicaps);
    NineHandicapText(screen.nineHandicap);
    std::string text = screen.handicaps + screen.nineHandicap;
    text.resize(std::max(text.size(), kHandicapWidth), ' ');
    WindowPrintAttr(kHandicapRow - kWindowRow, kHandicapCol - kWindowCol,
                    ColourAttribute(kWindowFg, kBlue), text);
}

// ---- Building and leaving -----------------------------------------------------------------

// Answers false when the user left with Esc during a paused listing.
bool BuildScreen(ListScreen& screen) {
    ShowStatusCompare(ProgramDefaults.compareTo);
    if (!ListIncludedRounds()) {
        return false;
    }
    DrawHandicaps(screen);
    ComputeRoundStatistics(screen.stats);
    DrawTargetPercents(screen.stats);
    DrawAverages(screen.stats);
    DrawBestScores(screen.stats);
    WindowTitle(5, FrameTitle("Press Any Key to Continue"));
    return true;
}

void ClearForRebuild() {
    PrintFigure(kPercentRow, kFiguresCol, std::string(kFiguresWidth, ' '));
    PrintFigure(kBestRow, kFiguresCol, std::string(kFiguresWidth, ' '));
    ScrollUp(kFirstListRow, kListLeft, kLastListRow, kListRight, kListLines);
}

void OpenListScreen() {
    OpenWindow(kWindowRow, kWindowCol, kWindowHeight, kWindowWidth,
               ColourAttribute(kWindowFg, kBlue), 2, 1, ExplodeWindows);
    int16_t mode = 0;
    ShowStoredScreen("list.Scr", mode);
}

void CloseListScreen(const ListScreen& screen) {
    if (MouseButtons != 0) {
        HideMousePointer();
    }
    CloseWindow();
    ScreenPrint(1, kHintCol, 0, 7, std::string(kKeyHint.size(), ' '));
    CurrentSelection.courseName = screen.courseName;
    CurrentSelection.courseSlot = screen.courseSlot;
    FitText(CurrentSelection.courseName, kNameWidth);
    ShowStatusCourse(CurrentSelection.courseName);
}

// ---- The key loop -------------------------------------------------------------------------

// The key a left click on the menu bar row stands for: a letter of the key hint, or F1 at the
// bar's right end. 0 (leave) anywhere else.
int16_t KeyOfBarClick(int16_t col) {
    switch (col) {
    case 60: return Scan::AltD;
    case 62: return Scan::AltB;
    case 64: return Scan::AltP;
    case 66: return Scan::AltC;
    case 68: return Scan::AltT;
    case 70: return Scan::AltN;
    case 72: return Scan::AltW;
    default: return col > kHelpClickCol ? Scan::F1 : int16_t{0};
    }
}

// Waits for the next command: the scan code of an extended key or of the key hint clicked;
// 0 for every key and click that leaves the screen.
int16_t WaitForCommand() {
    ScreenPrint(1, kHintCol, 15, 7, kKeyHint);
    const UserInput input = AwaitUserInput();
    if (input.right > 0) {
        return 0;
    }
    if (input.left > 0) {
        return input.row == 1 ? KeyOfBarClick(input.col) : int16_t{0};
    }
    return input.ascii == 0 ? input.scan : int16_t{0};
}

void SetCompareTo(const char* letter) {
    ProgramDefaults.compareTo = letter;
}

// Runs the command; answers false for a key that leaves the screen. F1 leaves `rebuild` off.
bool HandleCommand(int16_t scan, ListScreen& screen, bool& rebuild) {
    rebuild = true;
    switch (scan) {
    case Scan::F1:
        ShowHelpTopic(kHelpTopicListRounds);
        rebuild = false;
        return true;
    case Scan::AltC: CourseSummary(0, screen.summary); return true;
    case Scan::AltT: ChangeDates(); return true;
    // The window gives back what it covered, so the list stands as it was.
    case Scan::AltW:
        ShowHandicapIndexWindow();
        rebuild = false;
        return true;
    case Scan::AltN: NextCourse(); return true;
    case Scan::AltP: SetCompareTo("P"); return true;
    case Scan::AltB: SetCompareTo("B"); return true;
    case Scan::AltD: SetCompareTo("D"); return true;
    default: return false;
    }
}

// Builds, then takes commands until a key leaves; Esc in a paused listing leaves at once.
void RunListScreen(ListScreen& screen) {
    if (!BuildScreen(screen)) {
        return;
    }
    while (true) {
        bool rebuild = false;
        if (!HandleCommand(WaitForCommand(), screen, rebuild)) {
            return;
        }
        if (rebuild) {
            ClearForRebuild();
            if (!BuildScreen(screen)) {
                return;
            }
        }
    }
}

}  // namespace

void ListRounds() {
    ListScreen screen;
    screen.courseName = CurrentSelection.courseName;
    screen.courseSlot = CurrentSelection.courseSlot;
    OpenListScreen();
    RunListScreen(screen);
    CloseListScreen(screen);
}

}  // namespace tlh
