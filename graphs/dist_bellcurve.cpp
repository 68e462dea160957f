// The rounds distribution ("Bell Curve"): its deviation sub-menu, and for eighteens, front or
// back nines a bar graph of the share of rounds at each total on the selected course. The
// totals and columns of a graph live only while it is shown.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/files.h"
#include "graphs/dist.h"
#include "graphs/dist_shared.h"
#include "platform/strip.h"
#include "stats/roundstats.h"
#include "ui/message.h"
#include "ui/numform.h"
#include "ui/picklist.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// The deviation sub-menu, item 4 its Quit.
const std::array<std::string, 5> kMenuItems = {"", "Eighteens  ", "Front Nines", "Back Nines ",
                                               "Quit       "};
const std::array<std::string, 5> kMenuDescriptions = {
    "", "Show Deviation on Eighteens", "Show Deviation on Front Nines",
    "Show Deviation on Back Nines", "Quit Deviation Menu"};
constexpr const char* kMenuHotKeys = "EFBQ";
constexpr int16_t kMenuRow = 3;
constexpr int16_t kMenuCol = 33;
constexpr int16_t kMenuWidth = 13;
constexpr int16_t kQuit = 4;

// What each choice graphs: its heading, its holes, the statistics engine's average of the
// same rounds, and how many adjacent totals one column covers.
struct NineChoice {
    const char* heading;
    size_t firstHole;
    size_t lastHole;
    size_t average;  // averageScore: 1 fronts, 2 backs, 3 eighteens
    int32_t totalsPerColumn;
};

constexpr std::array<NineChoice, 4> kChoices = {{
    {"", 0, 0, 0, 1},
    {"Eighteens", 1, 18, 3, 2},
    {"Front Nines", 1, 9, 1, 1},
    {"Back Nines", 10, 18, 2, 1},
}};

constexpr int16_t kColumns = 20;
constexpr int16_t kBaseRow = 13;  // window row of the base line; the scale's 0
constexpr int16_t kScaleSteps = 10;

// The totals collected, in the order of the round table. Held in 32 bits: damaged hole
// scores could make a sum pass 16 bits.
struct Totals {
    std::array<int32_t, kMaxRounds + 2> total{};
    int16_t count = 0;
    int32_t low = 999;
    int32_t high = 0;
};

struct Columns {
    std::array<int32_t, kColumns + 1> value{};  // the lowest total a column stands for
    std::array<int16_t, kColumns + 1> count{};
    std::array<int16_t, kColumns + 1> percent{};
    int16_t highest = 0;  // the scale's top
};

std::string Decimal(int32_t value) {
    return (value >= 0 ? " " : "") + std::to_string(value);
}

// Left and Right close only the sub-menu, so the Rounds menu that comes back is not sent on
// to its neighbour when the user later leaves it.
int16_t RunDeviationMenu() {
    HotKeys = kMenuHotKeys;
    MenuMode = 1;
    int16_t count = static_cast<int16_t>(kMenuItems.size());
    PickList(kMenuRow, kMenuCol, static_cast<int16_t>(kQuit + 2), kMenuWidth, "", kMenuDescriptions,
             count, kMenuItems);
    MenuMode = 0;
    NeighbourRequest = 0;
    return count == 0 ? kQuit : count;
}

// An eighteen-hole round gives its front or back nine to the nines too.
bool TakesPart(const RoundRecord& round, int16_t choice) {
    if (round.holes == 18) {
        return true;
    }
    return (choice == 2 && round.nine == "F") || (choice == 3 && round.nine == "B");
}

Totals CollectTotals(int16_t choice) {
    const NineChoice& nine = kChoices[static_cast<size_t>(choice)];
    Totals totals;
    const StatisticsInput input = MakeSelectionInput();
    for (size_t slot = 1; slot < RoundTable.size() && !BeginsBlank(RoundTable[slot].golfer);
         ++slot) {
        const RoundRecord& round = RoundTable[slot];
        if (!IsIncludedRound(round, input) || !TakesPart(round, choice)) {
            continue;
        }
        int32_t sum = 0;
        for (size_t h = nine.firstHole; h <= nine.lastHole; ++h) {
            sum += round.scores[h];
        }
        totals.total[static_cast<size_t>(totals.count++)] = sum;
        totals.low = std::min(totals.low, sum);
        totals.high = std::max(totals.high, sum);
    }
    return totals;
}

