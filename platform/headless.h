// The console of the tests: input comes from a script of keys, clicks and pauses, time is a
// virtual clock that moves only when the program waits, and video memory is read back as
// text and attributes. A wait for input with the script used up fails the test by throwing
// HeadlessInputExhausted, naming the wait.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace tlh {

class HeadlessInputExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HeadlessConsole final : public Console {
public:
    struct Options {
        int videoMode = 3;
        int mouseButtons = 2;
        LocalDateTime start = {2026, 12, 20, 9, 30, 0, 0};
        // How long a poll loop may go on with the script used up before the test fails.
        int64_t idleLimitMs = 10 * 60 * 1000;
    };

    HeadlessConsole();
    explicit HeadlessConsole(Options options);

    // ---- The script, played in order as the program asks for input ----
    HeadlessConsole& Key(uint8_t ascii, uint8_t scan = 0);
    // Characters of ordinary keys; UTF-8 letters become their code page 437 bytes.
    HeadlessConsole& Type(std::string_view utf8);
    HeadlessConsole& Enter();
    HeadlessConsole& Esc();
    HeadlessConsole& Tab();
    HeadlessConsole& ShiftTab();
    HeadlessConsole& Backspace();
    // An extended key by scan code (ascii 0): F1 59, Up 72, Down 80, Left 75, Right 77, ...
    HeadlessConsole& Extended(uint8_t scan);
    HeadlessConsole& Alt(char letterOrDigit);
    HeadlessConsole& Ctrl(char letter);
    HeadlessConsole& LeftClick(int row, int col);
    HeadlessConsole& RightClick(int row, int col);
    // Notches of the wheel with the pointer on the cell: toward the user when positive.
    HeadlessConsole& Wheel(int row, int col, int notches);
    // The next input comes only after the virtual clock has moved on by this long.
    HeadlessConsole& Pause(int64_t milliseconds);

    size_t ScriptLeft() const { return script.size(); }
    void ClearScript() { script.clear(); }

    // ---- The clock ----
    void SetDateTime(LocalDateTime when);

    // ---- What the speaker did: "click", "beep", "tone 400 55" ----
    std::vector<std::string> sounds;
    bool restored = false;
    int presents = 0;

    // ---- Console ----
    int VideoMode() const override { return options.videoMode; }
    int MouseButtonCount() const override { return options.mouseButtons; }
    void Present(VideoMemory& video) override;
    std::optional<InputEvent> ReadInput(std::optional<int64_t> deadlineMs,
                                        std::string_view what) override;
    bool TakeTypeAhead(InputEvent& event) override;
    void SleepUntil(int64_t deadlineMs) override;
    void AnimationPause(int milliseconds) override;
    int64_t NowMs() override { return nowMs; }
    LocalDateTime LocalNow() override;
    void SpeakerClick() override;
    void SpeakerBeep() override;
    void SpeakerTone(int frequency, int durationMs) override;
    void Restore() override { restored = true; }

private:
    struct Step {
        bool isPause = false;
        int64_t pauseMs = 0;
        InputEvent event;
    };
    Options options;
    std::deque<Step> script;
    int64_t nowMs = 0;
    int64_t pauseEndsMs = -1;  // end of the pause at the head of the script, once started
    int64_t lastInputMs = 0;   // when input last came, for the idle limit
    int64_t dateBaseMs = 0;    // nowMs at which `base` was the local time
    LocalDateTime base;
};

}  // namespace tlh
