// Screen, keyboard, mouse, clock, speaker and text services over the active machine.
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/machine.h"

namespace tlh {

namespace {

VideoMemory& Video() {
    return ActiveMachine().video;
}

// Both ends are inclusive, so a region with top equal to bottom is one row high, and one with top
// above bottom or left above right is empty.
struct Region {
    int top, left, bottom, right;
};

// Only the outer limits are pulled in, so a rectangle wholly off the screen comes out inverted
// rather than moved onto it; the caller has to test for that before reading any cell.
Region Clip(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    return {std::max<int>(top, 1), std::max<int>(left, 1), std::min<int>(bottom, kScreenRows),
            std::min<int>(right, kScreenCols)};
}

// Moves rows of the region by `lines` (up when positive) and blanks what is uncovered, in the
// attribute of the region's top-left cell, as the BIOS scroll does.
void Scroll(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines, bool up) {
    const Region r = Clip(top, left, bottom, right);
    if (r.top > r.bottom || r.left > r.right) {
        return;
    }
    VideoMemory& video = Video();
    // The colour is read before any row moves, because the first copy or fill may overwrite the
    // top-left cell.
    const Cell blank{' ', video.At(r.top, r.left).attr};
    const int height = r.bottom - r.top + 1;
    // A shift of the full height puts every source row outside the region, so the loop below fills
    // each row and the region is cleared.
    const int shift = (lines <= 0 || lines >= height) ? height : lines;
    // Rows are handled starting at the edge the text moves towards, so each source row is read
    // before it is overwritten. Scrolling rows 5 to 10 up by 2 copies 7 to 5, 8 to 6, 9 to 7 and
    // 10 to 8, then blanks 9 and 10.
    for (int i = 0; i < height; ++i) {
        const int row = up ? r.top + i : r.bottom - i;
        const int from = up ? row + shift : row - shift;
        if (from >= r.top && from <= r.bottom) {
            video.CopySpan(from, row, r.left, r.right);
        } else {
            video.FillSpan(row, r.left, r.right, blank);
        }
    }
}

// Reading the counts also clears them, so each press is handed to one caller only.
void TakeMouseCounts(Machine& m, int16_t& left, int16_t& right) {
    left = static_cast<int16_t>(m.mouse.leftPresses);
    right = static_cast<int16_t>(m.mouse.rightPresses);
    m.mouse.leftPresses = 0;
    m.mouse.rightPresses = 0;
}

// Reports a waiting key, else (with a mouse) the press counts. True when anything came.
bool Report(Machine& m, int16_t mouseButtons, int16_t& ascii, int16_t& scan, int16_t& left,
            int16_t& right) {
    ascii = scan = left = right = 0;
    // A key returns before the mouse is looked at, which leaves the press counts untouched for a
    // later call.
    if (!m.keyBuffer.empty()) {
        const InputEvent key = m.keyBuffer.front();
        m.keyBuffer.pop_front();
        ascii = key.ascii;
        scan = key.scan;
        return true;
    }
    if (mouseButtons != 0 && m.mouse.buttons > 0) {
        TakeMouseCounts(m, left, right);
        return left > 0 || right > 0;
    }
    return false;
}

int ClampInt(int value, int low, int high) {
    return std::min(std::max(value, low), high);
}

// The cast matters where char is signed: codes from 128 up would be negative there and pass for
// blanks.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

// ---- Screen --------------------------------------------------------------------------------

int16_t VideoMode() {
    return static_cast<int16_t>(ActiveMachine().console.VideoMode());
}

int16_t VideoIsColour() {
    return VideoMode() == 7 ? 0 : -1;
}

void PutText(const std::string& text, int16_t row, int16_t col, int16_t attribute, int16_t,
             int16_t) {
    VideoMemory& video = Video();
    int r = row;
    int c = col;
    const auto attr = static_cast<uint8_t>(attribute);
    for (char ch : text) {
        // The wrap is tested before a character is written, not after, so text ending exactly in
        // the last column does not move on. It continues in column 1, not under the starting
        // column: "ABC" from column 79 of 80 puts C at the start of the next row.
        if (c > kScreenCols) {
            c = 1;
            ++r;
        }
        // Text past the bottom row is dropped; nothing scrolls.
        if (r > kScreenRows) {
            return;
        }
        video.Put(r, c, Cell{static_cast<uint8_t>(ch), attr});
        ++c;
    }
}

void ScrollUp(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines) {
    Scroll(top, left, bottom, right, lines, true);
}

void ScrollDown(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t lines) {
    Scroll(top, left, bottom, right, lines, false);
}

void SaveScreen(std::vector<uint16_t>& buffer, size_t offset, int16_t top, int16_t left,
                int16_t bottom, int16_t right, int16_t, int16_t) {
    const VideoMemory& video = Video();
    size_t at = offset;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col, ++at) {
            // The buffer grows only when the rectangle does not fit behind the offset; cells
            // already there beyond the rectangle are kept.
            if (at >= buffer.size()) {
                buffer.resize(at + 1);
            }
            const Cell& cell = video.At(row, col);
            // The letter A (65) in attribute 7 is stored as 65 + 7 x 256 = 1857.
            buffer[at] = static_cast<uint16_t>(cell.ch | (cell.attr << 8));
        }
    }
}

