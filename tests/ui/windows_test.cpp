// The window kit over video memory: colours, placement, frames, shadows, titles, the saved
// cells and the fatal misuse lines.
#include <array>

#include "platform/exit.h"
#include "tests/ui/ui_fixture.h"
#include "ui/windows.h"

namespace tlh::testing {
namespace {

// One foreground and background pair with the value each function must give: colour is for
// ColourAttribute, packed for PackAttribute. The two differ only where a colour goes past what the
// first rule keeps.
struct AttributeCase {
    int16_t fg, bg, colour, packed;
};

TEST(Attributes, FollowTheColourAndPackingRules) {
    const AttributeCase cases[] = {
        {0, 7, 112, 112},  // black on light grey: windows, lists, message boxes
        {7, 0, 7, 7},       {7, 1, 23, 23},    {15, 1, 31, 31},
        {8, 0, 7, 8},       // dark grey on black shows as light grey, except when packed
        {16, 1, 144, 144},  // blinking black on blue
        {31, 1, 159, 159},  {0, 9, 0x10, 144},  // a bright background is the blink bit when packed
        {15, 15, 127, 255},
    };
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fg << " on " << c.bg);
        // A foreground from 16 up carries the blink bit: 31 on 1 is 128 + 16 + 15 = 159 by both
        // rules. Background 9 parts them: here it drops to 1 and gives 16, while packing keeps it
        // and gives 9 x 16 = 144.
        EXPECT_EQ(ColourAttribute(c.fg, c.bg), c.colour);
        EXPECT_EQ(PackAttribute(c.fg, c.bg), c.packed);
    }
}

class Windows : public UiTest {};

// The place asked for, then in top and left the corner the window must have once it is open.
struct PlacementCase {
    const char* name;
    int16_t row, col, height, width, shadow;
    int16_t top, left;
};

TEST_F(Windows, AreMovedOntoTheScreen) {
    const PlacementCase cases[] = {
        {"past the bottom", 23, 10, 5, 20, 0, 20, 10},
        {"touching the bottom", 21, 10, 5, 20, 0, 21, 10},
        {"touching the bottom with a shadow", 21, 10, 5, 20, 1, 20, 10},
        {"at column 1 with a shadow", 5, 1, 5, 20, 1, 5, 2},
        {"at column 1 without a shadow", 5, 1, 5, 20, 0, 5, 1},
        {"row and column 0", 0, 0, 5, 20, 0, 1, 1},
        {"past the right edge", 5, 70, 5, 20, 0, 5, 60},
        {"full width from column 2", 5, 2, 5, 80, 0, 5, 1},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A window that has to move ends one short of the edge: height 5 from row 23 goes to rows
        // 20 to 24, though one asked for at row 21 fits exactly and stays. Shadow 1 falls to the
        // left and below, so it needs a free column and row there.
        OpenWindow(c.row, c.col, c.height, c.width, 112, 1, c.shadow, 0);
        EXPECT_EQ(TopWindow().top, c.top);
        EXPECT_EQ(TopWindow().left, c.left);
        CloseWindow();
    }
}

