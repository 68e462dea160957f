// The command line on the sample database at its largest (96 golfers, 64 courses, 99 rounds
// each): export of the three files, as the program runs it after its start. The goal is well
// under 100 ms. Run by hand: build/bench/bench/cli_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/machine.h"
#include "shell/cli.h"
#include "tools/sample.h"
#include "ui/state.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;

// The largest sample, written once into a scratch directory removed at exit.
const std::string& FullSample() {
    static const fs::path directory = [] {
        const fs::path dir = fs::temp_directory_path() / "tallyholm-cli-bench";
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        HeadlessConsole console;
        PlatformConfig config;
        config.dataDirectory = (dir / "data").string();
        Machine machine(console, config);
        MachineScope scope(machine);
        ResetProgramState();
        if (!WriteSampleDatabase(kFullSample)) {
            std::fprintf(stderr, "the sample database could not be written\n");
            std::exit(1);
        }
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / "tallyholm-cli-bench"); });
        return dir;
    }();
    static const std::string data = (directory / "data").string();
    return data;
}

int Run(std::vector<std::string> args, CommandOutput& output) {
    PlatformConfig config;
    config.dataDirectory = FullSample();
    return RunCommandLine(args, config, output);
}

// courses.csv, golfers.csv and rounds.csv written into a directory, each flushed to the disk.
void BM_ExportFullSample(benchmark::State& state) {
    const std::string out = FullSample() + "/../export";
    for (auto _ : state) {
        CommandOutput output;
        if (Run({"export", "-o", out}, output) != 0) {
            state.SkipWithError(output.err.c_str());
        }
    }
}
BENCHMARK(BM_ExportFullSample)->Unit(benchmark::kMillisecond);

// The rounds alone, to standard output: reading and formatting without the disk's flushes.
void BM_ExportRoundsToOutput(benchmark::State& state) {
    for (auto _ : state) {
        CommandOutput output;
        Run({"export", "--only", "rounds"}, output);
        benchmark::DoNotOptimize(output.out);
    }
}
BENCHMARK(BM_ExportRoundsToOutput)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
