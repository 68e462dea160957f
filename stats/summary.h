// The all-courses summary: a golfer's figures of every course combined into one table. Owns
// CourseSummaryTable, the table the rankings and reports use.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "stats/roundstats.h"

namespace tlh {

// Rows and columns numbered from 1 (row and column 0 unused):
//   row 1 plus or minus par for fronts, backs, eighteens;
//   row 2 averages on par-3, par-4, par-5 holes;
//   row 3 average deviation of fronts, backs, eighteens.
using CourseSummaryTableType = std::array<std::array<float, 4>, 4>;

inline CourseSummaryTableType CourseSummaryTable{};

// Clears CourseSummaryTable.
void ResetCourseSummaryTable();

// Told the figures of each course that has included rounds, in course-table order, while the
// summary visits the courses.
using CourseProgress = std::function<void(const RoundStatistics& stats)>;

// The input's rounds on every course of its course table, each course's figures weighted by
// its share of the fronts, backs and eighteens. The input's own course is not looked at.
CourseSummaryTableType CourseSummary(const StatisticsInput& input,
                                     const CourseProgress& progress = {});

}  // namespace tlh
