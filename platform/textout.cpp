// Ordinary console output at the cursor, in the current text colour.
#include "platform/textout.h"

#include "platform/machine.h"
#include "platform/services.h"

namespace tlh {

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

}  // namespace tlh
