// The rankings' rows, their sort and their lines on screen and paper. No state; the first
// pass changes the selected golfer and the round table as it goes.
#include "stats/rankings.h"

#include <algorithm>
#include <utility>

#include "data/dates.h"
#include "data/files.h"
#include "data/rules.h"
#include "stats/handicap.h"
#include "ui/numform.h"

namespace tlh {

namespace {

const std::string kBar = "\xB3";  // │

const std::array<std::string, kUnsorted + 1> kCriterionNames = {
    "",
    "Front + - Par",
    "Back + - Par",
    "Eighteen + - Par",
    "Front Average Deviation",
    "Back Average Deviation",
    "Eighteen Average Deviation",
    "Eighteen Hole Handicap",
    "Nine Hole Handicap",
    "Unsorted",
};

// The heading lines are built from these pieces on screen and on paper alike; the paper has
// "|" where the screen has "│".
// clang-format off
const std::array<std::string, 3> kScreenHeadings = {
    "Golfer Name:       " " \xB3   " "+ - Par  " "\xB3" "    Avgerage   " "\xB3"
    " Avg. Deviation" "\xB3 " " Handicaps",
    "                   " " \xB3 Fn" "t Bak Tot" "\xB3" "  3's  4,s  5's" "\xB3"
    "  Fnt  Bak  Tot" "\xB3 " " All  Nines",
    "-------------------" "-\xB3---" "---------" "\xB3" "---------------" "\xB3"
    "---------------" "\xB3-" "-----------",
};
// clang-format on

// The rows of a page of the report, after its nine header lines: 47, so that the line count
// (9 after the header) passes 55 with the last of them.
constexpr int kFirstLineAfterHeader = 9;
constexpr int kLastLineOfPage = 55;

// A page ends with a line holding the form feed alone.
const std::string kFormFeed = "\f\n";

float HandicapValue(const Handicap& handicap) {
    return handicap ? static_cast<float>(*handicap) : kNoHandicap;
}

std::string HandicapField(const char* pattern, float value, const char* none) {
    return value == kNoHandicap ? std::string(none)
                                : FormatNumber(pattern, static_cast<double>(value));
}

std::string ReplacedBars(std::string line, int count) {
    for (size_t at = line.find(kBar); at != std::string::npos && count > 0;
         at = line.find(kBar, at + 1), --count) {
        line.replace(at, kBar.size(), "|");
    }
    return line;
}

// Starts at column round(40 - length / 2), halves to even, so that it stands centred on an
// 80-column line.
std::string Centred(const std::string& text) {
    const int16_t col = RoundHalfEven(40.0 - static_cast<double>(text.size()) / 2.0);
    return std::string(static_cast<size_t>(std::max<int16_t>(col - 1, 0)), ' ') + text;
}

// Whether a round of the input's lies in the window on a course of its course table, where the
// summary looks for rounds.
bool PlayedInWindow(const StatisticsInput& input) {
    for (size_t slot = 1; slot <= kMaxRounds && !IsBlankText(input.rounds[slot].golfer); ++slot) {
        const RoundRecord& round = input.rounds[slot];
        const bool listed =
            std::any_of(input.courses.begin() + 1, input.courses.end(),
                        [&](const CourseRecord& course) { return course.name == round.course; });
        if (listed && !IsBlankText(round.course) &&
            InDateWindow(round.date, input.options.oldestDate, input.options.newestDate)) {
            return true;
        }
    }
    return false;
}

}  // namespace

RankingRow RankGolfer(const std::string& golferName, const StatisticsInput& input) {
    RankingRow row;
    row.golferName = golferName;
    row.summary = CourseSummary(input);
    row.allHandicap = HandicapValue(EighteenHoleHandicap(input, HandicapCourses::All));
    row.nineHandicap = HandicapValue(NineHoleHandicap(input));
    row.playedInWindow = PlayedInWindow(input);
    row.line = RankingLine(row);
    return row;
}

void RankListedGolfers(const std::function<bool(const RankingRow& row)>& onRow) {
    for (size_t g = 1; g < kMaxGolfers + 1; ++g) {
        const GolferRecord& golfer = GolferTable[g];
        if (golfer.name.empty() || golfer.name[0] == ' ') {
            return;
        }
        CurrentSelection.golferName = golfer.name;
        CurrentSelection.golferFile = golfer.fileName;
        CurrentSelection.golferChanged = true;
        ReloadRounds();
        if (IsBlankText(RoundTable[1].golfer)) {
            continue;
        }
        if (!onRow(RankGolfer(golfer.name, MakeSelectionInput()))) {
            return;
        }
    }
}

const std::string& RankingCriterionName(int16_t criterion) {
    const bool known = criterion >= 1 && criterion <= kUnsorted;
    return kCriterionNames[static_cast<size_t>(known ? criterion : kUnsorted)];
}

float RankingSortValue(const RankingRow& row, int16_t criterion) {
    switch (criterion) {
    case 1:
    case 2:
    case 3: return row.summary[1][static_cast<size_t>(criterion)];
    case 4:
    case 5:
    case 6: return row.summary[3][static_cast<size_t>(criterion - 3)];
    case 7: return row.allHandicap;
    case 8: return row.nineHandicap;
    default: return 0.0F;
    }
}

// Rows are numbered from 1 here as the procedure numbers them: for each gap, each row from
// the gap's end on sinks back a gap at a time while the row before it is greater.
void SortRankings(RankingRows& rows, int16_t criterion) {
    const auto played = std::stable_partition(
        rows.begin(), rows.end(), [](const RankingRow& row) { return row.playedInWindow; });
    const auto n = static_cast<int>(played - rows.begin());
    auto row = [&](int i) -> RankingRow& { return rows[static_cast<size_t>(i - 1)]; };
    auto value = [&](int i) { return RankingSortValue(row(i), criterion); };
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= n - 1; ++i) {
            for (int j = i - gap + 1; j >= 1; j -= gap) {
                if (!(value(j) > value(j + gap))) {
                    break;
                }
                std::swap(row(j), row(j + gap));
            }
        }
    }
}