// Totals beyond the last column are in no column but still count among all the rounds. The
// first column holds the lowest total, so the scale's top is at least 1.
Columns BuildColumns(const Totals& totals, int32_t perColumn) {
    Columns c;
    for (int16_t f = 1; f <= kColumns; ++f) {
        c.value[static_cast<size_t>(f)] = totals.low + perColumn * (f - 1);
    }
    for (int16_t k = 0; k < totals.count; ++k) {
        const int32_t f = (totals.total[static_cast<size_t>(k)] - totals.low) / perColumn + 1;
        if (f <= kColumns) {
            ++c.count[static_cast<size_t>(f)];
        }
    }
    for (size_t f = 1; f <= kColumns; ++f) {
        const float share = static_cast<float>(c.count[f]) / static_cast<float>(totals.count);
        c.percent[f] = RoundHalfEven(static_cast<double>(share * 100.0F));
        c.highest = std::max(c.highest, c.percent[f]);
    }
    return c;
}

// The percent scale from the top down to about 0, by repeated subtraction in single
// precision, each label ending in the axis line.
void DrawScale(float step, float top, int16_t attr) {
    float value = top + step;
    for (int16_t h = 0; h <= kScaleSteps; ++h) {
        value -= step;
        WindowPrintAttr(static_cast<int16_t>(h + 3), 1, attr,
                        FormatNumber("###.#", static_cast<double>(value)) + "  \xB3");
    }
}

// Each column two cells wide from window column 13, its height in steps of the scale; the
// base line runs under every column.
void DrawBars(const Columns& c, float step, int16_t attr) {
    WindowPrintAttr(kBaseRow, 9, attr, std::string(4, '\xB0'));
    for (int16_t f = 1; f <= kColumns; ++f) {
        const double steps =
            static_cast<double>(static_cast<float>(c.percent[static_cast<size_t>(f)]) / step);
        // Never above the scale's top, whatever the rounding of the step.
        const int16_t height = std::clamp<int16_t>(RoundHalfEven(steps), 0, kScaleSteps);
        for (int16_t o = height; o >= 0; --o) {
            WindowPrintAttr(static_cast<int16_t>(kBaseRow - o), static_cast<int16_t>(2 * f + 11),
                            attr, std::string(2, '\xB0'));
        }
    }
}

void DrawGraph(int16_t choice, const Columns& c) {
    const NineChoice& nine = kChoices[static_cast<size_t>(choice)];
    const int16_t attr = ColourAttribute(0, 7);
    OpenWindow(6, 22, 17, 54, attr, 2, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Rounds Distribution"));
    WindowCentreAttr(1, attr, nine.heading);
    WindowPrintAttr(1, 1, attr, "Percent");
    std::string rule;
    for (int i = 0; i < 52; ++i) {
        rule += '\xC4';
    }
    WindowPrintAttr(2, 1, attr, rule);
    WindowPrintAttr(14, 1, attr, rule);
    const float top = static_cast<float>(c.highest);
    const float step = top / 10.0F;
    DrawScale(step, top, attr);
    WindowPrintAttr(15, 1, attr, "Scores");
    WindowPrintAttr(15, 8, attr, Decimal(c.value[1] - 2 * nine.totalsPerColumn));
    WindowPrintAttr(15, 49, attr, Decimal(c.value[kColumns]));
    DrawBars(c, step, attr);
    const RoundStatistics stats = ComputeRoundStatistics(MakeSelectionInput());
    const auto average = static_cast<double>(stats.averageScore[nine.average]);
    WindowPrintAttr(15, 20, attr, "Average = " + FormatNumber("###.#", average));
}

// Answers false when there was no round to graph.
bool GraphChoice(int16_t choice) {
    const Totals totals = CollectTotals(choice);
    if (totals.count == 0) {
        ShowNotice("No Rounds to Graph");
        return false;
    }
    DrawGraph(choice, BuildColumns(totals, kChoices[static_cast<size_t>(choice)].totalsPerColumn));
    std::string key;
    GetKey(key);
    CloseWindow();
    return true;
}

}  // namespace

void ShowRoundsDistribution() {
    NeighbourRequest = 0;
    while (true) {
        const int16_t choice = RunDeviationMenu();
        // A click on the menu bar: the Rounds menu and the main loop open the clicked menu.
        if (BarClickRequest != 0 || choice == kQuit || !GraphChoice(choice)) {
            CloseWindow();
            return;
        }
        CloseWindow();
    }
}

}  // namespace tlh
