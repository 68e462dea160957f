// The statistics engine on the sample database at its largest: 64 courses and a golfer with
// 99 rounds. Run by hand: build/bench/stats_bench
#include <benchmark/benchmark.h>

#include <string>

#include "bench/sample_tables.h"
#include "data/files.h"
#include "stats/handicap.h"
#include "stats/roundstats.h"
#include "stats/summary.h"

namespace tlh {
namespace {

// The selected golfer's rounds on the selected course under the defaults, as the statistics
// screens compute them.
StatisticsInput SampleInput() {
    static SampleTables tables;
    return MakeSelectionInput();
}

void BM_ComputeRoundStatistics(benchmark::State& state) {
    const StatisticsInput input = SampleInput();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeRoundStatistics(input));
    }
}
BENCHMARK(BM_ComputeRoundStatistics);

void BM_CourseSummary64Courses(benchmark::State& state) {
    const StatisticsInput input = SampleInput();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CourseSummary(input));
    }
}
BENCHMARK(BM_CourseSummary64Courses);

void BM_Handicaps99Rounds(benchmark::State& state) {
    const StatisticsInput input = SampleInput();
    for (auto _ : state) {
        benchmark::DoNotOptimize(HandicapText(input));
        benchmark::DoNotOptimize(NineHandicapText(input));
    }
}
BENCHMARK(BM_Handicaps99Rounds);

// What the rankings spend on one golfer: the summary over all courses and both handicaps.
void BM_SummaryAndHandicaps(benchmark::State& state) {
    const StatisticsInput input = SampleInput();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CourseSummary(input));
        benchmark::DoNotOptimize(HandicapText(input));
        benchmark::DoNotOptimize(NineHandicapText(input));
    }
}
BENCHMARK(BM_SummaryAndHandicaps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
