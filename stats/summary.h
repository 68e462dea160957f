// The all-courses summary: the golfer's figures of every course combined into one table, shown
// in a window or only computed. Owns CourseSummaryTable, the table the rankings and reports use.
#pragma once

#include <array>
#include <cstdint>

namespace tlh {

// Rows and columns numbered from 1 (row and column 0 unused):
//   row 1 plus or minus par for fronts, backs, eighteens;
//   row 2 averages on par-3, par-4, par-5 holes;
//   row 3 average deviation of fronts, backs, eighteens.
using CourseSummaryTableType = std::array<std::array<float, 4>, 4>;

inline CourseSummaryTableType CourseSummaryTable{};

// Clears CourseSummaryTable.
void ResetCourseSummaryTable();

// Mode 0 shows the summary in a window and waits for a key or a click; any other mode only
// fills the table. The table is cleared first. The selected course is changed while the
// courses are visited and is the same again on return.
void CourseSummary(int16_t mode, CourseSummaryTableType& table);

}  // namespace tlh
