// Ordinary console output at the cursor, in the current text colour.
#include "platform/textout.h"

#include "platform/machine.h"
#include "platform/services.h"

namespace tlh {

namespace {

// Output scrolls the rows above the bottom line, which is kept for the status.
constexpr int kTextBottom = 24;

// Writes characters into the active machine's video memory at its cursor, wrapping and scrolling
// on the way. Cursor and text attribute live in the machine, so each call continues where the last
// one left off. A line step on row 24 scrolls instead of moving down; on row 25 only the column
// goes back to 1.
void NextLine(VideoMemory& video) {
    video.cursor.col = 1;
    if (video.cursor.row == kTextBottom) {
        ScrollUp(1, 1, kTextBottom, kScreenCols, 1);
    } else if (video.cursor.row < kTextBottom) {
        ++video.cursor.row;
    }
}

}  // namespace

void SetTextColour(int16_t foreground, int16_t background) {
    const int fg = foreground & 31;
    // Foreground bit 4 becomes the blink bit: foreground 20 on background 1 gives 16 + 4 + 128 =
    // 148.
    const int attr = (background & 7) * 16 + (fg & 15) + ((fg & 16) != 0 ? 128 : 0);
    ActiveMachine().textAttribute = static_cast<uint8_t>(attr);
}

int16_t TextAttribute() {
    return ActiveMachine().textAttribute;
}

void ClearScreen() {
    Machine& m = ActiveMachine();
    m.video.Fill(Cell{' ', m.textAttribute});
    m.video.cursor.row = 1;
    m.video.cursor.col = 1;
}

void Locate(int16_t row, int16_t col) {
    SetCursorPosition(row, col);
}

void PrintText(const std::string& text, bool newline) {
    Machine& m = ActiveMachine();
    VideoMemory& video = m.video;
    for (char ch : text) {
        if (video.cursor.col > kScreenCols) {
            NextLine(video);
        }
        video.Put(video.cursor.row, video.cursor.col,
                  Cell{static_cast<uint8_t>(ch), m.textAttribute});
        ++video.cursor.col;
    }
    // Text ending in column 80 leaves the column at 81. One step serves both conditions, so a full
    // line with newline advances one row, not two.
    if (newline || video.cursor.col > kScreenCols) {
        NextLine(video);
    }
}

}  // namespace tlh
