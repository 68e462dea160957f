// Ordinary console output, as the program's PRINT statements give it: a current colour and a
// cursor position, text written at the cursor and the cursor moved past it, the screen
// scrolled when output runs off the bottom of the text area.
#pragma once

#include <cstdint>
#include <string>

namespace tlh {

// Foreground 0..31 (16..31 blink) and background 0..7 for the text that follows.
void SetTextColour(int16_t foreground, int16_t background);
int16_t TextAttribute();
// Clears the whole screen in the current colour and puts the cursor at row 1, column 1.
void ClearScreen();
// Moves the cursor to a 1-based position.
void Locate(int16_t row, int16_t col);

}  // namespace tlh
