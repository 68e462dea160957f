// The Stroke Index window, opened with F2 from the modify-course screen. No state of its own.
#pragma once

#include <cstdint>

namespace tlh {

// The stroke index of every hole of the course in that slot of CourseTable: 18 (or 9)
// two-character fields laid out as the modify screen's par rows, each number 1 to 18 (1 to 9)
// used once, or every field blank for no stroke index. "Yes" to "Correct - (Yes/no)?" writes
// Course.hcp, or shows "Stroke Index File Full" when the file would pass the 64 KiB that is
// read; Esc leaves it as it was.
void EditStrokeIndex(int16_t courseSlot);

}  // namespace tlh