TEST_F(Windows, DrawFrameFillAndShadowAndGiveTheCellsBack) {
    FillPattern();
    // Taken between the pattern and the first open, so the last comparison covers the cells under
    // both boxes and their shadows.
    const VideoMemory before = machine.video;
    OpenWindow(3, 5, 4, 8, 112, 2, 1, 0);
    // The box is rows 3 to 6, columns 5 to 12. Its shadow is one row down and one column left:
    // column 4 from row 4, and row 7 from column 4 to 11.
    EXPECT_EQ(Block(2, 8, 1, 14),
              "..............\n"
              "....╔══════╗..\n"
              "... ║      ║..\n"
              "... ║      ║..\n"
              "... ╚══════╝..\n"
              "...        ...\n"
              "..............");
    EXPECT_EQ(ScreenAttrs(4, 3, 4), "44 00 70 70");
    EXPECT_EQ(ScreenAttrs(7, 3, 10), "47 00 00 00 00 00 00 00 00 47");

    OpenWindow(5, 9, 3, 6, 23, 1, 2, 0);  // overlapping, shadow bottom-right
    EXPECT_EQ(Block(4, 8, 3, 14),
              ". ║      ║....\n"
              ". ║   ┌────┐..\n"
              ". ╚═══│    │ .\n"
              ".     └────┘ .\n"
              ".......      .");
    // The newer window goes first: the cells it saved include part of the older one, which must be
    // whole again before its own cells are put back.
    CloseWindow();
    CloseWindow();
    EXPECT_TRUE(ScreenIs(before));
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(Windows, FrameFourAndTitlesCentredHalfToEven) {
    OpenWindow(2, 5, 4, 9, 112, 4, 0, 0);
    WindowTitle(2, "ab");   // 5 + 4.5 - 1 = 8.5 goes to 8
    WindowTitle(5, "xyz");  // 5 + 4.5 - 1.5 = 8
    // Titles take a screen row, but these calls count from inside the window: row 1 is screen row
    // 3, and row 2, column 1 is screen row 4, column 6.
    WindowCentre(1, "odd");
    WindowPrint(2, 1, "hi");
    EXPECT_EQ(Block(2, 5, 5, 9),
              "╒══ab═══╕\n"
              "│  odd  │\n"
              "│hi     │\n"
              "╘══xyz══╛");
    // Frame 0 draws no border but keeps the edge cells, so the title still has row 2 and window
    // row 1 is still screen row 3.
    OpenWindow(2, 6, 3, 9, 112, 0, 0, 0);
    WindowTitle(2, "ab");  // 6 + 4.5 - 1 = 9.5 goes to 10
    WindowCentreAttr(1, 0x1F, "c");
    EXPECT_EQ(ScreenAt(2, 6, 9), "    ab   ");
    EXPECT_EQ(ScreenAttrs(3, 10, 1), "1F");
}

TEST_F(Windows, ExplodingOpenEndsAsTheSameBox) {
    OpenWindow(3, 5, 6, 30, 112, 2, 1, 0);
    const std::string atOnce = ScreenText(1, 25);
    CloseWindow();
    // Read after the first window is closed, so only the second opening is counted. Its widths are
    // 2, 10, 18 and 26 before the full 30.
    const int presentsBefore = console.presents;
    OpenWindow(3, 5, 6, 30, 112, 2, 1, -1);
    EXPECT_EQ(ScreenText(1, 25), atOnce);
    // From the middle two columns, 4 columns a side per step: four frames shown before the box.
    EXPECT_EQ(console.presents - presentsBefore, 4);
}

TEST_F(Windows, PlayTheirSoundOnOpeningAndClosing) {
    SoundType = 1;
    OpenWindow(3, 5, 4, 8, 112, 1, 0, 0);
    CloseWindow();
    SoundType = 2;
    OpenWindow(3, 5, 4, 8, 112, 1, 0, 0);
    EXPECT_EQ(console.sounds, (std::vector<std::string>{"click", "click", "beep"}));
    console.sounds.clear();
    // Changed while the window is open: the sound on closing follows the setting at that moment,
    // not the one it was opened with.
    SoundType = 3;
    CloseWindow();
    // Stops the test on a wrong count, since front and back need a list that is not empty.
    ASSERT_EQ(console.sounds.size(), 15u);
    EXPECT_EQ(console.sounds.front(), "tone 3500 5");
    EXPECT_EQ(console.sounds.back(), "tone 0 5");
}

TEST_F(Windows, MisuseEndsTheProgramWithAConsoleLine) {
    for (int i = 0; i < 30; ++i) {
        OpenWindow(1, 1, 25, 80, 112, 2, 0, 0);
    }
    try {
        OpenWindow(1, 1, 3, 3, 112, 2, 0, 0);
        FAIL() << "a 31st window opened";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.consoleLine, "Too many windows.");
        EXPECT_EQ(end.exitCode, 1);
    }
    // Thirty closes must be enough: had the refused window been counted, the next close would
    // succeed and reach FAIL.
    for (int i = 0; i < 30; ++i) {
        CloseWindow();
    }
    try {
        CloseWindow();
        FAIL() << "a window closed with none open";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.consoleLine, "No window to remove.");
    }
}

// The video mode is one of the options the base fixture is built with, so it takes a fixture of
// its own.
class WindowsInVideoMode5 : public UiTest {
protected:
    WindowsInVideoMode5() : UiTest(HeadlessConsole::Options{.videoMode = 5}) {}
};

TEST_F(WindowsInVideoMode5, AreRefused) {
    try {
        // The same call opens a window in the sound test, so only the video mode can be the reason
        // for refusing it.
        OpenWindow(3, 5, 4, 8, 112, 1, 0, 0);
        FAIL() << "a window opened in mode 5";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.consoleLine, "Not a supported video mode.");
    }
}

}  // namespace
}  // namespace tlh::testing
