// The status line on row 25, the one writer of its cells: the selected golfer, the number of
// the highlighted list item, the description of the highlighted menu item, the compare
// letter and the selected course, with the dividers between them, all in black on light grey.
#pragma once

#include <cstdint>
#include <string>

namespace tlh {

inline constexpr int16_t kStatusRow = 25;
inline constexpr int16_t kStatusGolferCol = 1;        // 20 columns
inline constexpr int16_t kStatusItemCol = 22;         // 2 columns
inline constexpr int16_t kStatusDescriptionCol = 25;  // 32 columns
inline constexpr int16_t kStatusDescriptionWidth = 32;
inline constexpr int16_t kStatusCompareCol = 58;  // 1 column
inline constexpr int16_t kStatusCourseCol = 61;   // 20 columns

// The whole row blank.
void ClearStatusLine();
// "│" at columns 21, 24, 57 and 60.
void DrawStatusDividers();

// The name as given, from column 1 or column 61; the callers fit it to 20 columns.
void ShowStatusGolfer(const std::string& name);
void ShowStatusCourse(const std::string& name);
// The item number right-aligned in columns 22..23.
void ShowStatusItem(int16_t item);
// The first letter of the "Compare Hole Scores to" setting at column 58.
void ShowStatusCompare(const std::string& compareTo);

// Trims the blanks off `text` in place, blanks columns 25..56 of row 25 and writes the text
// centred about column 40.
void StatusDescription(std::string& text, int16_t fg, int16_t bg);

// The longest note that stays between the dividers at columns 24 and 57 when centred.
inline constexpr size_t kStatusNoteWidth = 30;

// Shows `what` and `place` ("Sent to ", "~/golf/tallyholm.prn") in the description columns,
// centred, the place cut to its end after "..." when the whole is longer than the note's width,
// and keeps the note for the next pull-down to show in place of its first description.
void ShowStatusNote(const std::string& what, const std::string& place);
// The description the pick list writes for the highlighted menu item: the note kept, once, or
// else the item's own.
std::string StatusDescriptionOf(const std::string& itemDescription);

// Selects the next course of the course table (course 1 after the last) and shows it at row
// 25, column 61. The step itself is the data store's, installed as NextCourseHook; without it
// nothing happens.
void NextCourse();

}  // namespace tlh
