// Runs the program on random keys and clicks and says what the run reached; a failed run is
// shrunk to the shortest script that still fails, printed for a scenario test.
//   tallyholm_random_run [--seed N] [--keys N] [--burst N] [--database small|full|GxCxR]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/hardening/random_run.h"

// Turns the command line into run options, gives them to RandomRun and prints what the run
// reached. When a check failed, the recorded steps go on to Shrink and then to Script, so the last
// thing printed can be pasted into a scenario test. The exit code is 0 when the checks held, 1
// when one failed and 2 for a command line it cannot use.
int main(int argc, char** argv) {
    using namespace tlh;
    using namespace tlh::hardening;
    RunOptions options;
    std::string database = "small";
    // Options are read as pairs of name and value; the bound i + 1 < argc keeps argv[i + 1] a real
    // argument.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--seed") {
            options.seed = std::strtoull(value, nullptr, 10);
        } else if (name == "--keys") {
            options.keys = std::strtoll(value, nullptr, 10);
        } else if (name == "--burst") {
            options.burst = std::atoi(value);
        } else if (name == "--database") {
            database = value;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // The size is parsed after the loop, so the default "small" takes the same path as a given
    // one. atoi gives 0 for text that is no number, and the burst test refuses that too.
    if (!ParseSampleSize(database, options.database) || options.burst <= 0) {
        std::fprintf(stderr,
                     "usage: %s [--seed N] [--keys N] [--burst N] "
                     "[--database small|full|GxCxR]\n",
                     argv[0]);
        return 2;
    }
    // Only the random run is timed; shrinking comes after the figure is taken.
    const auto start = std::chrono::steady_clock::now();
    const RunResult result = RandomRun(options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "seed %llu, database %s: %lld keys (%lld clicks) in %.1f s; %lld starts of the "
        "program, %lld visits of the menu bar, %lld full checks; windows up to %d deep, "
        "%zu distinct dialogs waited for input\n",
        static_cast<unsigned long long>(options.seed), database.c_str(),
        static_cast<long long>(result.keys), static_cast<long long>(result.clicks), seconds,
        static_cast<long long>(result.sessions), static_cast<long long>(result.barVisits),
        static_cast<long long>(result.fullChecks), result.deepestWindow, result.dialogs);
    if (result.failure.empty()) {
        std::printf("every check held\n");
        return 0;
    }
    std::printf("FAILED after %lld keys: %s\nshrinking...\n", static_cast<long long>(result.keys),
                result.failure.c_str());
    const auto steps = Shrink(result, options.database, 400);
    std::printf("shortest failing script (%zu steps):\n%s", steps.size(), Script(steps).c_str());
    return 1;
}
