// A demonstration of the platform layer on a real terminal: the sixteen colours on the eight
// backgrounds, code page 437 glyphs, and the BIOS codes of every key and mouse click.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/config.h"
#include "platform/machine.h"
#include "platform/services.h"
#include "platform/terminal.h"

namespace {

using tlh::PutText;

// An attribute byte holds the background in its high nibble and the foreground in its low one:
// 0x1f is colour 15 on background 1.
constexpr int16_t kTitleAttr = 0x1f;
constexpr int16_t kFrameAttr = 0x1b;
constexpr int16_t kTextAttr = 0x07;
constexpr int16_t kCodeAttr = 0x0e;
// The log rows lie strictly between the frame's borders on rows 17 and 24, so scrolling them
// leaves the frame intact.
constexpr int16_t kLogTop = 18;
constexpr int16_t kLogBottom = 23;

// The count must not be negative, since the cast would turn -1 into an enormous length.
std::string Repeat(char c, int count) {
    return std::string(static_cast<size_t>(count), c);
}

// A double-line frame; the inside is left as it is.
void Frame(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t attr) {
    // Columns between the two sides: 1 and 80 give 78, and the corners make up the full 80.
    const int width = right - left - 1;
    PutText("\xc9" + Repeat('\xcd', width) + "\xbb", top, left, attr);
    for (int16_t row = static_cast<int16_t>(top + 1); row < bottom; ++row) {
        PutText("\xba", row, left, attr);
        PutText("\xba", row, right, attr);
    }
    PutText("\xc8" + Repeat('\xcd', width) + "\xbc", bottom, left, attr);
}

// Eight background rows of sixteen foregrounds, each sample showing its attribute in hex.
void ColourGrid() {
    Frame(3, 1, 12, 80, kFrameAttr);
    PutText(" Colours: foreground 0..15 on background 0..7 ", 3, 4, kFrameAttr);
    for (int bg = 0; bg < 8; ++bg) {
        const auto row = static_cast<int16_t>(4 + bg);
        for (int fg = 0; fg < 16; ++fg) {
            // The highest value is 7 * 16 + 15 = 0x7F, so the blink bit 0x80 stays clear
            // throughout the grid.
            const int attr = bg * 16 + fg;
            char sample[8];
            std::snprintf(sample, sizeof sample, " %02X ", attr);
            // Samples are four columns wide and meet without gaps; the last starts at 3 + 15 * 4 =
            // 63 and ends at 66, short of the label in column 70.
            PutText(sample, row, static_cast<int16_t>(3 + fg * 4), static_cast<int16_t>(attr));
        }
        PutText("bg " + std::to_string(bg), row, 70, kTextAttr);
    }
    // Row 12 is the frame's bottom border, so this has to be drawn after the frame. 0x8f is 0x0f
    // with the blink bit added, and 0xce is 0x4e with it.
    PutText(" Blinking: ", 12, 4, kFrameAttr);
    PutText(" 8F ", 12, 15, 0x8f);
    PutText(" CE ", 12, 19, 0xce);
}

void GlyphLine() {
    const std::string glyphs =
        "\xda\xc4\xc2\xbf\xb3\xc3\xc5\xb4\xc0\xc1\xd9 \xc9\xcd\xcb\xbb\xba\xcc\xce\xb9\xc8\xca"
        "\xbc \xb0\xb1\xb2\xdb\xdc\xdd\xde\xdf \x18\x19\x1a\x1b\x12\x1d \x10\x11\x1e\x1f "
        "\xf9\xfe\x04\x03\x01\x0e \x9c\xe1\xe3\xf1\xf8\xfb\xab\x81";
    PutText("Code page 437: ", 14, 2, kTextAttr);
    PutText(glyphs, 14, 17, kCodeAttr);
}

// Each title is written after the frame or bar it sits on, which would otherwise overwrite it.
void Screen(int buttons) {
    tlh::ScrollUp(1, 1, 25, 80, 0);
    PutText(Repeat(' ', 80), 1, 1, kTitleAttr);
    PutText("Tallyholm platform demo", 1, 3, kTitleAttr);
    PutText("Ctrl-Q or Esc twice quits", 1, 54, kTitleAttr);
    ColourGrid();
    GlyphLine();
    Frame(17, 1, 24, 80, kFrameAttr);
    PutText(" Log ", 17, 4, kFrameAttr);
    char status[80];
    std::snprintf(status, sizeof status, "Video mode %d   mouse buttons %d", tlh::VideoMode(),
                  buttons);
    PutText(status, 25, 2, kTextAttr);
}

// Moves the log up one row and writes in the freed bottom row. With six rows, the seventh entry
// pushes out the first. Columns 1 and 80 are left out because they hold the frame's sides.
void Log(const std::string& line) {
    tlh::ScrollUp(kLogTop, 2, kLogBottom, 79, 1);
    PutText(line, kLogBottom, 3, kTextAttr);
}

// The latest key stays in the left half of row 16 and the latest click in the right half, so
// neither erases the other.
void ShowKey(int ascii, int scan, int count) {
    char text[80];
    std::snprintf(text, sizeof text, "Key: ascii %3d scan %3d     ", ascii, scan);
    PutText(text, 16, 2, kCodeAttr);
    char line[96];
    std::snprintf(line, sizeof line, "#%-4d key   ascii %3d  scan %3d", count, ascii, scan);
    Log(line);
}

void ShowClick(int left, int right, int count) {
    int16_t row = 0;
    int16_t col = 0;
    // The wait reports only the buttons, so the position is asked for separately.
    tlh::MousePosition(row, col);
    char text[80];
    std::snprintf(text, sizeof text, "Click: row %2d col %2d L%d R%d  ", row, col, left, right);
    PutText(text, 16, 40, kCodeAttr);
    char line[96];
    std::snprintf(line, sizeof line, "#%-4d click row %2d  col %2d  left %d  right %d", count, row,
                  col, left, right);
    Log(line);
}

void Run() {
    const int16_t buttons = tlh::MouseReset();
    Screen(buttons);
    bool escBefore = false;
    for (int count = 1;; ++count) {
        int16_t ascii = 0, scan = 0, left = 0, right = 0;
        tlh::WaitKeyOrMouse(buttons, ascii, scan, left, right);
        const bool esc = ascii == 27;
        // A key without a character still has a scan code, so only both being zero is taken as a
        // click.
        if (ascii == 0 && scan == 0) {
            ShowClick(left, right, count);
        } else {
            ShowKey(ascii, scan, count);
        }
        // Ctrl-Q arrives as 17, Q being the 17th letter. The two Esc presses must be consecutive
        // events: Esc, A, Esc goes on, and so does Esc, click, Esc. The quitting key has already
        // been shown and logged by now.
        if (ascii == 17 || (esc && escBefore)) {
            return;
        }
        escBefore = esc;
    }
}

}  // namespace

int main() {
    try {
        tlh::TerminalConsole console;
        tlh::Machine machine(console, tlh::ConfigFromEnvironment());
        tlh::MachineScope scope(machine);
        Run();
        // The terminal is put back first so that the closing line lands on the ordinary screen.
        console.Restore();
        std::puts("Platform demo ended.");
    } catch (const std::exception& e) {
        // Unwinding has already destroyed the scope, the machine and the console, in that order,
        // before this prints.
        std::fprintf(stderr, "platform demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
