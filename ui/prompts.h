// The small pieces every screen shares: the message boxes it asks with, the frame marks of a
// window title, and BASIC's reading and writing of numbers.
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

}  // namespace tlh
