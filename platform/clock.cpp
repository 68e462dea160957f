// The system's clocks for the consoles that keep real time.
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace tlh {

// Turns std::chrono readings into plain numbers: steady milliseconds, whose epoch is unspecified
// so that only differences mean anything, and local calendar fields.
int64_t SteadyClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void PauseMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalDateTime SystemLocalTime() {
    using namespace std::chrono;
    // One reading supplies both the seconds and the milliseconds, so they cannot straddle a
    // second's change.
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,       local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

}  // namespace tlh
