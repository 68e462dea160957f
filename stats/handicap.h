// The golfer's handicaps as the screens and reports show them: eighteen-hole over all courses
// and over the selected course, and nine-hole over all courses. No state of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tlh {

// Differentials numbered from 1; room for more than any collection can gather.
using DifferentialList = std::array<float, 101>;

// "A/S": the eighteen-hole handicap over all courses and over the selected course, each a whole
// number (a minus sign when below the reference) or "NA" with fewer than five rounds.
void HandicapText(std::string& text);

// "/" and the nine-hole handicap over all courses, or "/NA" with fewer than three nines.
void NineHandicapText(std::string& text);

// Sorts elements 1 to n into ascending order in place (a Shell sort, gap n / 2 halved to 0).
void SortAscending(DifferentialList& list, int16_t n);

}  // namespace tlh
