// Number formatting by picture patterns, and the rounding of computed values to integers.
#pragma once

#include <cstdint>
#include <string>

namespace tlh {

// The nearest integer, exact halves going to the even neighbour.
int16_t RoundHalfEven(double value);

// Formats the value by a picture: "#" digit positions, at most one "." followed by more "#",
// an optional leading "+", and characters after the last "#" copied as they are. A value that
// does not fit is written in full after a "%".
std::string FormatNumber(const std::string& pattern, double value);

}  // namespace tlh
