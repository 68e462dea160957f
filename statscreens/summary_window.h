// The all-courses summary under the name the screens call it by: shown in a window over the
// list-rounds screen, or only computed, over the selected golfer's rounds. No state of its own.
#pragma once

#include <cstdint>

#include "stats/summary.h"

namespace tlh {

// Mode 0 shows the summary in a window and waits for a key or a click; any other mode only
// fills the table. The table is cleared first. Over RoundTable, CourseTable and the compare
// setting and date window of ProgramDefaults; the selection is not changed.
void CourseSummary(int16_t mode, CourseSummaryTableType& table);

}  // namespace tlh
