// The graphs and distributions of the Rounds menu: the hole-by-hole high/low chart, the
// rounds distribution (bell curve), the score distribution with its report mode, and the
// chart of rounds over or under par. Each screen keeps its figures only while it is open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/files.h"
#include "stats/roundstats.h"

namespace tlh {

// "Graph Round": for each hole of the selected course a bar from the lowest to the highest
// score of the golfer's rounds in the date window, a mark at the rounded average and a
// highlight where the average is the hole target. Alt P, B and D change compareTo for the
// whole program.
void ShowHoleByHole();

// "Bell Curve": the deviation sub-menu (eighteens, front nines, back nines), then for each
// choice a bar graph of the share of rounds at each total, with the average underneath.
void ShowRoundsDistribution();

// ---- Score distribution ---------------------------------------------------------------------

// A hole score against its par: 1 double eagle (three under) .. 7 triple bogey (three over),
// 8 four or more over. Four or more under has no type but counts in the total.
inline constexpr int16_t kScoreTypeCount = 8;

struct ScoreTypeCounts {
    std::array<int16_t, kScoreTypeCount + 1> count{};  // by score type, entry 0 unused
    int16_t total = 0;                                 // every hole scored above 0, typed or not
};

// Filled by the report mode: 1 eagles, 2 birdies, 3 pars, 4 bogies, 5 double bogies, 6 triple
// bogies, 7 others, each a whole percentage of all holes counted. Entries 0 and 8 are left as
// the caller gave them.
using AllCoursesTypePercents = std::array<float, 9>;

// The score type of a score above 0 on a hole of that par; 0 for none.
int16_t ScoreTypeOf(int16_t score, int16_t par);

// Adds holes 1..18 of the round to the counts against the course's pars; holes not above 0
// are passed over.
void CountRoundScoreTypes(const RoundRecord& round, const CourseRecord& course,
                          ScoreTypeCounts& counts);

// The counts over the input's rounds on the input's course within its date window. Rounds
// whose golfer name is blank are free slots and skipped.
ScoreTypeCounts CourseScoreTypes(const StatisticsInput& input);

// The report mode's figures over every listed course of the input's course table: any
// golfer's round table, any course table, any date window. The input's own course is not
// looked at. Draws nothing.
void AllCoursesScoreTypePercents(const StatisticsInput& input, AllCoursesTypePercents& percents);

// CountRoundScoreTypes for a round slot of RoundTable on the course of
// CurrentSelection.courseSlot.
void CountScoreTypes(int16_t roundSlot, ScoreTypeCounts& counts);

// reportMode 0: the Score Distribution screen of the selected golfer on the selected course,
// with Alt A (all courses), Alt N (next course), Alt R (rounds chart) and Alt G (golfer
// rankings). reportMode 1: only AllCoursesScoreTypePercents over RoundTable, CourseTable and
// the date window of ProgramDefaults into `percents`; no window, no key. Either way the
// selected course is the same on return.
void ShowScoreDistribution(int16_t reportMode, AllCoursesTypePercents& percents);

// The table window and the graph window of the Score Distribution screen, empty. Both stay
// open for the caller to close (the graph window on top).
void DrawDistributionFrames();

// Alt R of the Score Distribution screen: asks for eighteens, front or back nines, then
// charts every round of the golfer over or under the par of its course, scrolling and
// pausing in its window.
void ShowRoundsChart();

}  // namespace tlh
