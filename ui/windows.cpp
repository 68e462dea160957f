// The pop-up window kit over video memory: every window saves the cells it and its shadow
// cover in the shared save area and gives them back when it closes, in reverse order.
#include "ui/windows.h"

#include <algorithm>

#include "platform/exit.h"
#include "platform/machine.h"
#include "platform/services.h"
#include "ui/numform.h"
#include "ui/state.h"

namespace tlh {

namespace {

// The whole opening effect stays well under a tenth of a second: a full-screen window takes
// twelve steps.
constexpr int kExplodeStepMs = 4;
constexpr uint8_t kShadowAttr = 0;
// SnowSuppression is kept as a setting only: a terminal has no retrace to wait for, so the
// kit's writes never wait.

struct Rect {
    // Screen coordinates counted from 1, with all four sides inclusive. They may lie off the
    // screen, as a shadow's can; PutCell and ClipToScreen deal with that.
    int top, left, bottom, right;
};

struct FrameGlyphs {
    char topLeft, topRight, bottomLeft, bottomRight, side, edge;
};

// Code page 437 line characters: 1 is single, 2 double, 3 double sides with single edges, 4 single
// sides with double edges. Any other number gives blanks, which is how FillBox clears an area with
// frame 0.
FrameGlyphs GlyphsOf(int16_t frame) {
    switch (frame) {
    case 1: return {'\xDA', '\xBF', '\xC0', '\xD9', '\xB3', '\xC4'};
    case 2: return {'\xC9', '\xBB', '\xC8', '\xBC', '\xBA', '\xCD'};
    case 3: return {'\xD6', '\xB7', '\xD3', '\xBD', '\xBA', '\xC4'};
    case 4: return {'\xD5', '\xB8', '\xD4', '\xBE', '\xB3', '\xCD'};
    default: return {' ', ' ', ' ', ' ', ' ', ' '};
    }
}

bool OnScreen(int row, int col) {
    return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
}

Rect ClipToScreen(Rect r) {
    return {std::max(r.top, 1), std::max(r.left, 1), std::min(r.bottom, kScreenRows),
            std::min(r.right, kScreenCols)};
}

// Cells off the screen are dropped one by one, so boxes and shadows can be drawn without clipping
// them first.
void PutCell(int row, int col, char ch, int attr) {
    if (OnScreen(row, col)) {
        PutText(std::string(1, ch), static_cast<int16_t>(row), static_cast<int16_t>(col),
                static_cast<int16_t>(attr));
    }
}

char FrameCell(const FrameGlyphs& g, const Rect& box, int row, int col) {
    const bool topEdge = row == box.top;
    const bool bottomEdge = row == box.bottom;
    const bool leftEdge = col == box.left;
    const bool rightEdge = col == box.right;
    // Corners are tested before edges because a corner cell satisfies both. In a box one row high
    // the top glyphs win.
    if ((topEdge || bottomEdge) && (leftEdge || rightEdge)) {
        if (topEdge) {
            return leftEdge ? g.topLeft : g.topRight;
        }
        return leftEdge ? g.bottomLeft : g.bottomRight;
    }
    if (topEdge || bottomEdge) {
        return g.edge;
    }
    return (leftEdge || rightEdge) ? g.side : ' ';
}

void DrawBox(const Rect& box, int16_t attr, int16_t frame) {
    const FrameGlyphs glyphs = GlyphsOf(frame);
    for (int row = box.top; row <= box.bottom; ++row) {
        for (int col = box.left; col <= box.right; ++col) {
            PutCell(row, col, FrameCell(glyphs, box, row, col), attr);
        }
    }
}

Rect BoxOf(const WindowRecord& w) {
    return {w.top, w.left, w.top + w.height - 1, w.left + w.width - 1};
}

// The shadow is the box moved one row and one column towards its corner; the part of it the
// box does not cover shows.
Rect ShadowOf(const WindowRecord& w) {
    const Rect box = BoxOf(w);
    // Shadow 1 falls down and left, 2 down and right, 3 up and left, 4 up and right. A box on rows
    // 5..7 and columns 10..19 with shadow 1 has its shadow on rows 6..8 and columns 9..18.
    const int dx = (w.shadow == 1 || w.shadow == 3) ? -1 : 1;
    const int dy = (w.shadow == 1 || w.shadow == 2) ? 1 : -1;
    return {box.top + dy, box.left + dx, box.bottom + dy, box.right + dx};
}

bool HasShadow(const WindowRecord& w) {
    return w.shadow >= 1 && w.shadow <= 4;
}

void DrawShadow(const WindowRecord& w) {
    if (!HasShadow(w)) {
        return;
    }
    const Rect box = BoxOf(w);
    const Rect shadow = ShadowOf(w);
    for (int row = shadow.top; row <= shadow.bottom; ++row) {
        for (int col = shadow.left; col <= shadow.right; ++col) {
            const bool inBox =
                row >= box.top && row <= box.bottom && col >= box.left && col <= box.right;
            if (!inBox) {
                PutCell(row, col, ' ', kShadowAttr);
            }
        }
    }
}

// Grows the box from its middle cell(s), a row up and down and a few columns sideways a step.
void ExplodeBox(const WindowRecord& w) {
    const Rect box = BoxOf(w);
    // Wide boxes take bigger sideways steps so both directions finish at about the same time: 80
    // by 25 gives 80 / 25 + 1 = 4, 20 by 10 gives 3. OpenWindow keeps the height at 1 or more,
    // which this division relies on.
    const int step = std::min(4, w.width / w.height + 1);
    // An odd size starts from one middle cell, an even one from two: top 3 with height 5 starts on
    // row 5 alone, with height 4 on rows 4..5.
    Rect now{w.top + (w.height - 1) / 2, w.left + (w.width - 1) / 2, w.top + w.height / 2,
             w.left + w.width / 2};
    while (true) {
        DrawBox(now, w.attr, w.frame);
        // Each side stops at its own limit, so the growing box ends exactly on the target and the
        // loop finishes. The final size is drawn without a pause after it.
        if (now.top == box.top && now.bottom == box.bottom && now.left == box.left &&
            now.right == box.right) {
            return;
        }
        ActiveMachine().Present();
        ActiveMachine().console.AnimationPause(kExplodeStepMs);
        now = {std::max(box.top, now.top - 1), std::max(box.left, now.left - step),
               std::min(box.bottom, now.bottom + 1), std::min(box.right, now.right + step)};
    }
}

void PlayWindowSound(bool opening) {
    switch (SoundType) {
    case 1: SpeakerClick(); break;
    case 2: Beep(); break;
    case 3:
        for (int i = 0; i < 15; ++i) {
            // Fifteen tones in steps of 250, rising from 0 to 3500 on opening and falling back on
            // closing.
            Sound((opening ? i : 14 - i) * 250, 0.1);
        }
        break;
    default: break;
    }
}

void CheckVideoMode() {
    const int16_t mode = VideoMode();
    if (mode != 2 && mode != 3 && mode != 7) {
        EndProgram(1, "Not a supported video mode.");
    }
}

// Moves a window that would run off the screen back onto it. The kit's rules can leave a very
// wide or tall window at column or row 0; such a window starts at 1 instead.
void AdjustPosition(int16_t& row, int16_t& col, int16_t height, int16_t width, bool shadow) {
    row = std::max<int16_t>(row, 1);
    col = std::max<int16_t>(col, 1);
    // The sum is one past the last row, so 26 still fits. A window that does not fit is moved one
    // row further than necessary: height 10 at row 20 goes to row 15 and ends on row 24. Columns
    // work the same way against 81.
    if (row + height > 26) {
        row = static_cast<int16_t>(std::max(25 - height, 1));
    }
    if (col + width > 81) {
        col = static_cast<int16_t>(std::max(80 - width, 1));
    }
    // A shadow needs a free column on the left and a free row below, and both are kept whichever
    // corner it falls to. Height 10 at row 16 would end on row 25, so it moves to row 15 and
    // leaves row 25 for the shadow.
    if (shadow) {
        if (col == 1) {
            col = 2;
        }
        if (row + height > 25) {
            row = static_cast<int16_t>(std::max(25 - height, 1));
        }
    }
}

// The saved area is the smallest rectangle holding both box and shadow, cut to the screen. Drawing
// outside it would leave cells that CloseWindow cannot put back.
Rect SaveRectOf(const WindowRecord& w) {
    Rect r = BoxOf(w);
    if (HasShadow(w)) {
        const Rect s = ShadowOf(w);
        r = {std::min(r.top, s.top), std::min(r.left, s.left), std::max(r.bottom, s.bottom),
             std::max(r.right, s.right)};
    }
    return ClipToScreen(r);
}

// The save area is used as a stack: each window's cells begin right after those of the window
// below. If the first saves 10 rows of 40 columns at offset 0, the second starts at 400.
size_t NextSaveOffset() {
    if (WindowCount == 0) {
        return 0;
    }
    const WindowRecord& w = WindowTable[static_cast<size_t>(WindowCount)];
    const auto cells =
        static_cast<size_t>((w.saveBottom - w.saveTop + 1) * (w.saveRight - w.saveLeft + 1));
    return w.saveOffset + cells;
}

void SaveUnder(WindowRecord& w) {
    const Rect r = SaveRectOf(w);
    w.saveTop = static_cast<int16_t>(r.top);
    w.saveLeft = static_cast<int16_t>(r.left);
    w.saveBottom = static_cast<int16_t>(r.bottom);
    w.saveRight = static_cast<int16_t>(r.right);
    w.saveOffset = NextSaveOffset();
    SaveScreen(ScreenSaveArea, w.saveOffset, w.saveTop, w.saveLeft, w.saveBottom, w.saveRight);
}

int16_t CentredColumn(const WindowRecord& w, const std::string& text) {
    // With left 10, width 20 and 6 characters the text starts at 10 + 10 - 3 = 17. Width 21 gives
    // 17.5, which rounds to the even column 18.
    return RoundHalfEven(w.left + w.width / 2.0 - static_cast<double>(text.size()) / 2.0);
}

}  // namespace

// Only the records and saved cells are cleared; what is on the screen stays as it is.
void ResetWindows() {
    WindowTable = {};
    WindowCount = 0;
    ScreenSaveArea.assign(kScreenSaveCells, 0);
}

// Open windows occupy entries from 1, so with none open this gives the unused entry 0. The result
// refers into the table and CloseWindow blanks that entry, so copy it if it must outlive the
// window.
const WindowRecord& TopWindow() {
    return WindowTable[static_cast<size_t>(WindowCount)];
}

int16_t ColourAttribute(int16_t fg, int16_t bg) {
    const int f = fg & 31;
    const int b = bg & 7;
    // Foregrounds 16..31 mean blinking. Their bit 16 plus 112 makes 128, the blink bit: colour 20
    // on 1 gives 16 + 20 + 112 = 148.
    const int attr = b * 16 + f + (f >= 16 ? 112 : 0);
    // Dark grey on black is replaced by light grey on black.
    return static_cast<int16_t>(attr == 8 ? 7 : attr);
}

// Blinking is packed as in ColourAttribute, but the background keeps four bits and attribute 8 is
// left alone.
int16_t PackAttribute(int16_t fg, int16_t bg) {
    return static_cast<int16_t>((bg & 15) * 16 + (fg & 16) * 8 + (fg & 15));
}

void ScreenPrint(int16_t row, int16_t col, int16_t fg, int16_t bg, const std::string& text) {
    // The foreground is added unmasked, so it must be 0..15 or it spills into the background bits.
    PutText(text, row, col, static_cast<int16_t>((bg & 7) * 16 + fg));
}

void OpenWindow(int16_t row, int16_t col, int16_t height, int16_t width, int16_t attr,
                int16_t frame, int16_t shadow, int16_t explode) {
    CheckVideoMode();
    if (WindowCount >= kMaxWindows) {
        EndProgram(1, "Too many windows.");
    }
    height = std::max<int16_t>(height, 1);
    width = std::max<int16_t>(width, 1);
    AdjustPosition(row, col, height, width, shadow != 0);
    WindowRecord w{row, col, height, width, attr, frame, shadow};
    // The cells must be saved before anything is drawn, and before WindowCount goes up, because
    // NextSaveOffset takes the entry at WindowCount to be the window below.
    SaveUnder(w);
    WindowTable[static_cast<size_t>(++WindowCount)] = w;
    PlayWindowSound(true);
    // Values 0..9 open the window at once; anything else, such as the -1 of ExplodeWindows, makes
    // it grow.
    if (explode < 0 || explode > 9) {
        ExplodeBox(w);
    } else {
        DrawBox(BoxOf(w), attr, frame);
    }
    DrawShadow(w);
}

void CloseWindow() {
    CheckVideoMode();
    if (WindowCount == 0) {
        EndProgram(1, "No window to remove.");
    }
    const WindowRecord& w = TopWindow();
    // This must come before the entry is blanked: w refers to that same entry, and its offset and
    // corners would be lost.
    RestoreScreen(ScreenSaveArea, w.saveOffset, w.saveTop, w.saveLeft, w.saveBottom, w.saveRight);
    WindowTable[static_cast<size_t>(WindowCount)] = {};
    --WindowCount;
    PlayWindowSound(false);
}

void WindowTitle(int16_t position, const std::string& text) {
    const WindowRecord& w = TopWindow();
    // Position 2 is the top edge and 5 the bottom edge; other positions write nothing.
    if (position != 2 && position != 5) {
        return;
    }
    const auto row = static_cast<int16_t>(position == 5 ? w.top + w.height - 1 : w.top);
    PutText(text, row, CentredColumn(w, text), w.attr);
}

void WindowPrint(int16_t row, int16_t col, const std::string& text) {
    WindowPrintAttr(row, col, TopWindow().attr, text);
}

// Row 0 and column 0 are the frame itself, so the inside starts at 1, 1. The text is not cut to
// the window; PickList shortens its items for that reason.
void WindowPrintAttr(int16_t row, int16_t col, int16_t attr, const std::string& text) {
    const WindowRecord& w = TopWindow();
    PutText(text, static_cast<int16_t>(w.top + row), static_cast<int16_t>(w.left + col), attr);
}

void WindowCentre(int16_t row, const std::string& text) {
    WindowCentreAttr(row, TopWindow().attr, text);
}

void WindowCentreAttr(int16_t row, int16_t attr, const std::string& text) {
    const WindowRecord& w = TopWindow();
    PutText(text, static_cast<int16_t>(w.top + row), CentredColumn(w, text), attr);
}

// Row and column are those of the screen, not of the top window, so callers add the window's
// position themselves.
void FillBox(int16_t row, int16_t col, int16_t height, int16_t width, int16_t attr) {
    DrawBox({row, col, row + height - 1, col + width - 1}, attr, 0);
}

}  // namespace tlh
