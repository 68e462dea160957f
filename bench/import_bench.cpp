// The import of a 64 MiB file of junk by the real program, start to exit, with the peak memory
// of its process as the system counts it: a golfers.csv of empty rows, a file of line ends alone
// and one of random bytes; and the import of 10,000 to 80,000 rounds for one golfer.
// The goals: junk refused within a second, in under 50 MB; the rounds in time that grows as
// n log n (80,000 in about 0.25 s in Release, where a sorted insertion each took 35 s).
// Run by hand: build/bench/import_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/spawn.h"
#include "data/records.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kJunkBytes = 64 * 1024 * 1024 - 1;  // just under the most the import reads

const fs::path& Scratch() {
    static const fs::path dir = [] {
        const fs::path path = fs::temp_directory_path() / "tallyholm-import-bench";
        fs::remove_all(path);
        fs::create_directories(path / "data");
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / "tallyholm-import-bench"); });
        return path;
    }();
    return dir;
}

// The junk file of that kind, written once a block at a time: the benchmark itself never holds
// much, since a spawned child's peak counts the parent's until it starts the program.
std::string JunkFile(const std::string& kind) {
    const fs::path path = Scratch() / (kind + ".csv");
    if (!fs::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        std::mt19937 random(7);
        std::string block(1 << 16, '\0');
        size_t written = 0;
        if (kind == "empty-rows") {
            out << "golfer,round_file\n";
            written = 18;
        }
        while (written < kJunkBytes) {
            for (size_t i = 0; i < block.size(); ++i) {
                block[i] = kind == "empty-rows"    ? (i % 2 == 0 ? ',' : '\n')
                           : kind == "blank-lines" ? '\n'
                                                   : static_cast<char>(random());
            }
            const size_t size = std::min(block.size(), kJunkBytes - written);
            out.write(block.data(), static_cast<std::streamsize>(size));
            written += size;
        }
    }
    return path.string();
}

// Runs `tallyholm import FILE` on an empty data directory, its output thrown away; its exit
// status and its peak resident memory in kilobytes.
int RunImport(const std::string& file, long& peakKilobytes) {
    const tlh::bench::SpawnResult run = tlh::bench::Spawn(
        {TLH_PROGRAM, "--data-dir", (Scratch() / "data").string(), "import", file}, true);
    peakKilobytes = run.peakKilobytes;
    return run.status;
}

void BM_ImportJunk(benchmark::State& state, const std::string& kind) {
    const std::string file = JunkFile(kind);
    long peak = 0;
    for (auto _ : state) {
        if (RunImport(file, peak) != 1) {
            state.SkipWithError("the junk was not refused");
        }
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}

BENCHMARK_CAPTURE(BM_ImportJunk, empty_rows, std::string("empty-rows"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Nothing but line ends: no row to refuse, so the whole file is read, the longest the import
// can take over one file.
BENCHMARK_CAPTURE(BM_ImportJunk, blank_lines, std::string("blank-lines"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ImportJunk, random_bytes, std::string("random-bytes"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A data directory of one course and one golfer with an empty round file, and a rounds.csv of
// `rounds` rows for him in random order of date, rounds of one date among them.
std::string RoundsFile(int rounds) {
    const fs::path path = Scratch() / ("rounds-" + std::to_string(rounds) + ".csv");
    if (!fs::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        out << "golfer,course,date,iso_date,holes,nine,hole1,hole2,hole3,hole4,hole5,hole6,"
               "hole7,hole8,hole9,hole10,hole11,hole12,hole13,hole14,hole15,hole16,hole17,"
               "hole18,Fairways,Proximity,Putts,Trouble,BadChips,Penalties\n";
        std::mt19937 random(11);
        for (int i = 0; i < rounds; ++i) {
            std::array<char, 16> date{};
            std::snprintf(
                date.data(), date.size(), "%02u-%02u-%02u", static_cast<unsigned>(random() % 100),
                static_cast<unsigned>(1 + random() % 12), static_cast<unsigned>(1 + random() % 28));
            out << "ANN,RIVER," << date.data() << ",,18,N";
            for (int hole = 0; hole < 18; ++hole) {
                out << "," << 3 + (i + hole) % 5;
            }
            out << "," << i % 10 << ",0,0,0,0,0\n";
        }
    }
    return path.string();
}

void EmptyGolf() {
    const fs::path data = Scratch() / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    tlh::CourseRecord course{.name = "RIVER", .rating = 70.0F, .slope = 120, .holes = 18};
    course.par.fill(4);
    std::ofstream(data / "Course.lst", std::ios::binary) << tlh::EncodeCourseRecord(course);
    std::ofstream(data / "Golfer.lst", std::ios::binary)
        << tlh::EncodeGolferRecord({"ANN", "ANN     .GLF"});
    std::ofstream(data / "ANN.GLF", std::ios::binary);
}

void BM_ImportRoundsOfOneGolfer(benchmark::State& state) {
    const std::string file = RoundsFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        EmptyGolf();
        state.ResumeTiming();
        long peak = 0;
        if (RunImport(file, peak) != 0) {
            state.SkipWithError("the rounds were not imported");
        }
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ImportRoundsOfOneGolfer)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
