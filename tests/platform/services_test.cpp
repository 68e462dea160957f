// Machine services on the headless console: keys, mouse counts, the virtual clock, the screen
// and the in-place text operations.
#include <gtest/gtest.h>

#include "platform/dos.h"
#include "platform/services.h"
#include "platform/textout.h"
#include "tests/testing/headless_fixture.h"

namespace tlh {
namespace {

using testing::HeadlessTest;

// The fields start at -1, which none of the expected readings contains, so a value the service
// leaves unset shows up as a mismatch.
struct Reading {
    int16_t ascii = -1, scan = -1, left = -1, right = -1;
    friend bool operator==(const Reading&, const Reading&) = default;
};

// googletest prints a failed comparison through this operator; without it the message would show
// the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "{ascii " << r.ascii << ", scan " << r.scan << ", left " << r.left << ", right "
               << r.right << "}";
}

// Takes the next scripted input. The argument is the number of mouse buttons the caller has: with
// 0, presses are not reported. When the script is used up it ends in HeadlessInputExhausted
// instead of returning.
Reading Wait(int16_t mouseButtons = 2) {
    Reading r;
    WaitKeyOrMouse(mouseButtons, r.ascii, r.scan, r.left, r.right);
    return r;
}

// Unlike Wait, answers all zeros when nothing has come, and such an idle call can move the virtual
// clock forward.
Reading Poll(int16_t mouseButtons = 2) {
    Reading r;
    PollKeyOrMouse(mouseButtons, r.ascii, r.scan, r.left, r.right);
    return r;
}

class ServicesTest : public HeadlessTest {
protected:
    ServicesTest() { MouseReset(); }
};

TEST_F(ServicesTest, ShouldReportKeysAsBiosCodes) {
    // Keys without a character give ASCII 0 and are told apart by the scan code: Shift+Tab shares
    // scan 15 with Tab but has ASCII 0, and Alt+D is 0 with scan 32. Ctrl+C is control code 3 with
    // the scan code of its letter, 46.
    console.Type("a").Enter().Esc().Tab().ShiftTab().Extended(59).Alt('d').Ctrl('c');
    const Reading expected[] = {
        {'a', 30, 0, 0}, {13, 28, 0, 0}, {27, 1, 0, 0}, {9, 15, 0, 0},
        {0, 15, 0, 0},   {0, 59, 0, 0},  {0, 32, 0, 0}, {3, 46, 0, 0},
    };
    for (const Reading& want : expected) {
        EXPECT_EQ(Wait(), want);
    }
}

TEST_F(ServicesTest, ShouldCountPressesSinceTheLastQuery) {
    // Both left clicks are already in the script, yet the first wait answers one press and the
    // pointer is at 3,7. A wait must therefore take one click at a time, or the position of the
    // first would be lost.
    console.LeftClick(3, 7).LeftClick(3, 8).RightClick(10, 20);
    EXPECT_EQ(Wait(), (Reading{0, 0, 1, 0}));
    int16_t row = 0, col = 0;
    MousePosition(row, col);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 7);
    EXPECT_EQ(Wait(), (Reading{0, 0, 1, 0}));
    EXPECT_EQ(Wait(), (Reading{0, 0, 0, 1}));
    MousePosition(row, col);
    EXPECT_EQ(row, 10);
    EXPECT_EQ(col, 20);
}

TEST_F(ServicesTest, ShouldReportAKeyBeforeAPressAndKeepThePressForTheNextCall) {
    // A press still counted when a key is typed is reported after the key.
    console.LeftClick(1, 1);
    EXPECT_EQ(Poll(0), (Reading{0, 0, 0, 0}));  // the press is counted, not asked for
    // Putting the key straight into the buffer makes it pending together with the press already
    // counted, so the next poll has to choose between them.
    machine.keyBuffer.push_back(InputEvent::Key('x', 45));
    EXPECT_EQ(Poll(), (Reading{'x', 45, 0, 0}));
    EXPECT_EQ(Poll(), (Reading{0, 0, 1, 0}));
    // The press was reported once and its count cleared, so this poll finds nothing.
    EXPECT_EQ(Poll(), (Reading{0, 0, 0, 0}));
}

TEST_F(ServicesTest, ShouldIgnoreTheMouseWhenTheCallerHasNone) {
    console.LeftClick(1, 1).Type("k");
    EXPECT_EQ(Wait(0), (Reading{'k', 37, 0, 0}));
}

TEST_F(ServicesTest, ShouldFailTheTestWhenAWaitFindsTheScriptUsedUp) {
    // The exception is caught by hand because its text matters too: it has to name the service
    // that was waiting.
    try {
        Wait();
        FAIL() << "the wait returned";
    } catch (const HeadlessInputExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("WaitKeyOrMouse"), std::string::npos);
    }
}

