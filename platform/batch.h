// The console of the command-line commands: no screen is shown and no key is ever typed, and
// the clock is the system's. A step that waits for input has nobody to answer it: it throws
// BatchInputAsked, naming the wait, for the command to report.
#pragma once

#include <stdexcept>

#include "platform/console.h"

namespace tlh {

class BatchInputAsked : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BatchConsole final : public Console {
public:
    int VideoMode() const override { return 3; }
    int MouseButtonCount() const override { return 0; }
    void Present(VideoMemory&) override {}
    std::optional<InputEvent> ReadInput(std::optional<int64_t> deadlineMs,
                                        std::string_view what) override;
    bool TakeTypeAhead(InputEvent&) override { return false; }
    void SleepUntil(int64_t) override {}
    void AnimationPause(int) override {}
    int64_t NowMs() override;
    LocalDateTime LocalNow() override;
    void SpeakerClick() override {}
    void SpeakerBeep() override {}
    void SpeakerTone(int, int) override {}
    void Restore() override {}
};

}  // namespace tlh
