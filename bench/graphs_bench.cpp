// The score distribution on the sample database at its largest: a golfer with 99 rounds over
// 64 courses, counted for the printed report and shown with Alt A on the screen.
// Run by hand: build/bench/graphs_bench
#include <benchmark/benchmark.h>

#include "bench/sample_tables.h"
#include "graphs/dist.h"
#include "stats/roundstats.h"

namespace tlh {
namespace {

SampleTables& Tables() {
    static SampleTables tables;
    return tables;
}

// Report mode: the eight score types of every hole of every course, as percentages.
void BM_ScoreTypesAllCourses(benchmark::State& state) {
    Tables();
    const StatisticsInput input = MakeSelectionInput();
    for (auto _ : state) {
        AllCoursesTypePercents percents{};
        AllCoursesScoreTypePercents(input, percents);
        benchmark::DoNotOptimize(percents);
    }
}
BENCHMARK(BM_ScoreTypesAllCourses)->Unit(benchmark::kMicrosecond);

// The screen opened, Alt A over the 64 courses with each course's figures drawn in turn, and
// left again: all that the user waits for after pressing Alt A, and more.
void BM_ScoreDistributionScreenAltA(benchmark::State& state) {
    HeadlessConsole& console = Tables().Console();
    for (auto _ : state) {
        console.Alt('a').Esc();
        AllCoursesTypePercents percents{};
        ShowScoreDistribution(0, percents);
    }
}
BENCHMARK(BM_ScoreDistributionScreenAltA)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