void RestoreScreen(const std::vector<uint16_t>& buffer, size_t offset, int16_t top, int16_t left,
                   int16_t bottom, int16_t right, int16_t, int16_t) {
    VideoMemory& video = Video();
    size_t at = offset;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col, ++at) {
            // A buffer that runs out ends the restore, and the remaining cells keep what the
            // screen shows. The buffer holds no dimensions, so the rectangle must have the same
            // width and height as when it was saved.
            if (at >= buffer.size()) {
                return;
            }
            const uint16_t cell = buffer[at];
            video.Put(row, col,
                      Cell{static_cast<uint8_t>(cell & 0xFF), static_cast<uint8_t>(cell >> 8)});
        }
    }
}

uint8_t ScreenChar(int16_t row, int16_t col) {
    return Video().At(row, col).ch;
}

void SetCursorPosition(int16_t row, int16_t col) {
    Video().cursor.row = ClampInt(row, 1, kScreenRows);
    Video().cursor.col = ClampInt(col, 1, kScreenCols);
}

void SetCursorShape(int16_t startLine, int16_t endLine) {
    Video().cursor.startLine = startLine;
    Video().cursor.endLine = endLine;
}

void ShowCursor(bool visible) {
    Video().cursor.visible = visible;
}

// ---- Keyboard, mouse and time ----------------------------------------------------------------

void ShowProgress() {
    ActiveMachine().PresentIfStale();
}

// Keys can wait in two places, the machine's own buffer and the console's type-ahead, and both are
// emptied.
void FlushKeyboard() {
    Machine& m = ActiveMachine();
    m.keyBuffer.clear();
    InputEvent event;
    while (m.console.TakeTypeAhead(event)) {
        if (event.kind != InputEvent::Kind::Key) {
            m.Apply(event);  // only keys are flushed; clicks stay counted
        }
    }
}

void PollKeyOrMouse(int16_t mouseButtons, int16_t& ascii, int16_t& scan, int16_t& left,
                    int16_t& right) {
    Machine& m = ActiveMachine();
    m.PresentIfStale();
    // Input is fetched only when nothing is waiting yet; the deadline of the present moment keeps
    // the call from blocking.
    if (!m.Pending(mouseButtons != 0)) {
        m.Pump(m.console.NowMs(), "PollKeyOrMouse");
    }
    if (!Report(m, mouseButtons, ascii, scan, left, right)) {
        m.NoteEmptyPoll();
    }
}

namespace {

// Waits for a key or a press until the deadline (none: for ever); false when it passed first.
bool AwaitKeyOrMouse(std::optional<int64_t> deadlineMs, std::string_view what, int16_t mouseButtons,
                     int16_t& ascii, int16_t& scan, int16_t& left, int16_t& right) {
    Machine& m = ActiveMachine();
    while (true) {
        // Waiting input is looked for before the deadline comes into play, so a key already in the
        // buffer is returned even when the time allowed is zero.
        if (!m.keyBuffer.empty()) {
            Report(m, mouseButtons, ascii, scan, left, right);
            left = right = 0;
            return true;
        }
        if (mouseButtons != 0 && m.Pending(true)) {
            ascii = scan = 0;
            TakeMouseCounts(m, left, right);
            return true;
        }
        // The screen is brought up to date before each wait, so the user sees what was drawn
        // before being asked to respond.
        m.Present();
        if (!m.Pump(deadlineMs, what)) {
            ascii = scan = left = right = 0;
            return false;
        }
    }
}

}  // namespace

void WaitKeyOrMouse(int16_t mouseButtons, int16_t& ascii, int16_t& scan, int16_t& left,
                    int16_t& right) {
    AwaitKeyOrMouse(std::nullopt, "WaitKeyOrMouse", mouseButtons, ascii, scan, left, right);
}

bool WaitKeyOrMouseFor(int64_t milliseconds, int16_t mouseButtons, int16_t& ascii, int16_t& scan,
                       int16_t& left, int16_t& right) {
    // The deadline is a fixed point in time, so input that does not end the wait does not lengthen
    // it. A negative duration counts as zero.
    const int64_t deadline = ActiveMachine().console.NowMs() + std::max<int64_t>(milliseconds, 0);
    return AwaitKeyOrMouse(deadline, "WaitKeyOrMouseFor", mouseButtons, ascii, scan, left, right);
}

