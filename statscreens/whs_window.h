// The Handicap Index window of the list-rounds screen (Alt W). No state of its own.
#pragma once

namespace tlh {

// Shows the selected golfer's Handicap Index (or NH), the Course Handicap it gives on the
// selected course, the newest 20 differentials that make it and the Low Handicap Index, over
// the golfer's history file and RoundTable, CourseTable and Course.hcp: every round of the
// golfer, whatever the date window of ProgramDefaults; any key or click closes it and gives
// back what it covered. A history file that cannot be read raises the file prompt; the index
// is then of RoundTable alone.
void ShowHandicapIndexWindow();

}  // namespace tlh
