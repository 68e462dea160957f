// The statistics engine on the sample database at its largest: 64 courses and a golfer with
// 99 rounds. Run by hand: build/bench/stats_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/sample_tables.h"
#include "data/files.h"
#include "data/strokeindex.h"
#include "stats/handicap.h"
#include "stats/roundstats.h"
#include "stats/summary.h"
#include "stats/whs.h"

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

// One golfer's 99 rounds: the whole record, every cap and reduction included.
void BM_HandicapIndex99Rounds(benchmark::State& state) {
    const StatisticsInput input = SampleInput();
    const StrokeIndexList strokeIndexes = LoadStrokeIndexes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeHandicapIndex(input, strokeIndexes));
    }
}
BENCHMARK(BM_HandicapIndex99Rounds)->Unit(benchmark::kMicrosecond);

// Every golfer of the largest database, each golfer's round file already read.
void BM_HandicapIndexEveryGolfer(benchmark::State& state) {
    const StatisticsInput selected = SampleInput();
    const StrokeIndexList strokeIndexes = LoadStrokeIndexes();
    std::vector<RoundTableType> tables;
    for (int16_t slot = 1; slot <= GolferCount(); ++slot) {
        LoadRoundFile(GolferTable[static_cast<size_t>(slot)].fileName);
        tables.push_back(RoundTable);
    }
    for (auto _ : state) {
        for (const RoundTableType& rounds : tables) {
            const StatisticsInput input{rounds, selected.courses, selected.courseName,
                                        selected.courseSlot, selected.options};
            benchmark::DoNotOptimize(ComputeHandicapIndex(input, strokeIndexes));
        }
    }
    state.counters["golfers"] = static_cast<double>(tables.size());
}
BENCHMARK(BM_HandicapIndexEveryGolfer)->Unit(benchmark::kMillisecond);

// The same with Course.hcp and each round file read from the disk, as a report over every
// golfer reads them.
void BM_HandicapIndexEveryGolferFromFiles(benchmark::State& state) {
    const StatisticsInput input = SampleInput();
    for (auto _ : state) {
        const StrokeIndexList strokeIndexes = LoadStrokeIndexes();
        for (int16_t slot = 1; slot <= GolferCount(); ++slot) {
            LoadRoundFile(GolferTable[static_cast<size_t>(slot)].fileName);
            benchmark::DoNotOptimize(ComputeHandicapIndex(input, strokeIndexes));
        }
    }
    LoadRoundFile(CurrentSelection.golferFile);
}
BENCHMARK(BM_HandicapIndexEveryGolferFromFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
