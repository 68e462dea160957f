// The terminal console on a pseudo-terminal: what it sends for the screen and the speaker, how
// it takes typed input, waits, resizes and gives the terminal back.
#include "platform/terminal.h"

#include "platform/config.h"
#include "platform/exit.h"
#include "tests/testing/headless_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tlh {
namespace {

// A console on the slave side of a pseudo-terminal of the given size; the test plays the
// terminal on the master side.
class TerminalConsoleTest : public ::testing::Test {
protected:
    // The full 80 x 25 is just large enough, so a test starts with the screen and not with the
    // size notice.
    void SetUp() override { Open(kScreenRows, kScreenCols); }

    // The console goes first because it works on the stream and the slave side closed after it.
    // The stream is still null when Open stopped at a failed assertion before making it.
    void TearDown() override {
        console.reset();
        if (output != nullptr) {
            std::fclose(output);
        }
        ::close(slave);
        ::close(master);
    }

    // The size has to be set before the console is built, which looks at it as it starts. The
    // bytes sent at the start are then drained into startOutput, so that a later TakeOutput sees
    // just what the test itself caused.
    void Open(int rows, int cols) {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        std::array<char, 128> name{};
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        ASSERT_EQ(::ptsname_r(master, name.data(), name.size()), 0);
        slave = ::open(name.data(), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        Resize(rows, cols);
        // The stream gets a duplicate descriptor, since fclose closes the one it holds and the
        // slave is closed separately.
        output = ::fdopen(::dup(slave), "w");
        console = std::make_unique<TerminalConsole>(slave, output, "xterm-256color");
        startOutput = TakeOutput();
    }

    // For tests about starting at another size, as SetUp has already opened a console at the full
    // one.
    void Reopen(int rows, int cols) {
        TearDown();
        Open(rows, cols);
    }

    // Sets the size without telling the console. The pseudo-terminal is opened with O_NOCTTY and
    // is not the test's controlling terminal, so tests raise SIGWINCH themselves when the console
    // should notice.
    void Resize(int rows, int cols) const {
        const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0,
                           0};
        ::ioctl(slave, TIOCSWINSZ, &size);
    }