std::string RankingLine(const RankingRow& row) {
    std::string line = row.golferName;
    line.resize(kNameWidth, ' ');
    line += kBar;
    for (size_t k = 1; k <= 3; ++k) {
        line += FormatNumber(" ###", RoundHalfEven(static_cast<double>(row.summary[1][k])));
    }
    line += kBar;
    for (size_t k = 1; k <= 3; ++k) {
        line += FormatNumber("###.#", static_cast<double>(row.summary[2][k]));
    }
    line += kBar;
    for (size_t k = 1; k <= 3; ++k) {
        line += FormatNumber("###.#", static_cast<double>(row.summary[3][k]));
    }
    line += kBar;
    line += HandicapField("###.#", row.allHandicap, "   NA");
    line += HandicapField("####.#", row.nineHandicap, "    NA");
    return line;
}

const std::array<std::string, 3>& RankingHeadings() {
    return kScreenHeadings;
}

void PrintRankingsHeader(std::string& report, const std::string& rankedBy,
                         const std::string& printedOn) {
    const std::string rankedLine = "Ranked By: " + rankedBy;
    for (const std::string& title :
         {std::string("Tallyholm"), std::string("Golfer Rankings"), "Printed On: " + printedOn,
          rankedLine, std::string(rankedLine.size(), '-')}) {
        report += Centred(title) + "\n";
    }
    report += "\n";
    for (const std::string& heading : kScreenHeadings) {
        report += ReplacedBars(heading, static_cast<int>(heading.size())) + "\n";
    }
}

std::string GolferRankingsReport(const RankingRows& rows, const std::string& rankedBy,
                                 const std::string& printedOn) {
    std::string report;
    PrintRankingsHeader(report, rankedBy, printedOn);
    int lineCount = kFirstLineAfterHeader;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (lineCount > kLastLineOfPage) {
            PrintRankingsHeader(report, rankedBy, printedOn);
            lineCount = kFirstLineAfterHeader;
        }
        report += ReplacedBars(RankingLine(rows[r]), 4) + "\n";
        if (++lineCount > kLastLineOfPage) {
            report += kFormFeed;
        }
    }
    report += kFormFeed;
    return report;
}

}  // namespace tlh
