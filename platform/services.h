// The machine-level services of the PC and its BIOS: screen, keyboard, mouse, clock, speaker
// and a few in-place text operations. Rows and columns are 1-based; results come back through
// reference arguments, or as the return value where a service has a single result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tlh {

// ---- Screen -------------------------------------------------------------------------------

// -1 unless the video mode is 7 (monochrome), then 0.
int16_t VideoIsColour();
// The BIOS video mode: 3 (80 x 25 colour) or 7 (monochrome).
int16_t VideoMode();

// Writes the text's characters with the attribute from (row, col) on, along the row and on to
// the next rows; an empty text writes nothing. Page and fast (retrace waits) have no meaning on
// a terminal and are accepted and ignored.
void PutText(const std::string& text, int16_t row, int16_t col, int16_t attribute, int16_t page = 0,
             int16_t fast = -1);

// BIOS scroll of the region up or down by `lines`, filling with the attribute of the region's
// top-left cell; a count of at least the region's height (or 0) clears it.
void ScrollUp(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines);
void ScrollDown(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines);

// Copies the rectangle of cells, row by row, between the screen and buffer[offset...]; a cell
// is character + 256 x attribute.
void SaveScreen(std::vector<uint16_t>& buffer, size_t offset, int16_t top, int16_t left,
                int16_t bottom, int16_t right, int16_t page = 0, int16_t fast = -1);
void RestoreScreen(const std::vector<uint16_t>& buffer, size_t offset, int16_t top, int16_t left,
                   int16_t bottom, int16_t right, int16_t page = 0, int16_t fast = -1);

// The character at a position, as the BIOS reads it back.
uint8_t ScreenChar(int16_t row, int16_t col);

// Shows what has been drawn so far while a long computation goes on, at most every few
// milliseconds; never waits and reads no input.
void ShowProgress();

// The hardware cursor.
void SetCursorPosition(int16_t row, int16_t col);
void SetCursorShape(int16_t startLine, int16_t endLine);
void ShowCursor(bool visible);

// ---- Keyboard, mouse and time ---------------------------------------------------------------

void FlushKeyboard();
// Never waits. A key waiting is reported first: ascii and scan (ascii 0 for an extended key),
// left and right 0. Otherwise ascii and scan are 0 and, when mouseButtons is not 0, left and
// right receive the press counts since the last query.
void PollKeyOrMouse(int16_t mouseButtons, int16_t& ascii, int16_t& scan, int16_t& left,
                    int16_t& right);
// Waits until a key waits or, with a mouse, either button has been pressed.
void WaitKeyOrMouse(int16_t mouseButtons, int16_t& ascii, int16_t& scan, int16_t& left,
                    int16_t& right);
// WaitKeyOrMouse for at most `milliseconds`, asleep on the input meanwhile; false (and all four
// results 0) when the time ran out first.
bool WaitKeyOrMouseFor(int64_t milliseconds, int16_t mouseButtons, int16_t& ascii, int16_t& scan,
                       int16_t& left, int16_t& right);

// Number of buttons, 0 when there is no mouse.
int16_t MouseReset();
void ShowMousePointer();
void HideMousePointer();
void MousePosition(int16_t& row, int16_t& col);
void SetMousePosition(int16_t row, int16_t col);
void SetMouseLimits(int16_t top, int16_t left, int16_t bottom, int16_t right);

// Waits until the clock tick count has changed n times; 0 returns at once.
void WaitTicks(int16_t n);
// Clock ticks counted since the machine started (18.2 per second).
int64_t TickCount();
// Seconds since midnight of the local time of day, as the BASIC TIMER gives them.
double TimeOfDaySeconds();
// Today's date as "mm-dd-yyyy", as DOS gives it.
std::string SystemDate();

// ---- Speaker ---------------------------------------------------------------------------------

void SpeakerClick();
void Beep();
// A tone of the frequency for a number of clock ticks (fractions allowed); returns when it ends.
void Sound(int frequency, double ticks);

// ---- Text ------------------------------------------------------------------------------------

// Mode bit 2: trailing characters of code 32 or less are not counted; mode bit 1: leading such
// characters are removed by moving the rest to the start (the text keeps its length).
// Returns the number of characters left.
int16_t TrimmedLength(std::string& text, int16_t mode);
// Letters a..z become A..Z in place.
void UpperCase(std::string& text);

}  // namespace tlh