    // What is written to the master side arrives at the slave side as if typed at the keyboard.
    void Type(std::string_view bytes) const {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Everything the console has sent, once the line has been quiet for a moment.
    std::string TakeOutput() const { return testing::ReadUntilQuiet(master, 40); }

    // ReadInput takes an absolute deadline on the console's clock; this turns a waiting time into
    // one. An empty result means the time ran out without an event for the program.
    std::optional<InputEvent> Read(int64_t waitMs) {
        return console->ReadInput(console->NowMs() + waitMs, "test");
    }

    int master = -1;
    int slave = -1;
    std::FILE* output = nullptr;
    std::unique_ptr<TerminalConsole> console;
    VideoMemory video;
    std::string startOutput;  // what the console sent as it started
};

size_t Bells(const std::string& out) {
    return static_cast<size_t>(std::count(out.begin(), out.end(), '\a'));
}

// Puts both codes into one text, so that a single comparison checks them and a failure shows them:
// the Up key is "0/72", no event is "none".
std::string KeyText(const std::optional<InputEvent>& e) {
    return e ? std::to_string(e->ascii) + "/" + std::to_string(e->scan) : "none";
}

TEST_F(TerminalConsoleTest, AsksForClicksOnlyNeverForEveryMotion) {
    // Mode 1000 reports button presses, 1006 selects the decimal form of the reports, and 1003
    // would report every movement of the pointer.
    EXPECT_NE(startOutput.find("\x1b[?1000h"), std::string::npos);
    EXPECT_NE(startOutput.find("\x1b[?1006h"), std::string::npos);
    EXPECT_EQ(startOutput.find("\x1b[?1003h"), std::string::npos);
    EXPECT_EQ(startOutput.find("\x1b[8;"), std::string::npos) << "a large enough window stays";
}

TEST_F(TerminalConsoleTest, ColourTerminalIsModeThreeWithATwoButtonMouse) {
    // The user's environment can turn colour off, which would change the video mode expected here,
    // so the test is skipped.
    if (NoColourRequested()) {
        GTEST_SKIP() << "NO_COLOR is set";
    }
    EXPECT_EQ(console->VideoMode(), 3);
    EXPECT_EQ(console->MouseButtonCount(), 2);
}

// ---- The screen ----

TEST_F(TerminalConsoleTest, PresentSendsOnlyWhatChanged) {
    video.Put(3, 10, {'X', 0x1e});
    console->Present(video);
    EXPECT_NE(TakeOutput().find('X'), std::string::npos);
    EXPECT_EQ(video.DirtyRows(), 0u);

    console->Present(video);
    EXPECT_EQ(TakeOutput(), "") << "nothing changed, nothing sent";

    // Writing a cell again is not enough to send it: the console has to compare it with what the
    // terminal already shows.
    video.Put(3, 10, {'X', 0x1e});  // written again, unchanged
    video.Put(20, 1, {'Q', 0x07});
    console->Present(video);
    const std::string out = TakeOutput();
    EXPECT_EQ(out.find('X'), std::string::npos);
    EXPECT_NE(out.find('Q'), std::string::npos);
    // Leaves room for a cursor movement and one character, but not for drawing a whole row again.
    EXPECT_LT(out.size(), 24u);
}

TEST_F(TerminalConsoleTest, CodePageGlyphsGoOutAsUtf8) {
    // With a null pointer setlocale only asks for the current locale. Systems spell the encoding
    // in both ways, and without UTF-8 the glyphs go out in another form.
    if (std::string(std::setlocale(LC_CTYPE, nullptr)).find("UTF-8") == std::string::npos &&
        std::string(std::setlocale(LC_CTYPE, nullptr)).find("utf8") == std::string::npos) {
        GTEST_SKIP() << "not a UTF-8 locale";
    }
    video.Put(1, 1, {0xc9, 0x07});
    video.Put(1, 2, {0x10, 0x07});
    console->Present(video);
    const std::string out = TakeOutput();
    EXPECT_NE(out.find("\xe2\x95\x94"), std::string::npos);  // ╔
    EXPECT_NE(out.find("\xe2\x96\xba"), std::string::npos);  // ►
}

// The hardware cursor: hidden, or a block or an underline by its scan lines.
TEST_F(TerminalConsoleTest, CursorFollowsVisibilityAndShape) {
    struct Shape {
        bool visible;
        int startLine, endLine;
        const char* sent;
    };
    const Shape shapes[] = {
        {true, 0, 7, "\x1b[2 q"},
        {true, 6, 7, "\x1b[4 q"},
        {false, 6, 7, "\x1b[?25l"},
        {true, 4, 7, "\x1b[2 q"},
    };
    for (const Shape& shape : shapes) {
        video.cursor = {5, 9, shape.visible, shape.startLine, shape.endLine};
        console->Present(video);
        EXPECT_NE(TakeOutput().find(shape.sent), std::string::npos)
            << shape.visible << " " << shape.startLine << ".." << shape.endLine;
    }
    console->Restore();
    EXPECT_NE(TakeOutput().find("\x1b[0 q"), std::string::npos) << "the shape is reset";
}

// ---- The speaker: one bell for a run of tones close together ----

struct ToneCase {
    const char* name;
    std::vector<int> gapsMs;  // before each tone
    int frequency;
    size_t bells;
};

class SpeakerTest : public TerminalConsoleTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(SpeakerTest, RingsTheBellOncePerRunOfTones) {
    // The gap comes before the tone and passes in real time. Fifteen tones with gaps of 10 ms run
    // together into one bell, while a gap of 165 ms starts a new run. Frequency 0 is a rest and
    // rings nothing.
    for (int gap : GetParam().gapsMs) {
        console->SleepUntil(console->NowMs() + gap);
        console->SpeakerTone(GetParam().frequency, 10);
    }
    EXPECT_EQ(Bells(TakeOutput()), GetParam().bells);
}

// The round brackets in the first entry make fifteen gaps of 10 ms; braces would make a list of
// the two numbers 15 and 10.
const ToneCase kToneCases[] = {
    {"glissando", std::vector<int>(15, 10), 800, 1},
    {"two tones three ticks apart", {0, 165}, 400, 2},
    {"silence", {0, 200}, 0, 0},
};
// googletest accepts just letters, digits and underscores in the name of a parameterised test, so
// spaces are replaced.
std::string ToneName(const ::testing::TestParamInfo<ToneCase>& tone) {
    std::string name = tone.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}
INSTANTIATE_TEST_SUITE_P(Tones, SpeakerTest, ::testing::ValuesIn(kToneCases), ToneName);

TEST_F(TerminalConsoleTest, BeepRingsAndClickIsSilent) {
    console->SpeakerClick();
    EXPECT_EQ(Bells(TakeOutput()), 0u);
    console->SpeakerBeep();
    EXPECT_EQ(Bells(TakeOutput()), 1u);
}

// ---- Input ----

TEST_F(TerminalConsoleTest, TypedSequencesComeOneEventAtATime) {
    // An arrow key, a letter and a click arrive in one piece, so the console must split them and
    // keep the rest for the next call. The mouse report gives the button, then the column and then
    // the row, hence row 7 and column 12.
    Type("\x1b[Aq\x1b[<0;12;7M");
    EXPECT_EQ(KeyText(Read(500)), "0/72");
    EXPECT_EQ(KeyText(Read(500)), "113/16");
    const std::optional<InputEvent> click = Read(500);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->kind, InputEvent::Kind::MouseButton);
    EXPECT_EQ(click->row, 7);
    EXPECT_EQ(click->col, 12);
}

TEST_F(TerminalConsoleTest, LoneEscIsTheEscKeyAfterAShortDelay) {
    // The same byte begins the longer key sequences, so the console has to wait briefly for more.
    // It must give up well before the caller's deadline of 1000 ms.
    Type("\x1b");
    const int64_t start = console->NowMs();
    EXPECT_EQ(KeyText(Read(1000)), "27/1");
    EXPECT_LT(console->NowMs() - start, 500);
}

TEST_F(TerminalConsoleTest, ReadInputReturnsNothingAtTheDeadline) {
    const int64_t start = console->NowMs();
    EXPECT_FALSE(console->ReadInput(start + 60, "test"));
    EXPECT_GE(console->NowMs() - start, 60);
}

TEST_F(TerminalConsoleTest, ClicksOutsideTheScreenAreHeldToItsEdge) {
    // Button code 2 in the report is the right button, which the event numbers 1. Column 120 and
    // row 40 are held to 80 and 25, so the program never gets a position off its screen.
    Type("\x1b[<2;120;40M");
    const std::optional<InputEvent> click = Read(500);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->button, 1);
    EXPECT_EQ(click->row, 25);
    EXPECT_EQ(click->col, 80);
}

