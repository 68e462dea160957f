// The golfer's handicaps as the screens and reports show them: eighteen-hole over all courses
// and over the selected course, and nine-hole over all courses. No state of its own: the
// rounds, courses, course and date window come in as arguments, and the program-wide names
// below run them over the selected golfer and course and ProgramDefaults.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "stats/roundstats.h"

namespace tlh {

// Differentials numbered from 1; room for more than any collection can gather.
using DifferentialList = std::array<float, 101>;

// A handicap as a whole number, or none ("NA") when too few differentials were collected.
using Handicap = std::optional<int16_t>;

// Which rounds an eighteen-hole handicap is taken from: those of every course, or only those
// of the input's course.
enum class HandicapCourses : uint8_t { All, Selected };

// Both take the input's rounds dated after oldestDate and up to newestDate; the compare
// setting and the course slot are not looked at. None with fewer than five eighteens (three
// nines).
Handicap EighteenHoleHandicap(const StatisticsInput& input, HandicapCourses courses);
Handicap NineHoleHandicap(const StatisticsInput& input);

// "A/S": the eighteen-hole handicap over all courses and over the input's course, each a whole
// number (a minus sign when below the reference) or "NA".
std::string HandicapText(const StatisticsInput& input);
// "/" and the nine-hole handicap over all courses, or "/NA".
std::string NineHandicapText(const StatisticsInput& input);

// The same two texts of the selected golfer and course under ProgramDefaults.
void HandicapText(std::string& text);
void NineHandicapText(std::string& text);

// Sorts elements 1 to n into ascending order in place (a Shell sort, gap n / 2 halved to 0).
void SortAscending(DifferentialList& list, int16_t n);

}  // namespace tlh
