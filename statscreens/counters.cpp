// The counter screens over the round table: the "View Statistics" table and the six charts
// with their full-screen zoom. They read the counters as round entry stored them (a nine's
// counters doubled when the defaults said so) and never run the statistics engine.
#include "statscreens/counters.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/dates.h"
#include "data/files.h"
#include "data/rules.h"
#include "platform/keycodes.h"
#include "platform/services.h"
#include "ui/message.h"
#include "ui/numform.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/statusline.h"
#include "ui/windows.h"

namespace tlh {

namespace {

constexpr int16_t kBlue = 1;
// A counter name is shown in a heading of kCounterNameWidth columns; a longer one from a
// hand-edited default.dft would run into the next heading.
const std::string kBlock = "\xB2";  // ▓

// ---- Which rounds count -------------------------------------------------------------------

bool HasCountersOnCourse(const RoundRecord& round) {
    return round.course == CurrentSelection.courseName && round.statisticsPresent == 1;
}

// The table, the charts and the test whether there is anything to show at all count a round
// on either day of the window, as List Rounds' round statistics count it.
bool CountsForCounters(const RoundRecord& round) {
    return HasCountersOnCourse(round) &&
           InDateWindow(round.date, ProgramDefaults.oldestDate, ProgramDefaults.newestDate);
}

// Any slot of the table, free or not, holding a round for the charts; else the user is told.
bool StatisticsAvailable() {
    const bool any = std::any_of(RoundTable.begin() + 1, RoundTable.end(), CountsForCounters);
    if (!any) {
        ShowNotice("No Statistics Available");
    }
    return any;
}

int16_t StrokeTotal(const RoundRecord& round) {
    int16_t total = 0;
    for (size_t h = 1; h <= 18; ++h) {
        total = static_cast<int16_t>(total + round.scores[h]);
    }
    return total;
}

std::string NameOf(int16_t counter) {
    return ProgramDefaults.statisticNames[static_cast<size_t>(counter)].substr(0,
                                                                               kCounterNameWidth);
}

std::string TrimmedNameOf(int16_t counter) {
    std::string name = NameOf(counter);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// ---- The table ----------------------------------------------------------------------------

constexpr int16_t kFirstLine = 5;
constexpr int16_t kTableLines = 13;
constexpr int16_t kStrokesColumn = 7;

// One column of the table: a counter, or (7) the stroke total. Sums are kept wider than the
// 16-bit counters, which 99 rounds of three-digit counters would overflow.
struct ColumnFigures {
    int32_t total = 0;
    int32_t highest = 0;
    int32_t lowest = 999;
};
using TableFigures = std::array<ColumnFigures, kStrokesColumn + 1>;

void Label(int16_t row, int16_t col, const std::string& text) {
    ScreenPrint(row, col, 10, kBlue, text);
}

// A name is centred over its counter's column: (9 - length) / 2 blanks before it, half
// rounded to even, so a five-letter name gets two and an eight-letter one none.
void DrawTableHeadings() {
    Label(3, 4, "#");
    Label(3, 7, "Date");
    for (int16_t k = 1; k <= kCounters; ++k) {
        const std::string name = NameOf(k);
        const int16_t blanks = RoundHalfEven((9.0 - static_cast<double>(name.size())) / 2.0);
        Label(3, static_cast<int16_t>(10 * k + 5),
              std::string(static_cast<size_t>(std::max<int16_t>(blanks, 0)), ' ') + name);
    }
    Label(3, 75, "Total");
    std::string rule;
    for (int i = 0; i < 77; ++i) {
        rule += "\xC4";  // ─
    }
    ScreenPrint(4, 3, 14, kBlue, rule);
    ScreenPrint(18, 3, 14, kBlue, rule);
    Label(19, 5, "AVERAGES:");
    Label(20, 5, "  TOTALS:");
    Label(21, 5, " HIGHEST:");
    Label(22, 5, "  LOWEST:");
}

void Count(ColumnFigures& column, int16_t value) {
    column.total += value;
    column.highest = std::max<int32_t>(column.highest, value);
    column.lowest = std::min<int32_t>(column.lowest, value);
}

void DrawTableLine(int16_t slot, int16_t row, TableFigures& figures) {
    const RoundRecord& round = RoundTable[static_cast<size_t>(slot)];
    ScreenPrint(row, 3, 13, kBlue, FormatNumber("##", slot));
    ScreenPrint(row, 7, 13, kBlue, round.date);
    ShowStatusItem(slot);
    for (int16_t k = 1; k <= kCounters; ++k) {
        const int16_t value = round.statistics[static_cast<size_t>(k)];
        ScreenPrint(row, static_cast<int16_t>(10 * k + 6), 11, kBlue, FormatNumber("####", value));
        Count(figures[static_cast<size_t>(k)], value);
    }
    const int16_t strokes = StrokeTotal(round);
    ScreenPrint(row, 76, 13, kBlue, FormatNumber("####", strokes));
    Count(figures[kStrokesColumn], strokes);
}

// Lists the rounds, the last 13 staying in view; answers the number listed, or -1 when the
// user left during a pause.
int16_t ListCounterRounds(TableFigures& figures) {
    int16_t rounds = 0;
    int16_t line = 1;
    for (int16_t slot = 1;
         slot <= kMaxRounds && !IsBlankText(RoundTable[static_cast<size_t>(slot)].golfer); ++slot) {
        if (!CountsForCounters(RoundTable[static_cast<size_t>(slot)])) {
            continue;
        }
        if (line > kTableLines) {
            line = kTableLines;
            ScrollUp(kFirstLine, 3, kFirstLine + kTableLines - 1, 79, 1);
        }
        ++rounds;
        DrawTableLine(slot, static_cast<int16_t>(line + kFirstLine - 1), figures);
        ++line;
        if (!GoOnAfterAnyPause()) {
            return -1;
        }
    }
    return rounds;
}

void DrawTableSummary(const TableFigures& figures, int16_t rounds) {
    for (int16_t l = 1; l <= kStrokesColumn; ++l) {
        const ColumnFigures& column = figures[static_cast<size_t>(l)];
        const auto average = static_cast<float>(column.total) / static_cast<float>(rounds);
        Label(19, static_cast<int16_t>(10 * l + 4),
              FormatNumber("####.#", static_cast<double>(average)));
        if (l < kStrokesColumn) {
            Label(20, static_cast<int16_t>(10 * l + 4),
                  FormatNumber("####.#", static_cast<double>(column.total)));
        }
        Label(21, static_cast<int16_t>(10 * l + 6), FormatNumber("####", column.highest));
        Label(22, static_cast<int16_t>(10 * l + 6), FormatNumber("####", column.lowest));
    }
}

// ---- The charts ---------------------------------------------------------------------------

constexpr int16_t kChartRows = 10;
constexpr int16_t kChartValues = 19;
constexpr int16_t kZoomRows = 22;
constexpr int16_t kZoomSlots = 71;
constexpr int16_t kHintCol = 50;
const std::string kKeyHint = "Keys: Alt 1,2,3,4,5,6";
constexpr int16_t kHelpClickCol = 73;

constexpr std::array<int16_t, kCounters + 1> kChartTop = {0, 2, 2, 2, 14, 14, 14};
constexpr std::array<int16_t, kCounters + 1> kChartLeft = {0, 6, 33, 60, 6, 33, 60};

// The values' range as the charts scale it: from the largest and smallest value, or from 0
// when they are all alike (or there are none, which would otherwise turn the scale upside
// down).
struct Range {
    float max = 0.0F;
    float min = 0.0F;
};

Range RangeOf(std::span<const int16_t> values) {
    Range range{0.0F, 999.0F};
    for (const int16_t value : values) {
        range.max = std::max(range.max, static_cast<float>(value));
        range.min = std::min(range.min, static_cast<float>(value));
    }
    if (range.max == range.min || values.empty()) {
        range.min = 0.0F;
    }
    return range;
}

// The index of the highest threshold the value reaches; 0 when it reaches none.
size_t HighestReached(std::span<const int16_t> thresholds, int16_t value) {
    size_t top = 0;
    for (size_t i = 1; i < thresholds.size(); ++i) {
        if (value >= thresholds[i]) {
            top = i;
        }
    }
    return top;
}

// Counter k of every round for the charts among the slots first..last, in slot order.
std::vector<int16_t> CounterValues(int16_t counter, int16_t first, int16_t last) {
    std::vector<int16_t> values;
    for (int16_t slot = first; slot <= last; ++slot) {
        const RoundRecord& round = RoundTable[static_cast<size_t>(slot)];
        if (CountsForCounters(round)) {
            values.push_back(round.statistics[static_cast<size_t>(counter)]);
        }
    }
    return values;
}

void OpenChartWindows() {
    OpenWindow(2, 1, 24, 80, ColourAttribute(13, kBlue), 0, 0, ExplodeWindows);
    for (int16_t k = 1; k <= kCounters; ++k) {
        const auto i = static_cast<size_t>(k);
        OpenWindow(kChartTop[i], kChartLeft[i], 12, 21, ColourAttribute(14, kBlue), 4, 0,
                   ExplodeWindows);
        WindowTitle(2, FrameTitle(TrimmedNameOf(k)));
    }
}

void DrawCharts() {
    const int16_t used = RoundCount();
    for (int16_t k = 1; k <= kCounters; ++k) {
        const auto i = static_cast<size_t>(k);
        const std::vector<int16_t> values = CounterValues(k, 1, used);
        BarChart(values, static_cast<int16_t>(kChartTop[i] + 10), kChartLeft[i]);
    }
}

// The key a left click on the menu bar row stands for: a digit of the key hint, or F1 at the
// bar's right end; 0 anywhere else.
int16_t KeyOfBarClick(int16_t col) {
    if (col >= 60 && col <= 70 && col % 2 == 0) {
        return static_cast<int16_t>(Scan::Alt1 + (col - 60) / 2);
    }
    return col > kHelpClickCol ? Scan::F1 : int16_t{0};
}

// The counter an Alt digit or a click on the key hint asks to zoom; 0 leaves the charts.
int16_t AwaitZoomRequest() {
    const UserInput input = AwaitUserInput();
    int16_t scan = 0;
    if (input.left > 0) {
        scan = input.row == 1 ? KeyOfBarClick(input.col) : int16_t{0};
    } else if (input.right == 0 && input.ascii == 0) {
        scan = input.scan;
    }
    const int16_t counter = static_cast<int16_t>(scan - Scan::Alt1 + 1);
    return counter >= 1 && counter <= kCounters ? counter : int16_t{0};
}

void CloseChartWindows() {
    for (int16_t w = 0; w <= kCounters; ++w) {
        CloseWindow();
    }
    StatsGraphOpen = 0;
    ScreenPrint(1, kHintCol, 0, 7, std::string(kKeyHint.size(), ' '));
}

}  // namespace

void ShowStatisticsTable() {
    if (!StatisticsAvailable()) {
        return;
    }
    OpenWindow(2, 2, 22, 79, ColourAttribute(14, kBlue), 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("View Statistics"));
    WindowTitle(5, FrameTitle("Press Any Key to Pause"));
    DrawTableHeadings();
    TableFigures figures{};
    const int16_t rounds = ListCounterRounds(figures);
    if (rounds < 0) {
        CloseWindow();
        return;
    }
    if (rounds > 0) {
        DrawTableSummary(figures, rounds);
    }
    WindowTitle(5, FrameTitle("Press Any Key to Continue"));
    std::string key;
    GetKey(key);
    CloseWindow();
}

void ShowStatisticsGraph() {
    if (!StatisticsAvailable()) {
        return;
    }
    StatsGraphOpen = 1;
    OpenChartWindows();
    DrawCharts();
    ScreenPrint(1, kHintCol, 15, 7, kKeyHint);
    for (int16_t counter = AwaitZoomRequest(); counter != 0; counter = AwaitZoomRequest()) {
        ZoomStatisticsGraph(counter);
    }
    CloseChartWindows();
}

// Ten thresholds from the smallest value up in tenths of the range; a bar rises to the row of
// the highest threshold its value reaches, so every value shows at least one block.
void BarChart(std::span<const int16_t> values, int16_t bottomRow, int16_t leftCol) {
    const std::span<const int16_t> shown =
        values.size() > kChartValues ? values.last(kChartValues) : values;
    const Range range = RangeOf(shown);
    const float span = range.max - range.min;
    const float third = span / 3.0F;
    const float step = span / 10.0F;
    const std::array<float, 4> marks = {range.min, range.min + third, range.min + 2.0F * third,
                                        range.max};
    std::array<int16_t, kChartRows + 1> thresholds{};
    float level = range.min;
    for (int16_t i = 1; i <= kChartRows; ++i) {
        const auto row = static_cast<int16_t>(bottomRow - i + 1);
        if ((i - 1) % 3 == 0) {
            const float mark = marks[static_cast<size_t>((i - 1) / 3)];
            ScreenPrint(row, static_cast<int16_t>(leftCol - 5), 11, kBlue,
                        FormatNumber("###.#", static_cast<double>(mark)));
        }
        thresholds[static_cast<size_t>(i)] = RoundHalfEven(static_cast<double>(level));
        level += step;
    }
    for (size_t p = 0; p < shown.size(); ++p) {
        const auto col = static_cast<int16_t>(leftCol + 1 + static_cast<int16_t>(p));
        const auto top = static_cast<int16_t>(HighestReached(thresholds, shown[p]));
        for (int16_t i = 1; i <= top; ++i) {
            ScreenPrint(static_cast<int16_t>(bottomRow - i + 1), col, 15, kBlue, kBlock);
        }
    }
}

// Twenty-two thresholds in 21 steps from row 24 up to row 3; the bars stand on row 23, so a
// value reaching only the lowest threshold (the minimum) shows no block.
void ZoomStatisticsGraph(int16_t counter) {
    OpenWindow(2, 1, 24, 80, ColourAttribute(13, kBlue), 0, 0, ExplodeWindows);
    OpenWindow(3, 6, 22, 73, ColourAttribute(14, kBlue), 4, 0, ExplodeWindows);
    WindowTitle(2, FrameTitle(TrimmedNameOf(counter)));
    const int16_t used = RoundCount();
    const int16_t first =
        used > kZoomSlots - 1 ? static_cast<int16_t>(used - kZoomSlots + 1) : int16_t{1};
    const std::vector<int16_t> values = CounterValues(counter, first, used);
    const Range range = RangeOf(values);
    const float step = (range.max - range.min) / 21.0F;
    std::array<int16_t, kZoomRows> thresholds{};  // 1 to 21: the 22nd is never reached
    float level = range.min;
    for (int16_t i = 1; i <= kZoomRows; ++i) {
        const auto row = static_cast<int16_t>(25 - i);
        ScreenPrint(row, 1, 15, kBlue, FormatNumber("###.#", static_cast<double>(level)));
        if (i < kZoomRows) {
            thresholds[static_cast<size_t>(i)] = RoundHalfEven(static_cast<double>(level));
        }
        level += step;
    }
    const auto attr = ColourAttribute(15, kBlue);
    for (size_t j = 0; j < values.size(); ++j) {
        const auto topRow = static_cast<int16_t>(25 - HighestReached(thresholds, values[j]));
        for (int16_t row = 23; row >= topRow; --row) {
            PutText(kBlock, row, static_cast<int16_t>(j + 7), attr);
        }
    }
    std::string key;
    GetKey(key);
    CloseWindow();
    CloseWindow();
}

}  // namespace tlh