TEST_F(TerminalConsoleTest, TypeAheadTakesWhatIsWaitingWithoutWaiting) {
    InputEvent event;
    // Nothing has been typed yet, so the call has to answer false.
    EXPECT_FALSE(console->TakeTypeAhead(event));
    Type("ab");
    console->SleepUntil(console->NowMs() + 30);  // keys typed meanwhile are kept, not lost
    ASSERT_TRUE(console->TakeTypeAhead(event));
    EXPECT_EQ(event.ascii, 'a');
    ASSERT_TRUE(console->TakeTypeAhead(event));
    EXPECT_EQ(event.ascii, 'b');
    EXPECT_FALSE(console->TakeTypeAhead(event));
}

// ---- Resizing ----

TEST_F(TerminalConsoleTest, SmallTerminalShowsANoticeUntilLargeEnough) {
    video.Put(5, 5, {'Z', 0x07});
    console->Present(video);
    // Drained here, so that a Z found at the end can come only from the redraw.
    TakeOutput();

    Resize(20, 60);
    std::raise(SIGWINCH);
    // The read gives the console the chance to act on the signal; its result does not matter.
    Read(50);
    EXPECT_NE(TakeOutput().find("needs a terminal of at least 80 x 25"), std::string::npos);

    video.Put(6, 6, {'Y', 0x07});  // the program goes on drawing meanwhile
    // While the notice is up nothing of the program's screen may be sent, but the change must not
    // be forgotten either.
    console->Present(video);
    EXPECT_EQ(TakeOutput().find('Y'), std::string::npos);
    Type("k");
    EXPECT_FALSE(Read(80)) << "keys typed at the notice are not the program's";

    Resize(25, 80);
    std::raise(SIGWINCH);
    Read(50);
    // Growing again redraws the whole screen: the Z from before the notice and the Y drawn behind
    // it.
    const std::string redrawn = TakeOutput();
    EXPECT_NE(redrawn.find('Z'), std::string::npos);
    EXPECT_NE(redrawn.find('Y'), std::string::npos);
}

TEST_F(TerminalConsoleTest, StartedTooSmallShowsTheNoticeAtOnceAndAsksForTheFullSize) {
    // One row short is enough for the notice. Its text gives columns before rows, 80 x 24, while
    // the request to the terminal has the rows first, 25;80.
    Reopen(24, 80);
    EXPECT_NE(startOutput.find("needs a terminal of at least 80 x 25 - now 80 x 24."),
              std::string::npos);
    EXPECT_NE(startOutput.find("Esc quits."), std::string::npos);
    EXPECT_NE(startOutput.find("\x1b[8;25;80t"), std::string::npos);

    video.Put(5, 5, {'Z', 0x07});
    console->Present(video);
    // The test plays a terminal that grants the request; before this the console could not draw
    // the Z.
    Resize(25, 80);
    std::raise(SIGWINCH);
    Read(50);
    EXPECT_NE(TakeOutput().find('Z'), std::string::npos) << "the full size draws the screen";
}

