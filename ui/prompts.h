// The small pieces the golfer, course and round screens share: the message boxes they ask
// with, the pick lists of golfers and courses, BASIC's reading and writing of numbers, and the
// selection on the status line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlh {

// Shows the message and waits for any key.
void ShowNotice(const std::string& text);
// Shows the question and returns the answer: one of the keys (Enter gives the first), or
// "\x1B" for Esc.
std::string AskAnswer(const std::string& text, const std::string& keys);

// The text between the frame marks of a window title: "\xB5text\xC6" (╡text╞).
std::string FrameTitle(const std::string& text);

// The pick list at (4, 24, 19, 22) over the listed golfer or course names under the title;
// the picked slot, or 0. Its window stays open for the caller to close.
int16_t PickGolfer(const std::string& title);
int16_t PickCourse(const std::string& title);

// The numeric value of a typed text as BASIC's VAL reads it: blanks anywhere are passed over,
// then an optional sign, digits, a decimal point and an exponent; reading stops at the first
// other character, and a text without a leading number is 0.
double NumericValue(std::string_view text);
// The value rounded to an integer, exact halves to the even neighbour. A value beyond the
// 16-bit range is held at its end rather than wrapped into a different number.
int16_t RoundedValue(std::string_view text);
// A number as BASIC's STR$ writes it, without the blank it puts before a positive number:
// up to seven significant digits, no trailing zeros, "0.5" written ".5".
std::string NumberText(double value);

// The selected golfer at row 25, column 1, and the selected course at row 25, column 61, in
// black on light grey, from CurrentSelection.
void ShowSelectedGolfer();
void ShowSelectedCourse();

}  // namespace tlh
