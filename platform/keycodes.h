// The BIOS codes of the keys the program's screens act on: the scan codes of extended keys
// (whose character code is 0) and the character codes of the control keys.
#pragma once

#include <cstdint>

namespace tlh {

namespace Scan {
inline constexpr int16_t ShiftTab = 15;
inline constexpr int16_t F1 = 59;
inline constexpr int16_t F2 = 60;
inline constexpr int16_t Home = 71;
inline constexpr int16_t Up = 72;
inline constexpr int16_t PgUp = 73;
inline constexpr int16_t Left = 75;
inline constexpr int16_t Right = 77;
inline constexpr int16_t End = 79;
inline constexpr int16_t Down = 80;
inline constexpr int16_t PgDn = 81;
inline constexpr int16_t Insert = 82;
inline constexpr int16_t Del = 83;
inline constexpr int16_t CtrlLeft = 115;
inline constexpr int16_t CtrlRight = 116;
// Alt and a letter give the letter key's scan code.
inline constexpr int16_t AltA = 30;
inline constexpr int16_t AltB = 48;
inline constexpr int16_t AltC = 46;
inline constexpr int16_t AltD = 32;
inline constexpr int16_t AltG = 34;
inline constexpr int16_t AltN = 49;
inline constexpr int16_t AltP = 25;
inline constexpr int16_t AltR = 19;
inline constexpr int16_t AltT = 20;
inline constexpr int16_t AltW = 17;
// Alt-1 .. Alt-6 follow one another.
inline constexpr int16_t Alt1 = 120;
}  // namespace Scan

namespace Ascii {
inline constexpr int16_t Backspace = 8;
inline constexpr int16_t Tab = 9;
inline constexpr int16_t Enter = 13;
inline constexpr int16_t Esc = 27;
}  // namespace Ascii

}  // namespace tlh
