// The golfer rankings as values: a row per golfer with the all-courses summary and the two
// handicaps, the sort by one of eight criteria, the line a row shows, and the printed "Golfer
// Rankings" report as text. Pure functions but the first pass, which loads each golfer's
// rounds in turn; the screen and the command line share them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stats/roundstats.h"
#include "stats/summary.h"

namespace tlh {

// A handicap of "NA": larger than any real one, so it sorts last.
inline constexpr float kNoHandicap = 99.0F;

// Criteria 1 to 8 sort; 9 is the order the list was built in.
inline constexpr int16_t kSortCriteria = 8;
inline constexpr int16_t kUnsorted = 9;

struct RankingRow {
    std::string golferName;            // 20 characters, as the golfer list holds it
    CourseSummaryTableType summary{};  // rows and columns from 1, as the summary fills it
    float allHandicap = kNoHandicap;   // eighteen holes over all courses
    float nineHandicap = kNoHandicap;
    bool playedInWindow = true;  // a round of the golfer on a listed course in the date window
    std::string line;            // RankingLine of the values above, kept for showing the row again
};
using RankingRows = std::vector<RankingRow>;

// The row of the golfer whose rounds the input holds: the all-courses summary, the
// eighteen-hole handicap over all courses and the nine-hole handicap (kNoHandicap for "NA").
RankingRow RankGolfer(const std::string& golferName, const StatisticsInput& input);

// The first pass: each listed golfer in turn becomes the selected one with their rounds
// loaded (rounds load only while a course is selected), and each who has rounds gives a row,
// told to onRow as it comes; onRow answering false ends the pass. The selected golfer is left
// changed for the caller to give back.
void RankListedGolfers(const std::function<bool(const RankingRow& row)>& onRow);

// "Front + - Par" ... "Nine Hole Handicap" for 1 to 8, "Unsorted" for 9.
const std::string& RankingCriterionName(int16_t criterion);

// The value criterion 1 to 8 sorts on.
float RankingSortValue(const RankingRow& row, int16_t criterion);

// Ascending by the criterion, by the Shell sort the rankings have always used: rows of equal
// value end in the order it leaves them, which is not always the order they came in. Only the
// golfers who played in the date window are ranked: the rows are first split, each part in its
// order, into those who did and those who did not, and the second part follows the sorted
// first as it stands (its figures are all 0, which would rank first).
void SortRankings(RankingRows& rows, int16_t criterion);

// The 77 characters a row shows: name, plus or minus par rounded to whole strokes, par-type
// averages, average deviations and the handicaps ("NA" for none), parted by "│".
std::string RankingLine(const RankingRow& row);

// The three column headings over the rows, as the screen shows them.
const std::array<std::string, 3>& RankingHeadings();

// The header of a page of the report, appended to its text: the title lines centred on 80
// columns ("Tallyholm", "Golfer Rankings", the date as "mm-dd-yyyy", the criterion ranked by
// and a rule as long), an empty line and the column headings with "|". Code page 437, a "\n"
// after every line.
void PrintRankingsHeader(std::string& report, const std::string& rankedBy,
                         const std::string& printedOn);

// The "Golfer Rankings" report as the printer is to receive it: each page a header and at
// most 47 rows, each page ended by a form feed line ("\f\n").
std::string GolferRankingsReport(const RankingRows& rows, const std::string& rankedBy,
                                 const std::string& printedOn);

}  // namespace tlh
