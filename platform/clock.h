// The machine's two clocks as the consoles that keep real time read them: a monotonic one for
// waits and ticks, and the local date and time of day; and a pause for a server's end. No
// state.
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace tlh {

// Milliseconds of the steady clock.
int64_t SteadyClockMs();

// Lets `ms` milliseconds pass on the calling thread.
void PauseMs(int ms);

// The local date and time of the system clock.
LocalDateTime SystemLocalTime();

}  // namespace tlh
