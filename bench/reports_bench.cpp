// Every report of the Print menu on the sample database at its largest (96 golfers, 64
// courses, 99 rounds each), sent to a printer that takes the bytes and keeps nothing; and the
// computing of the summary of all golfers alone, with every round file already read.
// Run by hand: build/bench/reports_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/sample_tables.h"
#include "data/files.h"
#include "reports/golferstats.h"
#include "reports/print.h"
#include "reports/runs.h"

namespace tlh {
namespace {

void UseSample() {
    static SampleTables tables;
}

template <typename Report>
void Measure(benchmark::State& state, Report report) {
    UseSample();
    for (auto _ : state) {
        report();
    }
}

void BM_CourseListing(benchmark::State& state) {
    Measure(state, PrintCourseListing);
}
void BM_GolferListing(benchmark::State& state) {
    Measure(state, PrintGolferListing);
}
void BM_AllCoursesForGolfer(benchmark::State& state) {
    Measure(state, PrintAllCoursesForGolfer);
}
void BM_AllGolfersForCourse(benchmark::State& state) {
    Measure(state, PrintAllGolfersForCourse);
}
void BM_RoundsListing(benchmark::State& state) {
    Measure(state, PrintRoundsListing);
}
void BM_RoundsSummary(benchmark::State& state) {
    Measure(state, PrintRoundsSummary);
}
void BM_StatisticsListing(benchmark::State& state) {
    Measure(state, PrintStatisticsListing);
}
void BM_NameTitlesForm(benchmark::State& state) {
    Measure(state, PrintNameTitlesForm);
}
void BM_AllGolfersSummary(benchmark::State& state) {
    Measure(state, PrintAllGolfersSummary);
}
BENCHMARK(BM_CourseListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GolferListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllCoursesForGolfer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllGolfersForCourse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundsListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundsSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameTitlesForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllGolfersSummary)->Unit(benchmark::kMillisecond);

// The summary of all golfers without the reading of the 96 round files: each golfer's
// figures over the 64 courses and the text of the job.
void BM_AllGolfersSummaryComputing(benchmark::State& state) {
    UseSample();
    std::vector<RoundTableType> rounds(static_cast<size_t>(GolferCount()));
    for (size_t g = 0; g < rounds.size(); ++g) {
        ReadRoundFile(GolferTable[g + 1].fileName, rounds[g]);
    }
    const StatisticsInput selected = MakeSelectionInput();
    for (auto _ : state) {
        Report report;
        for (size_t g = 0; g < rounds.size(); ++g) {
            const StatisticsInput input{rounds[g], selected.courses, selected.courseName,
                                        selected.courseSlot, selected.options};
            AddGolferStatistics(report, kAllCoursesForm, "All Rounds Summary", "12-20-2026",
                                input, GolferTable[g + 1].name);
        }
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_AllGolfersSummaryComputing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
