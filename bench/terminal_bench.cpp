// Benchmarks of the terminal console on a pseudo-terminal: the processor time and the wake-ups
// of a program while it waits for a key (in the plain wait, a poll loop and the title screen),
// and the bytes sent to the terminal when a little of the screen changes. Each benchmark owns
// one pseudo-terminal and the console on its slave side.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/machine.h"
#include "platform/services.h"
#include "platform/terminal.h"
#include "shell/tlhs.h"
#include "stats/state.h"
#include "ui/state.h"

namespace {

using tlh::kScreenCols;
using tlh::kScreenRows;

// An 80 x 25 pseudo-terminal with a terminal console on it. A reader thread plays the
// terminal's screen, taking (and counting) everything the console sends, until stopped.
class PtyTerminal {
public:
    PtyTerminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        std::array<char, 128> name{};
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
            ::ptsname_r(master, name.data(), name.size()) != 0) {
            throw std::runtime_error("no pseudo-terminal");
        }
        slave = ::open(name.data(), O_RDWR | O_NOCTTY);
        const winsize size{kScreenRows, kScreenCols, 0, 0};
        ::ioctl(slave, TIOCSWINSZ, &size);
        if (::pipe(stopPipe.data()) != 0) {
            throw std::runtime_error("no pipe");
        }
        reader = std::thread([this] { ReadUntilStopped(); });
        output = ::fdopen(::dup(slave), "w");
        console = std::make_unique<tlh::TerminalConsole>(slave, output, "xterm-256color");
    }

    ~PtyTerminal() {
        console.reset();
        StopReader();
        std::fclose(output);
        ::close(slave);
        ::close(master);
        ::close(stopPipe[0]);
        ::close(stopPipe[1]);
    }

    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    void Type(const std::string& keys) const {
        [[maybe_unused]] const ssize_t n = ::write(master, keys.data(), keys.size());
    }

    void StopReader() {
        if (reader.joinable()) {
            [[maybe_unused]] const ssize_t n = ::write(stopPipe[1], "x", 1);
            reader.join();
        }
    }

    // With the reader stopped: takes what the console has sent, until the line is quiet.
    long TakeOutput() const {
        long count = 0;
        std::array<char, 4096> buffer{};
        pollfd fd{master, POLLIN, 0};
        while (::poll(&fd, 1, 30) > 0) {
            const ssize_t n = ::read(master, buffer.data(), buffer.size());
            if (n <= 0) {
                break;
            }
            count += n;
        }
        return count;
    }

    std::unique_ptr<tlh::TerminalConsole> console;
    std::atomic<long> bytesRead{0};

private:
    void ReadUntilStopped() {
        std::array<char, 4096> buffer{};
        std::array<pollfd, 2> fds = {{{master, POLLIN, 0}, {stopPipe[0], POLLIN, 0}}};
        while (::poll(fds.data(), fds.size(), -1) > 0 && fds[1].revents == 0) {
            const ssize_t n = ::read(master, buffer.data(), buffer.size());
            if (n <= 0) {
                return;
            }
            bytesRead += n;
        }
    }

    int master = -1;
    int slave = -1;
    std::FILE* output = nullptr;
    std::array<int, 2> stopPipe = {-1, -1};
    std::thread reader;
};

double ProcessCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A screen like the program's: a title bar, text in a few colours.
void DrawScreen() {
    tlh::ScrollUp(1, 1, 25, 80, 0);
    tlh::PutText(std::string(80, ' '), 1, 1, 0x1f);
    tlh::PutText("Tallyholm", 1, 3, 0x1f);
    for (int16_t row = 3; row <= 24; ++row) {
        const std::string line = "Round " + std::to_string(row) + "  par 72  gross 85  net 71";
        tlh::PutText(line, row, 5, static_cast<int16_t>(row % 2 == 0 ? 0x07 : 0x1e));
    }
}

// Times this thread went to sleep and was woken again: while nobody types, each one is a turn of
// a loop that found nothing to do.
long WakeUps() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

constexpr int kIdleMs = 2500;

// The processor time of the whole program while it waits, and how often the waiting thread
// woke: the key comes only after kIdleMs, and its own wake-up is not counted.
template <typename WaitForKey>
void MeasureIdle(benchmark::State& state, WaitForKey waitForKey) {
    PtyTerminal pty;
    tlh::PlatformConfig config;
    config.programDirectory = TLH_BUILD_DIR;  // the screen library of the title screen
    tlh::Machine machine(*pty.console, config);
    tlh::MachineScope scope(machine);
    DrawScreen();
    machine.Present();
    for (auto _ : state) {
        std::thread typist([&pty] {
            std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMs));
            pty.Type("q");
        });
        const double cpuStart = ProcessCpuMs();
        const long wakeStart = WakeUps();
        const int64_t wallStart = pty.console->NowMs();
        waitForKey();
        const double cpu = ProcessCpuMs() - cpuStart;
        const long wakes = WakeUps() - wakeStart - 1;
        const auto wall = static_cast<double>(pty.console->NowMs() - wallStart);
        typist.join();
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
        state.counters["wall_ms"] = wall;
        state.counters["wakeups"] = static_cast<double>(std::max(wakes, 0L));
    }
}

void BM_IdleInWaitKeyOrMouse(benchmark::State& state) {
    MeasureIdle(state, [] {
        int16_t ascii = 0, scan = 0, left = 0, right = 0;
        tlh::WaitKeyOrMouse(2, ascii, scan, left, right);
    });
}
BENCHMARK(BM_IdleInWaitKeyOrMouse)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_IdleInPollLoop(benchmark::State& state) {
    MeasureIdle(state, [] {
        int16_t ascii = 0, scan = 0, left = 0, right = 0;
        do {
            tlh::PollKeyOrMouse(2, ascii, scan, left, right);
        } while (ascii == 0 && scan == 0 && left == 0 && right == 0);
    });
}
BENCHMARK(BM_IdleInPollLoop)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The title screen's ten seconds, cut short by the key: it sleeps on the input until then.
void BM_IdleInTitleScreen(benchmark::State& state) {
    tlh::ResetProgramState();
    MeasureIdle(state, [] { tlh::ShowTitleScreen(); });
}
BENCHMARK(BM_IdleInTitleScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// One 15-character stretch of a row changes attribute: what goes down the line for it.
void BM_BytesForOneChangedLine(benchmark::State& state) {
    PtyTerminal pty;
    tlh::Machine machine(*pty.console, tlh::PlatformConfig{});
    tlh::MachineScope scope(machine);
    DrawScreen();
    machine.Present();
    pty.StopReader();
    const long fullScreen = pty.bytesRead + pty.TakeOutput();
    long changed = 0;
    int16_t attribute = 0x70;
    for (auto _ : state) {
        for (int16_t col = 5; col < 20; ++col) {
            const uint8_t ch = machine.video.At(10, col).ch;
            machine.video.Put(10, col, {ch, static_cast<uint8_t>(attribute)});
        }
        machine.Present();
        state.PauseTiming();
        changed += pty.TakeOutput();
        attribute = attribute == 0x70 ? 0x07 : 0x70;
        state.ResumeTiming();
    }
    state.counters["bytes_per_change"] =
        static_cast<double>(changed) / static_cast<double>(state.iterations());
    state.counters["full_screen_bytes"] = static_cast<double>(fullScreen);
}
BENCHMARK(BM_BytesForOneChangedLine)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
