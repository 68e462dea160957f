// Short random runs of fixed seeds over the small sample database and the database at every
// limit: every check at the menu bar and after each burst must hold.
#include <gtest/gtest.h>

#include "tests/hardening/random_run.h"

namespace tlh::hardening {
namespace {

TEST(RandomRun, ShouldKeepEveryCheckOnBothDatabases) {
    const struct {
        const char* what;
        RunOptions options;
    } runs[] = {
        {"the small sample", {20261221, 4000, 250, kSmallSample}},
        {"the database at every limit", {15, 2000, 250, kFullSample}},
    };
    for (const auto& run : runs) {
        const RunResult result = RandomRun(run.options);
        EXPECT_EQ(result.failure, "")
            << run.what << ", seed " << run.options.seed << " after " << result.keys
            << " keys; shortest failing script:\n"
            << (result.failure.empty() ? "" : Script(Shrink(result, run.options.database, 200)));
        EXPECT_EQ(result.keys, run.options.keys) << run.what;
        EXPECT_GT(result.fullChecks, run.options.keys / run.options.burst / 2) << run.what;
        EXPECT_GE(result.deepestWindow, 3) << run.what << ": the run stayed near the bar";
    }
}

}  // namespace
}  // namespace tlh::hardening
