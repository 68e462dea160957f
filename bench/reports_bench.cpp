// Every report of the Print menu on the sample database at its largest (96 golfers, 64
// courses, 99 rounds each), sent to a printer that takes the bytes and keeps nothing; and the
// computing of the summary of all golfers alone, with every round file already read.
// Run by hand: build/bench/reports_bench
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/sample_tables.h"
#include "data/files.h"
#include "platform/machine.h"
#include "reports/golferstats.h"
#include "reports/print.h"
#include "reports/runs.h"

namespace tlh {
namespace {

// The sample, and a printer that takes the bytes and keeps nothing: the making of the
// reports is measured, not the disk.
void UseSample() {
    static SampleTables tables;
    ActiveMachine().config.printer = "/dev/null";
}

// Each report as its Print menu item prints it.
void BM_Report(benchmark::State& state, const char* name) {
    UseSample();
    const ReportEntry* entry = nullptr;
    for (const ReportEntry& candidate : ReportTable()) {
        entry = std::string_view(name) == candidate.name ? &candidate : entry;
    }
    for (auto _ : state) {
        PrintReportEntry(*entry);
    }
}
BENCHMARK_CAPTURE(BM_Report, CourseListing, "Course Listing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, GolferListing, "Golfer Listing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, AllCoursesForGolfer, "Course Summaries")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, AllGolfersForCourse, "Golfer Summaries")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, RoundsListing, "All Rounds")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, RoundsSummary, "Rounds Summary")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, StatisticsListing, "All Stats")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, NameTitlesForm, "Name Form")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, AllGolfersSummary, "Database Summaries")
    ->Unit(benchmark::kMillisecond);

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
            AddGolferStatistics(report, kAllCoursesForm, "All Rounds Summary", "12-20-2026", input,
                                GolferTable[g + 1].name);
        }
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_AllGolfersSummaryComputing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
