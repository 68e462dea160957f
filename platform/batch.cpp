// The screenless console of the command-line commands.
#include "platform/batch.h"

#include <string>

#include "platform/clock.h"

namespace tlh {

// A wait with a deadline passes at once, as if the time were up: nobody is there to press a
// key. A wait without one would never end.
std::optional<InputEvent> BatchConsole::ReadInput(std::optional<int64_t> deadlineMs,
                                                  std::string_view what) {
    if (deadlineMs) {
        return std::nullopt;
    }
    throw BatchInputAsked("no keyboard to answer " + std::string(what));
}

int64_t BatchConsole::NowMs() {
    return SteadyClockMs();
}

LocalDateTime BatchConsole::LocalNow() {
    return SystemLocalTime();
}

}  // namespace tlh
