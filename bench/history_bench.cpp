// A golfer with 2,000 rounds in her history file and 99 in her round file: the history and
// handicap commands in process (the data directory read, the whole record's WHS index, and the
// listing), and the index alone. The goal: under 10 ms for the command. Run by hand:
// build/bench/bench/history_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "data/history.h"
#include "data/records.h"
#include "stats/whs.h"
#include "tests/stats/long_record.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;

constexpr int kHistoryRounds = 2000;
constexpr int kRoundFileRounds = 99;

CourseRecord Course(const std::string& name, float rating, int16_t slope) {
    CourseRecord course;
    course.name = name;
    course.name.resize(20, ' ');
    const int16_t pars[9] = {4, 4, 3, 4, 5, 4, 3, 4, 5};
    for (size_t h = 1; h <= 18; ++h) {
        course.par[h] = pars[(h - 1) % 9];
    }
    course.rating = rating;
    course.slope = slope;
    course.holes = 18;
    return course;
}

// The tests' long record: 30 rounds a season from 1995, on the two courses in turn.
std::vector<RoundRecord> Rounds(int count) {
    return testing::LongRecord(count, {"RIVER", "HILLS"});
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The data directory, written once and removed at exit; the golfer's whole record.
const fs::path& Directory() {
    static const fs::path dir = [] {
        const fs::path path = fs::temp_directory_path() / "tallyholm-history-bench";
        fs::remove_all(path);
        fs::create_directories(path);
        Write(path / "Course.lst", EncodeCourseRecord(Course("RIVER", 68.0F, 120)) +
                                       EncodeCourseRecord(Course("HILLS", 71.4F, 131)));
        Write(path / "Golfer.lst", EncodeGolferRecord({"ANN", "ANN     .GLF"}));
        const std::vector<RoundRecord> all = Rounds(kHistoryRounds + kRoundFileRounds);
        Write(path / "ANN.GLH", HistoryBytes({all.begin(), all.begin() + kHistoryRounds}));
        Write(path / "ANN.GLF", HistoryBytes({all.begin() + kHistoryRounds, all.end()}));
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / "tallyholm-history-bench"); });
        return path;
    }();
    return dir;
}

void RunCommand(benchmark::State& state, const std::vector<std::string>& command) {
    PlatformConfig config;
    config.dataDirectory = Directory().string();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::string> args = command;
        CommandOutput output;
        if (RunCommandLine(args, config, output) != 0) {
            state.SkipWithError(output.err.c_str());
            return;
        }
        bytes = output.out.size();
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
}

void BM_HistoryCommand2099Rounds(benchmark::State& state) {
    RunCommand(state, {"history", "--golfer", "ann"});
}
BENCHMARK(BM_HistoryCommand2099Rounds)->Unit(benchmark::kMillisecond);

void BM_HistoryCsv2099Rounds(benchmark::State& state) {
    RunCommand(state, {"history", "--golfer", "ann", "--csv"});
}
BENCHMARK(BM_HistoryCsv2099Rounds)->Unit(benchmark::kMillisecond);

void BM_HandicapCommand2099Rounds(benchmark::State& state) {
    RunCommand(state, {"handicap", "--golfer", "ann"});
}
BENCHMARK(BM_HandicapCommand2099Rounds)->Unit(benchmark::kMillisecond);

// The index alone over the whole record, already read.
void BM_HandicapIndex2099Rounds(benchmark::State& state) {
    const std::vector<RoundRecord> rounds = Rounds(kHistoryRounds + kRoundFileRounds);
    CourseTableType courses{};
    courses[1] = Course("RIVER", 68.0F, 120);
    courses[2] = Course("HILLS", 71.4F, 131);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeHandicapIndex(rounds, courses, {}));
    }
}
BENCHMARK(BM_HandicapIndex2099Rounds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
