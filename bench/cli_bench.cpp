// The command line of the real program on the sample database at its largest (96 golfers,
// 64 courses, 99 rounds each), timed from the program's start to its exit. The goals: export
// under 100 ms, a report well under a second. Run by hand: build/bench/bench/cli_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/spawn.h"
#include "data/files.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "tools/sample.h"
#include "ui/state.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;

// A scratch directory with the largest sample in data/, written once and removed at exit.
const fs::path& Scratch() {
    static const fs::path dir = [] {
        const fs::path path = fs::temp_directory_path() / "tallyholm-cli-bench";
        fs::remove_all(path);
        fs::create_directories(path / "data");
        HeadlessConsole console;
        PlatformConfig config;
        config.dataDirectory = (path / "data").string();
        Machine machine(console, config);
        MachineScope scope(machine);
        ResetToolkitState();
        ResetDataStore();
        if (!WriteSampleDatabase(kFullSample)) {
            std::fprintf(stderr, "the sample database could not be written\n");
            std::exit(1);
        }
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / "tallyholm-cli-bench"); });
        return path;
    }();
    return dir;
}

// Runs the program with the arguments after --data-dir, its output thrown away; its status.
int RunProgram(const std::vector<std::string>& args) {
    std::vector<std::string> words = {TLH_PROGRAM, "--data-dir", (Scratch() / "data").string()};
    words.insert(words.end(), args.begin(), args.end());
    return tlh::bench::Spawn(words, false).status;
}

void BM_Program(benchmark::State& state, std::vector<std::string> args) {
    for (auto _ : state) {
        if (RunProgram(args) != 0) {
            state.SkipWithError("the program failed");
        }
    }
}

// courses.csv, golfers.csv and rounds.csv written into a directory, each flushed to the disk.
BENCHMARK_CAPTURE(BM_Program, Export, {"export", "-o", (Scratch() / "export").string()})
    ->Unit(benchmark::kMillisecond);
// The rounds alone to standard output: reading and formatting without the disk's flushes.
BENCHMARK_CAPTURE(BM_Program, ExportRoundsToOutput, {"export", "--only", "rounds"})
    ->Unit(benchmark::kMillisecond);
// The summary of all 96 golfers over the 64 courses, on the course the sample selects; the
// goal is well under a second.
BENCHMARK_CAPTURE(BM_Program, DatabaseSummaries, {"report", "Database Summaries"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
