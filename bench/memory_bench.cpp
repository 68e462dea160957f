// The memory of the real program, as the system counts it, on the database at every limit (96
// golfers, 64 courses, 99 rounds each). The release build of tallyholm runs on an 80 x 25
// pseudo-terminal once for each screen and report: past the title, the keys that open it, and
// when the screen is quiet its process is read in /proc before it is ended. Counted, each the
// largest over all runs:
//   resident_peak_kb  the peak resident size (VmHWM), shared library pages included
//   private_kb        the pages the program alone holds (its heap, stack, written data)
//   pss_kb            the proportional share: private pages plus a share of each shared page
//   shared_kb         pages mapped from files other programs map too (libc, libstdc++, curses)
// Run by hand: build/bench/memory_bench
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/machine.h"
#include "stats/state.h"
#include "tests/hardening/run_place.h"
#include "tools/sample.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;

// The database at every limit, written once under a scratch root.
fs::path MakeRoot() {
    const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    std::string path = (base / "tallyholm-memory-XXXXXX").string();
    if (::mkdtemp(path.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    fs::create_directories(fs::path(path) / "data");
    HeadlessConsole console;
    Machine machine(console, hardening::RunConfig(path));
    MachineScope scope(machine);
    ResetProgramState();
    if (!WriteSampleDatabase(kFullSample)) {
        std::fprintf(stderr, "the sample database could not be written\n");
        std::exit(1);
    }
    return path;
}

const fs::path& Root() {
    static const fs::path root = MakeRoot();
    static const bool removedAtExit = std::atexit([] { fs::remove_all(Root()); }) == 0;
    (void)removedAtExit;
    return root;
}

// What /proc says of one process, in kB.
struct Usage {
    long residentPeak = 0;
    long privatePages = 0;
    long pss = 0;
    long shared = 0;
    // Resident kB by what each mapping maps (a file, "[heap]", "[stack]" or "" for anonymous).
    std::map<std::string, long> byMapping;
};

long Field(const std::string& file, const std::string& name) {
    std::ifstream in(file);
    std::string line;
    long total = 0;
    while (std::getline(in, line)) {
        if (line.starts_with(name)) {
            total += std::atol(line.c_str() + name.size());
        }
    }
    return total;
}

Usage Read(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/";
    Usage usage;
    usage.residentPeak = Field(dir + "status", "VmHWM:");
    const std::string rollup = dir + "smaps_rollup";
    usage.privatePages = Field(rollup, "Private_Clean:") + Field(rollup, "Private_Dirty:");
    usage.pss = Field(rollup, "Pss:");
    usage.shared = Field(rollup, "Shared_Clean:") + Field(rollup, "Shared_Dirty:");
    std::ifstream smaps(dir + "smaps");
    std::string line;
    std::string mapping;
    while (std::getline(smaps, line)) {
        if (line.starts_with("Rss:")) {
            usage.byMapping[mapping] += std::atol(line.c_str() + 4);
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
                   line.find('-') < line.find(' ')) {
            // "start-end perms offset device inode   path": the path is the sixth field.
            size_t at = 0;
            for (int field = 0; field < 5 && at != std::string::npos; ++field) {
                at = line.find(' ', line.find_first_not_of(' ', at));
            }
            const size_t path = at == std::string::npos ? at : line.find_first_not_of(' ', at);
            mapping = path == std::string::npos ? "" : line.substr(path);
        }
    }
    return usage;
}

// The program on a pseudo-terminal of its own, its screen read and thrown away.
class Program {
public:
    Program() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        std::array<char, 128> name{};
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
            ::ptsname_r(master, name.data(), name.size()) != 0) {
            std::fprintf(stderr, "no pseudo-terminal\n");
            std::exit(1);
        }
        const std::string data = (Root() / "data").string();
        pid = ::fork();
        if (pid == 0) {
            ::setsid();
            const int slave = ::open(name.data(), O_RDWR);
            const winsize size{25, 80, 0, 0};
            ::ioctl(slave, TIOCSCTTY, 0);
            ::ioctl(slave, TIOCSWINSZ, &size);
            for (int fd = 0; fd < 3; ++fd) {
                ::dup2(slave, fd);
            }
            ::close(master);
            ::setenv("TERM", "xterm-256color", 1);
            ::setenv("TALLYHOLM_PRINTER", "/dev/null", 1);
            ::execl(TLH_PROGRAM, TLH_PROGRAM, "--data-dir", data.c_str(), nullptr);
            ::_exit(127);
        }
    }

    ~Program() {
        ::kill(pid, SIGTERM);
        Drain(0);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(master);
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Type(const std::string& keys) const {
        [[maybe_unused]] const ssize_t n = ::write(master, keys.data(), keys.size());
    }

    // Reads the screen until it has been quiet for the given time.
    void Drain(int quietMs) const {
        std::array<char, 4096> buffer{};
        pollfd fd{master, POLLIN, 0};
        while (::poll(&fd, 1, quietMs) > 0) {
            if (::read(master, buffer.data(), buffer.size()) <= 0) {
                return;
            }
        }
    }

    pid_t pid = -1;

private:
    int master = -1;
};

// Each screen and report by the keys that open it from the menu bar, as a terminal sends them:
// "\033" and a letter is Alt and the letter, "\033[B" the Down arrow.
struct Screen {
    const char* name;
    const char* keys;
};
const std::vector<Screen> kScreens = {
    {"Menu bar", ""},
    {"Golfer/Choose", "gc"},
    {"Course/List", "cl"},
    {"Rounds/Bell Curve", "rbe"},
    {"Rounds/Distribution/Alt A", "rd\033a"},
    {"Rounds/Alt G rankings", "rd\033g"},
    {"Rounds/Graph Round", "rg"},
    {"Rounds/Graph Stats", "r\x07"},
    {"Rounds/List Rounds", "rl"},
    {"Rounds/List Stats", "r\x0c"},
    {"Rounds/Modify Rounds", "rm"},
    {"Print/Course Summaries", "p\x03"},
    {"Print/Golfer Summaries", "p\x07"},
    {"Print/Print All Rounds", "pp"},
    {"Print/Print All Stats", "p\033[B\033[B\033[B\033[B\033[B\033[B\r"},
    {"Print/Database Summaries", "pd"},
};

void BM_ProgramMemory(benchmark::State& state) {
    Usage most;
    std::string peakScreen;
    for (auto _ : state) {
        for (const Screen& screen : kScreens) {
            const Program program;
            program.Drain(500);
            program.Type("\r");  // past the title
            program.Drain(300);
            // One key at a time, an escape sequence in one piece.
            const std::string keys = screen.keys;
            for (size_t at = 0; at < keys.size();) {
                const size_t length = keys[at] != '\x1b' ? 1 : keys[at + 1] == '[' ? 3 : 2;
                program.Type(keys.substr(at, length));
                program.Drain(100);
                at += length;
            }
            program.Drain(500);
            const Usage usage = Read(program.pid);
            if (usage.residentPeak > most.residentPeak) {
                most.residentPeak = usage.residentPeak;
                most.byMapping = usage.byMapping;
                peakScreen = screen.name;
            }
            most.privatePages = std::max(most.privatePages, usage.privatePages);
            most.pss = std::max(most.pss, usage.pss);
            most.shared = std::max(most.shared, usage.shared);
        }
    }
    state.counters["resident_peak_kb"] = static_cast<double>(most.residentPeak);
    state.counters["private_kb"] = static_cast<double>(most.privatePages);
    state.counters["pss_kb"] = static_cast<double>(most.pss);
    state.counters["shared_kb"] = static_cast<double>(most.shared);
    state.SetLabel("peak at " + peakScreen);
    // Where the peak's resident pages are, largest first.
    std::vector<std::pair<long, std::string>> places;
    for (const auto& [mapping, kb] : most.byMapping) {
        places.emplace_back(kb, mapping.empty() ? "(anonymous)" : mapping);
    }
    std::sort(places.rbegin(), places.rend());
    for (size_t i = 0; i < places.size() && i < 10; ++i) {
        std::fprintf(stderr, "%8ld kB  %s\n", places[i].first, places[i].second.c_str());
    }
}
BENCHMARK(BM_ProgramMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
