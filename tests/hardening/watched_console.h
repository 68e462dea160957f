// The scripted console with a look at every wait: before the program takes input, a hook
// runs, which may check the program's state or add to the script.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/console.h"
#include "platform/headless.h"

namespace tlh::hardening {

class WatchedConsole final : public Console {
public:
    HeadlessConsole script;  // the script and the clock
    // Runs before each read of input; `waits` when the program waits for it with no deadline.
    std::function<void(bool waits, std::string_view what)> beforeInput;

    int VideoMode() const override { return script.VideoMode(); }
    int MouseButtonCount() const override { return script.MouseButtonCount(); }
    void Present(VideoMemory& video) override { script.Present(video); }
    std::optional<InputEvent> ReadInput(std::optional<int64_t> deadlineMs,
                                        std::string_view what) override {
        if (beforeInput) {
            beforeInput(!deadlineMs, what);
        }
        return script.ReadInput(deadlineMs, what);
    }
    bool TakeTypeAhead(InputEvent& event) override { return script.TakeTypeAhead(event); }
    void SleepUntil(int64_t deadlineMs) override { script.SleepUntil(deadlineMs); }
    void AnimationPause(int milliseconds) override { script.AnimationPause(milliseconds); }
    int64_t NowMs() override { return script.NowMs(); }
    LocalDateTime LocalNow() override { return script.LocalNow(); }
    void SpeakerClick() override { script.SpeakerClick(); }
    void SpeakerBeep() override { script.SpeakerBeep(); }
    void SpeakerTone(int frequency, int durationMs) override {
        script.SpeakerTone(frequency, durationMs);
    }
    void Restore() override { script.Restore(); }
};

}  // namespace tlh::hardening
