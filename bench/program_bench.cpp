// The whole program on the database at every limit (96 golfers, 64 courses, 99 rounds each):
// the start-up load, and the computing each screen and report does from the key that opens it
// to its first wait for input, on the headless console. The heap's high-water mark and the
// process's peak resident size over all of them come last. Run by hand: build/bench/program_bench
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "data/files.h"
#include "platform/exit.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "shell/startup.h"
#include "shell/tlhs.h"
#include "stats/state.h"
#include "tests/hardening/run_place.h"
#include "tests/hardening/watched_console.h"
#include "tools/sample.h"

// ---- The heap's use, counted by every allocation of the process ----

namespace {
std::atomic<size_t> heapInUse{0};
std::atomic<size_t> heapPeak{0};

void* Counted(void* block) {
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const size_t now = heapInUse += malloc_usable_size(block);
    size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Uncounted(void* block) {
    if (block != nullptr) {
        heapInUse -= malloc_usable_size(block);
        std::free(block);
    }
}
}  // namespace

void* operator new(size_t size) {
    return Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](size_t size) {
    return Counted(std::malloc(size == 0 ? 1 : size));
}
void operator delete(void* block) noexcept {
    Uncounted(block);
}
void operator delete[](void* block) noexcept {
    Uncounted(block);
}
void operator delete(void* block, size_t) noexcept {
    Uncounted(block);
}
void operator delete[](void* block, size_t) noexcept {
    Uncounted(block);
}

namespace tlh {
namespace {

namespace fs = std::filesystem;
using hardening::RunConfig;
using hardening::WatchedConsole;

// The database at every limit, written once under a scratch root.
const fs::path& Root() {
    static const fs::path root = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        std::string path = (base / "tallyholm-bench-XXXXXX").string();
        if (::mkdtemp(path.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        fs::create_directories(fs::path(path) / "data");
        fs::create_directories(fs::path(path) / "driveA");
        HeadlessConsole console;
        Machine machine(console, RunConfig(path));
        MachineScope scope(machine);
        ResetProgramState();
        if (!WriteSampleDatabase(kFullSample)) {
            std::fprintf(stderr, "the sample database could not be written\n");
            std::exit(1);
        }
        return fs::path(path);
    }();
    // Registered once the path is made, so that it is removed before the path itself goes.
    static const bool removedAtExit = std::atexit([] { fs::remove_all(Root()); }) == 0;
    (void)removedAtExit;
    return root;
}

// The program is started and the keys typed; the time from the last key to the next wait
// for input is the screen's. The wait ends the run.
class Opened : public std::exception {};

double SecondsToOpen(const std::string& keys) {
    WatchedConsole console;
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastKey;
    double seconds = 0;
    console.beforeInput = [&](bool waits, std::string_view) {
        const size_t left = console.script.ScriptLeft();
        if (left == 1) {
            lastKey = Clock::now();
        } else if (left == 0 && waits) {
            seconds = std::chrono::duration<double>(Clock::now() - lastKey).count();
            throw Opened();
        }
    };
    PlatformConfig config = RunConfig(Root());
    config.printer = "/dev/null";  // a printer that keeps nothing: only the computing counts
    Machine machine(console, config);
    MachineScope scope(machine);
    ResetProgramState();
    console.script.Enter();  // past the title
    // "~" and a letter is Alt and the letter, "#" the Down arrow.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == '~' && i + 1 < keys.size()) {
            console.script.Alt(keys[++i]);
        } else if (keys[i] == '#') {
            console.script.Extended(80);
        } else {
            console.script.Key(static_cast<uint8_t>(keys[i]));
        }
    }
    try {
        RunTallyholm();
    } catch (const Opened&) {
    } catch (const ProgramEnd&) {
    }
    return seconds;
}

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessConsole console;
        Machine machine(console, RunConfig(Root()));
        MachineScope scope(machine);
        ResetProgramState();
        const auto start = std::chrono::steady_clock::now();
        LoadStartupData();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each screen and report by the keys that open it from the menu bar: the Rounds menu, the
// lists and dialogs of the other menus, and the Print menu's reports.
struct Screen {
    const char* name;
    const char* keys;
};
const std::vector<Screen> kScreens = {
    {"Golfer/Choose", "gc"},
    {"Course/Choose", "cc"},
    {"Course/List", "cl"},
    // The full database has 99 rounds a golfer: the screen refuses one more at once.
    {"Rounds/Add Round (refused at 99)", "ra"},
    {"Rounds/Bell Curve/Eighteens", "rbe"},
    {"Rounds/Bell Curve/Front Nines", "rbf"},
    {"Rounds/Delete Round", "r\x04"},
    {"Rounds/Distribution", "rd"},
    {"Rounds/Distribution/Alt A all courses", "rd~a"},
    {"Rounds/Distribution/Alt R rounds chart", "rd~re"},
    {"Rounds/Distribution/Alt G rankings' first pass", "rd~g"},
    {"Rounds/Graph Round", "rg"},
    {"Rounds/Graph Stats", "r\x07"},
    {"Rounds/List Rounds", "rl"},
    {"Rounds/List Stats", "r\x0c"},
    {"Rounds/Modify Rounds", "rm"},
    {"Defaults/Other", "do"},
    {"Defaults/Names", "dn"},
    // Each report from its key until the Print menu waits again.
    {"Print/Course Listing", "pc"},
    {"Print/Course Summaries (all courses)", "p\x03"},
    {"Print/Golfer Listing", "pg"},
    {"Print/Golfer Summaries (all golfers)", "p\x07"},
    {"Print/Print All Rounds", "pp"},
    {"Print/Print Rounds Summary", "p\x10"},
    {"Print/Print All Stats", "p######\r"},
    {"Print/Name Stats Print", "pn"},
    {"Print/Database Summaries (all golfers)", "pd"},
};

void BM_Screen(benchmark::State& state, const char* keys) {
    for (auto _ : state) {
        state.SetIterationTime(SecondsToOpen(keys));
    }
}

// Every screen once more, then the heap's high-water mark and the process's peak resident
// size over the whole run.
void BM_PeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        for (const Screen& screen : kScreens) {
            SecondsToOpen(screen.keys);
        }
    }
    std::ifstream status("/proc/self/status");
    std::string line;
    double residentKb = 0;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            residentKb = std::atof(line.c_str() + 6);
        }
    }
    state.counters["heap_peak_kb"] = static_cast<double>(heapPeak.load()) / 1024.0;
    state.counters["resident_peak_kb"] = residentKb;
}

const bool kRegistered = [] {
    for (const Screen& screen : kScreens) {
        benchmark::RegisterBenchmark(screen.name, BM_Screen, screen.keys)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("PeakMemory", BM_PeakMemory)->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
