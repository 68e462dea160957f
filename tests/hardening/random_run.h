// Whole-program random runs: a seeded stream of keys and clicks drives the program on the
// headless console over a sample database, and the program's state is checked each time the
// main loop is back at the menu bar. A failing stream can be replayed and shrunk to the
// shortest part that still fails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.h"
#include "tools/sample.h"

namespace tlh::hardening {

// One piece of input and the time the user takes before giving it.
struct Step {
    int64_t delayMs = 0;
    InputEvent event;
};

struct RunOptions {
    uint64_t seed = 1;
    int64_t keys = 1000;  // keys and clicks in all
    int burst = 250;      // after each burst the run steers back to the bar for the full check
    SampleSize database = kSmallSample;
};

struct RunResult {
    int64_t keys = 0;  // keys and clicks given
    int64_t clicks = 0;
    int64_t sessions = 0;   // starts of the program: each quit starts it again
    int64_t barVisits = 0;  // times the main loop came back to the bar
    int64_t fullChecks = 0;
    int16_t deepestWindow = 0;
    size_t dialogs = 0;       // windows of distinct place and size that waited for input
    std::string failure;      // empty when every check held
    std::vector<Step> steps;  // every step given, up to the failure
};

// A run of random input by the options.
RunResult RandomRun(const RunOptions& options);

// The steps given again on a fresh copy of the database, with the full check at every visit
// of the bar.
RunResult Replay(const std::vector<Step>& steps, const SampleSize& database);

// The shortest part of a failed run's steps found that still fails the same way, trying for
// at most `replays` replays.
std::vector<Step> Shrink(const RunResult& failed, const SampleSize& database, int replays);

// The steps as lines of the headless console's script, for a scenario test.
std::string Script(const std::vector<Step>& steps);

}  // namespace tlh::hardening