TEST_F(ServicesTest, ShouldWaitTicksOnTheVirtualClockOnly) {
    const int64_t start = console.NowMs();
    WaitTicks(0);
    EXPECT_EQ(console.NowMs(), start);
    // The PC timer ticks about 18.2 times a second, so 182 ticks are about 9996 ms; the tolerance
    // of 55 ms is one tick.
    WaitTicks(182);  // ten seconds of ticks
    EXPECT_NEAR(static_cast<double>(console.NowMs() - start), 10000.0, 55.0);
    EXPECT_EQ(TickCount(), 182);
}

TEST_F(ServicesTest, ShouldSleepOnTheInputWhenAPollLoopHasNothingToDo) {
    // 101 polls cost exactly 100 waits, so one poll of the run passes without moving the clock.
    for (int i = 0; i < 101; ++i) {
        EXPECT_EQ(Poll(), (Reading{0, 0, 0, 0}));
    }
    // A hundred idle polls take a hundred short waits; drawing between polls takes none.
    EXPECT_EQ(console.NowMs(), 100 * kIdlePollMs);
    const int64_t before = console.NowMs();
    for (int i = 0; i < 50; ++i) {
        // Drawing counts as work, so the poll after it must not sleep; otherwise a program that
        // polls while it draws would be slowed down.
        PutText(std::to_string(i), 1, 1, 7);
        Poll();
    }
    EXPECT_EQ(console.NowMs(), before);
}

TEST_F(ServicesTest, ShouldHandAPausedScriptStepToAPollOnlyWhenItsTimeHasCome) {
    console.Pause(1000).Type("z");
    int polls = 0;
    Reading r;
    // Nothing but the idle polls moves the clock here. If they stopped waiting, the pause would
    // never run out and this loop would not end.
    while ((r = Poll()).ascii == 0) {
        ++polls;
    }
    EXPECT_EQ(r.ascii, 'z');
    EXPECT_GE(console.NowMs(), 1000);
    EXPECT_GT(polls, 10);
}

TEST_F(ServicesTest, ShouldFlushOnlyKeysTypedAhead) {
    // The q is in the buffer before the flush and is dropped; the w is scripted afterwards and
    // must be the first key read.
    machine.keyBuffer.push_back(InputEvent::Key('q', 16));
    FlushKeyboard();
    console.Type("w");
    EXPECT_EQ(Wait(), (Reading{'w', 17, 0, 0}));
}

TEST_F(ServicesTest, ShouldKeepThePointerInsideItsLimits) {
    SetMousePosition(5, 10);
    int16_t row = 0, col = 0;
    MousePosition(row, col);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(col, 10);
    // The limits are top, left, bottom, right, counted from 1 and inclusive, so 25,81 is pulled
    // back to 24,80.
    SetMouseLimits(1, 1, 24, 80);
    SetMousePosition(25, 81);
    MousePosition(row, col);
    EXPECT_EQ(row, 24);
    EXPECT_EQ(col, 80);
}

TEST_F(ServicesTest, ShouldWriteTextAndLeaveTheScreenAloneForAnEmptyOne) {
    // Cleared first, so that a dirty row found below can come only from the empty PutText.
    machine.video.ClearDirty();
    PutText("", 2, 2, 0x1F);
    EXPECT_EQ(machine.video.DirtyRows(), 0u);
    // Starting at column 78 of 80, "Tal" fills the row and "ly" goes on at row 2, column 1. The
    // third cell there keeps its attribute 07.
    PutText("Tally", 1, 78, 0x1F);
    EXPECT_EQ(ScreenAt(1, 78, 3), "Tal");
    EXPECT_EQ(ScreenAt(2, 1, 2), "ly");
    EXPECT_EQ(ScreenAttrs(2, 1, 3), "1F 1F 07");
}

TEST_F(ServicesTest, ShouldScrollFillingWithTheTopLeftAttribute) {
    PutText("one", 5, 10, 0x17);
    PutText("two", 6, 10, 0x17);
    PutText("three", 7, 10, 0x17);
    // Rows 5 to 7 and columns 10 to 14 move up one line. The emptied row takes attribute 17 from
    // the top left cell of the rectangle.
    ScrollUp(5, 10, 7, 14, 1);
    EXPECT_EQ(ScreenAt(5, 10, 5), "two  ");
    EXPECT_EQ(ScreenAt(6, 10, 5), "three");
    EXPECT_EQ(ScreenAt(7, 10, 5), "     ");
    EXPECT_EQ(ScreenAttrs(7, 10, 1), "17");
    ScrollDown(5, 10, 7, 14, 2);
    EXPECT_EQ(ScreenAt(5, 10, 5), "     ");
    EXPECT_EQ(ScreenAt(7, 10, 5), "two  ");
    // Scrolling by the full height of three rows leaves nothing to move and blanks the rectangle.
    ScrollUp(5, 10, 7, 14, 3);
    for (int row = 5; row <= 7; ++row) {
        EXPECT_EQ(ScreenAt(row, 10, 5), "     ");
    }
}

