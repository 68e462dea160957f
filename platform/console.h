// The console the program runs on: it presents video memory, delivers keys and mouse
// clicks, keeps time and sounds the speaker. Two backends exist: the terminal (ncursesw) and
// the headless console of the tests. The machine services above talk only to this interface.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/video.h"

namespace tlh {

// One piece of input, already in BIOS terms. The wheel is the platform's own: the PC mouse had
// none, so it never counts as a button press.
struct InputEvent {
    enum class Kind : uint8_t { Key, MouseButton, MouseMove, Wheel };
    Kind kind = Kind::Key;
    uint8_t ascii = 0;   // Key: the character code, 0 for an extended key
    uint8_t scan = 0;    // Key: the BIOS scan code
    uint8_t button = 0;  // MouseButton: 0 left, 1 right
    int row = 1;         // Mouse: the screen cell, 1-based
    int col = 1;
    int8_t notch = 0;  // Wheel: 1 a notch toward the user (down a list), -1 away from them

    static constexpr InputEvent Key(uint8_t ascii, uint8_t scan) {
        return {Kind::Key, ascii, scan, 0, 1, 1, 0};
    }
    static constexpr InputEvent Click(int row, int col, uint8_t button) {
        return {Kind::MouseButton, 0, 0, button, row, col, 0};
    }
    static constexpr InputEvent Move(int row, int col) {
        return {Kind::MouseMove, 0, 0, 0, row, col, 0};
    }
    static constexpr InputEvent Wheel(int row, int col, bool towardUser) {
        return {Kind::Wheel, 0, 0, 0, row, col, static_cast<int8_t>(towardUser ? 1 : -1)};
    }
};

struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Console {
public:
    virtual ~Console() = default;
    Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // BIOS video mode: 3 on a colour display, 7 on a monochrome one.
    virtual int VideoMode() const = 0;
    // Buttons of the mouse, 0 when there is none.
    virtual int MouseButtonCount() const = 0;

    // Brings the display up to date with video memory and its cursor, sending only changed
    // cells. Called before every wait.
    virtual void Present(VideoMemory& video) = 0;

    // The next piece of input, waiting for it until the monotonic clock reaches deadlineMs
    // (no deadline: wait as long as it takes). nullopt when the deadline passed first.
    // `what` names the wait, for the headless console's message when its script has run out.
    virtual std::optional<InputEvent> ReadInput(std::optional<int64_t> deadlineMs,
                                                std::string_view what) = 0;
    // Keys typed ahead and not yet read, for a keyboard flush. The headless console has no
    // type-ahead: its script is input the user gives later.
    virtual bool TakeTypeAhead(InputEvent& event) = 0;
    // Waits until deadlineMs without taking any input.
    virtual void SleepUntil(int64_t deadlineMs) = 0;
    // (The terminal console ends the program, by ProgramEnd with exit code 0, from any of the
    // three waits above when the user quits at its notice that the terminal is too small for
    // the program to start; a terminal made too small later only holds the program's input
    // until it is large enough again.)
    // A short pause between the frames of an animation, shown at once; free on the headless
    // console.
    virtual void AnimationPause(int milliseconds) = 0;

    // Milliseconds of a monotonic clock.
    virtual int64_t NowMs() = 0;
    // The local date and time.
    virtual LocalDateTime LocalNow() = 0;

    // The speaker: a click, the standard beep, and a tone of a frequency for a duration.
    virtual void SpeakerClick() = 0;
    virtual void SpeakerBeep() = 0;
    virtual void SpeakerTone(int frequency, int durationMs) = 0;

    // Gives the terminal back to the shell (normal screen, cursor, echo); safe to call twice.
    virtual void Restore() = 0;
};

}  // namespace tlh
