// The pop-up window kit: colour rules, direct screen printing, framed windows with shadows,
// titles and the opening effect. Owns the window stack and the screen save area they share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tlh {

inline constexpr int16_t kMaxWindows = 30;
inline constexpr size_t kScreenSaveCells = 10001;

struct WindowRecord {
    int16_t top = 0;
    int16_t left = 0;
    int16_t height = 0;
    int16_t width = 0;  // frame included
    int16_t attr = 0;
    int16_t frame = 0;
    int16_t shadow = 0;
    // The rectangle of saved cells (box and shadow, clipped to the screen) and where in the
    // save area they went.
    int16_t saveTop = 0;
    int16_t saveLeft = 0;
    int16_t saveBottom = 0;
    int16_t saveRight = 0;
    size_t saveOffset = 0;
};

// Entries 1..30 are the open windows, the most recent at WindowCount; entry 0 is unused.
inline std::array<WindowRecord, kMaxWindows + 1> WindowTable{};
inline int16_t WindowCount = 0;
// Every open window's saved cells, one after another (character + 256 x attribute). It grows
// beyond its first size rather than lose cells when many large windows are open.
inline std::vector<uint16_t> ScreenSaveArea(kScreenSaveCells);

// Empties the window stack and the save area.
void ResetWindows();

// The top window (entry 0, all zero, when none is open).
const WindowRecord& TopWindow();

// Foregrounds 16..31 are the blinking forms of 0..15; dark grey on black becomes light grey.
int16_t ColourAttribute(int16_t fg, int16_t bg);
// Backgrounds 8..15 set the blink bit, as do foregrounds 16..31.
int16_t PackAttribute(int16_t fg, int16_t bg);

// Writes at an absolute position in (bg AND 7) x 16 + fg; the cursor stays where it was.
void ScreenPrint(int16_t row, int16_t col, int16_t fg, int16_t bg, const std::string& text);

// Frames 0 none, 1 single, 2 double, 4 single sides with double top and bottom. Shadows 0 none,
// 1 bottom-left, 2 bottom-right, 3 top-left, 4 top-right. An explode value outside 0..9 grows
// the box from its centre.
void OpenWindow(int16_t row, int16_t col, int16_t height, int16_t width, int16_t attr,
                int16_t frame, int16_t shadow, int16_t explode);
void CloseWindow();

// Position 2 centres the text on the top edge, 5 on the bottom edge.
void WindowTitle(int16_t position, const std::string& text);
// Rows and columns count from the top window's top-left corner, so (1, 1) is the first cell
// inside a frame.
void WindowPrint(int16_t row, int16_t col, const std::string& text);
void WindowPrintAttr(int16_t row, int16_t col, int16_t attr, const std::string& text);
void WindowCentre(int16_t row, const std::string& text);
void WindowCentreAttr(int16_t row, int16_t attr, const std::string& text);

// Fills the box with blanks in the attribute; nothing is saved.
void FillBox(int16_t row, int16_t col, int16_t height, int16_t width, int16_t attr);

}  // namespace tlh
