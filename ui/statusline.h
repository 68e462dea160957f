// The status line on row 25: the description of the highlighted menu item, and the step to
// the next course.
#pragma once

#include <cstdint>
#include <string>

namespace tlh {

// Trims the blanks off `text` in place, blanks columns 25..56 of row 25 and writes the text
// centred about column 40.
void StatusDescription(std::string& text, int16_t fg, int16_t bg);

// Selects the next course of the course table (course 1 after the last) and shows it at row
// 25, column 61. The step itself is the data store's, installed as NextCourseHook; without it
// nothing happens.
void NextCourse();

}  // namespace tlh
