// The statistics engine on the sample database at its largest: 64 courses and a golfer with
// 99 rounds. Run by hand: build/bench/stats_bench
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/files.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "stats/handicap.h"
#include "stats/roundstats.h"
#include "stats/summary.h"
#include "tools/sample.h"
#include "ui/state.h"

namespace tlh {
namespace {

// The sample database at its largest (96 golfers, 64 courses, 99 rounds each), written once
// into a scratch directory and loaded as the program loads it; the first golfer is selected
// on the course of their first round.
class SampleTables {
public:
    SampleTables()
        : directory(MakeDirectory()), machine(console, ConfigFor(directory)), scope(machine) {
        ResetToolkitState();
        ResetDataStore();
        if (!WriteSampleDatabase(kFullSample)) {
            std::fprintf(stderr, "the sample database could not be written\n");
            std::exit(1);
        }
        LoadCourseList();
        LoadGolferList();
        CurrentSelection.golferName = GolferTable[1].name;
        CurrentSelection.golferFile = GolferTable[1].fileName;
        LoadRoundFile(CurrentSelection.golferFile);
        CurrentSelection.courseName = RoundTable[1].course;
        ResolveSelection();
    }
    ~SampleTables() { std::filesystem::remove_all(directory); }
    SampleTables(const SampleTables&) = delete;
    SampleTables& operator=(const SampleTables&) = delete;

private:
    static std::filesystem::path MakeDirectory() {
        std::string path = (std::filesystem::temp_directory_path() / "tallyholm-bench-XXXXXX");
        if (::mkdtemp(path.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return path;
    }
    static PlatformConfig ConfigFor(const std::filesystem::path& dir) {
        PlatformConfig config;
        config.dataDirectory = dir.string();
        return config;
    }

    std::filesystem::path directory;
    HeadlessConsole console;
    Machine machine;
    MachineScope scope;
};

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
