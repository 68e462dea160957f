// The machine's two clocks as the consoles that keep real time read them: a monotonic one for
// waits and ticks, and the local date and time of day. No state.
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace tlh {

// Milliseconds of the steady clock.
int64_t SteadyClockMs();

// The local date and time of the system clock.
LocalDateTime SystemLocalTime();

}  // namespace tlh