TEST_F(TerminalConsoleTest, EscQOrCtrlCAtTheNoticeEndsTheProgramAndOtherKeysAreDropped) {
    for (const std::string_view key : {"\x1b", "q", "Q", "\x03"}) {
        // A fresh console for every key, since the one before ended with ProgramEnd.
        Reopen(20, 70);
        Type("x");
        EXPECT_FALSE(Read(60)) << "x is dropped";
        Type(key);
        try {
            // Quitting leaves ReadInput as an exception, so a normal return is the failure. It
            // carries exit code 0 and no closing line, as for an ordinary end.
            Read(1000);
            ADD_FAILURE() << "key " << int(key[0]) << " did not quit";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.exitCode, 0);
            EXPECT_EQ(end.consoleLine, "");
        }
    }
}

// Made too small once the program is in use, the notice only waits: no key ends the program
// there, nor reaches it, and the screen comes back as it was.
TEST_F(TerminalConsoleTest, InUseATooSmallTerminalHoldsEveryKeyUntilLargeEnough) {
    video.Put(5, 5, {'Z', 0x07});
    console->Present(video);
    TakeOutput();

    Resize(24, 80);
    std::raise(SIGWINCH);
    Read(50);
    const std::string notice = TakeOutput();
    EXPECT_NE(notice.find("Make the window larger to go on."), std::string::npos);
    EXPECT_EQ(notice.find("Esc quits."), std::string::npos);
    for (const std::string_view key : {"\x1b", "q", "\x03", "x", "\x1b[<0;3;3M"}) {
        Type(key);
        EXPECT_NO_THROW(EXPECT_FALSE(Read(80)) << "key " << int(key[0]) << " reached the program");
    }

    Resize(25, 80);
    std::raise(SIGWINCH);
    Read(50);
    EXPECT_NE(TakeOutput().find('Z'), std::string::npos);
    Type("k");
    EXPECT_EQ(KeyText(Read(500)), "107/37");
}

// Ctrl-L in any wait draws the whole terminal afresh, as the program last presented it,
// over whatever else wrote on it; the key still reaches the program (List Stats takes it).
TEST_F(TerminalConsoleTest, CtrlLRedrawsTheWholeScreenInEveryWait) {
    constexpr std::string_view kClear = "\x1b[H\x1b[2J";
    video.Put(5, 5, {'Z', 0x07});
    video.Put(20, 70, {'Y', 0x07});
    console->Present(video);
    TakeOutput();
    const std::string_view other = "another program wrote here";
    ASSERT_EQ(::write(slave, other.data(), other.size()), static_cast<ssize_t>(other.size()));
    TakeOutput();

    Type("\x0c");
    EXPECT_EQ(KeyText(Read(80)), "12/38");
    std::string redrawn = TakeOutput();
    EXPECT_NE(redrawn.find(kClear), std::string::npos);
    EXPECT_NE(redrawn.find('Z'), std::string::npos);
    EXPECT_NE(redrawn.find('Y'), std::string::npos);

    Type("\x0c");
    console->SleepUntil(console->NowMs() + 80);
    redrawn = TakeOutput();
    EXPECT_NE(redrawn.find(kClear), std::string::npos) << "while the program sleeps";
    EXPECT_NE(redrawn.find('Z'), std::string::npos) << "while the program sleeps";
    EXPECT_EQ(KeyText(Read(80)), "12/38");

    Resize(20, 60);
    std::raise(SIGWINCH);
    Read(50);
    TakeOutput();
    Type("\x0c");
    EXPECT_FALSE(Read(80));
    EXPECT_NE(TakeOutput().find("needs a terminal of at least 80 x 25"), std::string::npos)
        << "the notice, while it is up";
}

TEST_F(TerminalConsoleTest, TheWheelComesAsNotchesOnItsCell) {
    Type("\x1b[<65;12;7M\x1b[<64;3;4M");
    for (const int notch : {1, -1}) {
        const std::optional<InputEvent> wheel = Read(500);
        ASSERT_TRUE(wheel);
        EXPECT_EQ(wheel->kind, InputEvent::Kind::Wheel);
        EXPECT_EQ(wheel->notch, notch);
        EXPECT_EQ(wheel->row, notch > 0 ? 7 : 4);
    }
}

// ---- Giving the terminal back ----

TEST_F(TerminalConsoleTest, RestoreTurnsTheMouseOffOnce) {
    console->Restore();
    const std::string out = TakeOutput();
    EXPECT_NE(out.find("\x1b[?1000l"), std::string::npos);
    EXPECT_NE(out.find("\x1b[?1049l"), std::string::npos);  // the normal screen again
    // A second call must send nothing, so that Restore can be called again once the terminal has
    // been given back.
    console->Restore();
    EXPECT_EQ(TakeOutput(), "");
}

}  // namespace
}  // namespace tlh