TEST_F(ServicesTest, ShouldSaveAndRestoreARectangleOfCells) {
    PutText("abc", 3, 3, 0x4E);
    std::vector<uint16_t> buffer(10);
    // The 2 is the offset in the buffer, followed by top, left, bottom and right; three cells land
    // in buffer[2] to buffer[4]. A cell holds the character in the low byte and the attribute in
    // the high one, so the first is 0x4E61.
    SaveScreen(buffer, 2, 3, 3, 3, 5);
    EXPECT_EQ(buffer[2], 'a' | 0x4E00);
    PutText("xyz", 3, 3, 7);
    RestoreScreen(buffer, 2, 3, 3, 3, 5);
    EXPECT_EQ(ScreenAt(3, 3, 3), "abc");
    EXPECT_EQ(ScreenAttrs(3, 3, 3), "4E 4E 4E");
}

TEST(TrimmedLength, ShouldTrimByMode) {
    struct Case {
        std::string text;
        int16_t mode;
        int16_t length;
        std::string after;
    };
    // Mode 1 trims the front, 2 the end, 3 both and 0 neither. Front trimming moves the text left
    // and pads the end, so "  AB" becomes "AB  " with length 2 and the string keeps its size.
    const Case cases[] = {
        {"AB  ", 2, 2, "AB  "},     {"  AB  ", 3, 2, "AB    "}, {"  AB", 1, 2, "AB  "},
        {"  AB  ", 0, 6, "  AB  "}, {"    ", 3, 0, "    "},     {"", 3, 0, ""},
    };
    // Taken by value, because TrimmedLength edits the text in place and the table is const.
    for (Case c : cases) {
        EXPECT_EQ(TrimmedLength(c.text, c.mode), c.length) << '"' << c.text << '"';
        EXPECT_EQ(c.text, c.after);
    }
}

TEST(UpperCase, ShouldRaiseOnlyAsciiLetters) {
    // Byte 0x81 is a small u with umlaut in code page 437 and must pass unchanged. The hex escape
    // ends before the z, which is no hex digit.
    std::string text = "golf \x81z";
    UpperCase(text);
    EXPECT_EQ(text, "GOLF \x81Z");
}

TEST_F(ServicesTest, ShouldGiveTheDateAndTimeOfTheClock) {
    console.SetDateTime({2026, 12, 31, 23, 59, 59, 0});
    EXPECT_EQ(SystemDate(), "12-31-2026");
    WaitTicks(19);
    EXPECT_EQ(SystemDate(), "01-01-2027");
    EXPECT_LT(TimeOfDaySeconds(), 1.1);
}

TEST_F(ServicesTest, ShouldReportTheDosVersionWithMajorZeroAsOne) {
    int16_t major = 0, minor = 0;
    // DOS 1.x answers the version call with major 0, which the service turns into 1; the minor
    // number is passed on as it is.
    machine.config.dosMajor = 0;
    machine.config.dosMinor = 7;
    DosVersion(major, minor);
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 7);
}

// The text colour packs as the BIOS attribute: background in bits 4-6, foreground below, and
// a foreground past 15 blinks.
TEST_F(ServicesTest, ShouldPackTheTextColourAsTheBiosAttribute) {
    SetTextColour(14, 1);
    EXPECT_EQ(TextAttribute(), 0x1E);
    SetTextColour(16 + 4, 7);
    EXPECT_EQ(TextAttribute(), 0x80 + 0x70 + 4);
}

TEST_F(ServicesTest, ShouldRecordTheSpeakerOnTheHeadlessConsole) {
    Beep();
    Sound(400, 1);
    SpeakerClick();
    ASSERT_EQ(console.sounds.size(), 3u);
    EXPECT_EQ(console.sounds[0], "beep");
    EXPECT_EQ(console.sounds[1], "tone 400 55");
    EXPECT_EQ(console.sounds[2], "click");
    // One tick of sound is 55 ms; the beep and the click take no time on the virtual clock.
    EXPECT_EQ(console.NowMs(), 55);
}

}  // namespace
}  // namespace tlh
