// The graphs and distributions of the Rounds menu: the hole-by-hole high/low chart, the
// rounds distribution (bell curve), the score distribution with its report mode, and the
// chart of rounds over or under par. Each screen keeps its figures only while it is open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/files.h"
#include "stats/roundstats.h"
#include "stats/scoretypes.h"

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