int16_t MouseReset() {
    Machine& m = ActiveMachine();
    // A fresh driver state drops the old press counts, limits and visibility together; the
    // position is then set in units of eight to a character cell, which MousePosition reports as
    // row 13, column 41.
    m.mouse = MouseDriver{};
    m.mouse.buttons = m.console.MouseButtonCount();
    m.mouse.x = 40 * 8;
    m.mouse.y = 12 * 8;
    return static_cast<int16_t>(m.mouse.buttons);
}

void ShowMousePointer() {
    ActiveMachine().mouse.visible = true;
}

void HideMousePointer() {
    ActiveMachine().mouse.visible = false;
}

void MousePosition(int16_t& row, int16_t& col) {
    const MouseDriver& mouse = ActiveMachine().mouse;
    row = static_cast<int16_t>(mouse.y / 8 + 1);
    col = static_cast<int16_t>(mouse.x / 8 + 1);
}

void SetMousePosition(int16_t row, int16_t col) {
    MouseDriver& mouse = ActiveMachine().mouse;
    // The 3 places the pointer inside the cell instead of on its edge: column 10 gives 75, and 75
    // / 8 + 1 is 10 again. The limits are applied last and may move it to another cell.
    mouse.x = ClampInt((col - 1) * 8 + 3, mouse.minX, mouse.maxX);
    mouse.y = ClampInt((row - 1) * 8 + 3, mouse.minY, mouse.maxY);
}

void SetMouseLimits(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    MouseDriver& mouse = ActiveMachine().mouse;
    mouse.minX = (left - 1) * 8;
    // The upper limit is the first unit of the last cell, so column 80 gives 632, which still
    // reads back as 80. An inverted range shrinks to its lower limit, keeping the minimum no
    // greater than the maximum for the clamping below.
    mouse.maxX = std::max(mouse.minX, (right - 1) * 8);
    mouse.minY = (top - 1) * 8;
    mouse.maxY = std::max(mouse.minY, (bottom - 1) * 8);
    mouse.x = ClampInt(mouse.x, mouse.minX, mouse.maxX);
    mouse.y = ClampInt(mouse.y, mouse.minY, mouse.maxY);
}

void WaitTicks(int16_t n) {
    if (n <= 0) {
        return;
    }
    Machine& m = ActiveMachine();
    // The wait ends on a tick boundary, so the tick in progress counts as the first: 3 ticks asked
    // for during tick 100 end when tick 103 starts, somewhat under three full ticks later.
    const int64_t deadline = m.TickStartMs(m.Ticks() + n);
    m.Present();
    m.console.SleepUntil(deadline);
}

int64_t TickCount() {
    return ActiveMachine().Ticks();
}

double TimeOfDaySeconds() {
    const LocalDateTime now = ActiveMachine().console.LocalNow();
    // A quarter past one and 30.5 seconds in the afternoon gives 46800 + 900 + 30.5 = 47730.5.
    return now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0;
}

std::string SystemDate() {
    const LocalDateTime now = ActiveMachine().console.LocalNow();
    char text[16];
    // The remainders hold each field to its number of digits, so the text keeps its fixed width
    // and fits the buffer.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.month % 100, now.day % 100,
                  now.year % 10000);
    return text;
}

// ---- Speaker -----------------------------------------------------------------------------------

void SpeakerClick() {
    ActiveMachine().console.SpeakerClick();
}

void Beep() {
    ActiveMachine().console.SpeakerBeep();
}

void Sound(int frequency, double ticks) {
    Machine& m = ActiveMachine();
    // Ticks run at 18.2 a second, so 9.1 ticks become 500 ms; a negative length is taken as zero.
    const auto ms = static_cast<int>(std::lround(std::max(ticks, 0.0) * 1000.0 / 18.2));
    m.Present();
    m.console.SpeakerTone(frequency, ms);
    m.console.SleepUntil(m.console.NowMs() + ms);
}

// ---- Text ---------------------------------------------------------------------------------------

int16_t TrimmedLength(std::string& text, int16_t mode) {
    size_t end = text.size();
    // The end is trimmed first, and the leading scan stops at that end, so a text of blanks alone
    // gives 0 and never a negative length.
    if ((mode & 2) != 0) {
        while (end > 0 && IsBlank(text[end - 1])) {
            --end;
        }
    }
    size_t begin = 0;
    if ((mode & 1) != 0) {
        while (begin < end && IsBlank(text[begin])) {
            ++begin;
        }
        // With mode 3, "  AB " has begin 2 and end 4: the text becomes "AB" followed by three
        // blanks, and 2 is returned. The string's size never changes, so the caller needs the
        // returned length to know where the text stops.
        if (begin > 0) {
            // The rest moves to the start; the places it leaves become blanks.
            std::move(text.begin() + static_cast<long>(begin), text.end(), text.begin());
            std::fill(text.end() - static_cast<long>(begin), text.end(), ' ');
        }
    }
    return static_cast<int16_t>(end - begin);
}

// Only the 26 unaccented letters change, whatever the locale; 32 is the distance between the two
// cases in ASCII.
void UpperCase(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
    }
}

}  // namespace tlh
