// The web page on the database at every limit, its first golfer with 2,000 rounds of history
// besides her 99: the golfer's page and the golfers' page in process (the files read
// included; the goal is under 10 ms for the golfer's page), and the real server with 200 idle
// connections open from four loopback addresses: the golfer's page asked over a fresh
// connection meanwhile, and the server's resident memory (the goal: under 15 MB). Run by hand:
// build/bench/bench/web_bench
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "data/golfdata.h"
#include "data/history.h"
#include "platform/batch.h"
#include "platform/machine.h"
#include "stats/state.h"
#include "tests/stats/long_record.h"
#include "tools/sample.h"
#include "web/pages.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;

constexpr int kHistoryRounds = 2000;

PlatformConfig ConfigOf(const fs::path& dir) {
    PlatformConfig config;
    config.dataDirectory = dir.string();
    return config;
}

// The database, written once and removed at exit; the first golfer's name.
const fs::path& Directory(std::string* golfer = nullptr) {
    static std::string first;
    static const fs::path dir = [] {
        const fs::path path = fs::temp_directory_path() / "tallyholm-web-bench";
        fs::remove_all(path);
        fs::create_directories(path);
        BatchConsole console;
        Machine machine(console, ConfigOf(path));
        MachineScope scope(machine);
        ResetProgramState();
        GolfData data;
        std::string error;
        if (!WriteSampleDatabase(kFullSample) || !ReadGolfData(data, error)) {
            std::fprintf(stderr, "the sample database could not be written: %s\n", error.c_str());
            std::exit(1);
        }
        std::vector<RoundRecord> history = testing::LongRecord(
            kHistoryRounds, {NameText(data.courses[0].name), NameText(data.courses[1].name)});
        for (RoundRecord& round : history) {
            round.golfer = data.golfers[0].name;
        }
        std::ofstream(path / (RoundFileText(data.golfers[0].fileName).substr(0, 8) + ".GLH"),
                      std::ios::binary)
            << HistoryBytes(history);
        first = NameText(data.golfers[0].name);
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / "tallyholm-web-bench"); });
        return path;
    }();
    if (golfer != nullptr) {
        *golfer = first;
    }
    return dir;
}

void Page(benchmark::State& state, const std::string& path, bool golfer) {
    std::string name;
    const fs::path& dir = Directory(&name);
    BatchConsole console;
    Machine machine(console, ConfigOf(dir));
    MachineScope scope(machine);
    ResetProgramState();
    HttpRequest request;
    request.method = "GET";
    request.path = path;
    if (golfer) {
        request.query = {{"name", name}};
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<HttpResponse> page = GolfPages()(request);
        if (!page || page->status != 200) {
            state.SkipWithError("the page failed");
            return;
        }
        bytes = page->body.size();
    }
    state.counters["page_kB"] = static_cast<double>(bytes) / 1024;
}

void BM_GolferPage(benchmark::State& state) {
    Page(state, "/golfer", true);
}
BENCHMARK(BM_GolferPage)->Unit(benchmark::kMillisecond);

void BM_GolfersPage(benchmark::State& state) {
    Page(state, "/", false);
}
BENCHMARK(BM_GolfersPage)->Unit(benchmark::kMillisecond);

// ---- The real server ----

int Connect(uint16_t port, const char* from) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One request over a fresh connection; the whole answer.
std::string Ask(uint16_t port, const std::string& request) {
    const int fd = Connect(port, "127.0.0.1");
    std::string answer;
    if (fd < 0 || ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
        return answer;
    }
    std::array<char, 65536> buffer{};
    for (ssize_t n; (n = ::recv(fd, buffer.data(), buffer.size(), 0)) > 0;) {
        answer.append(buffer.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    return answer;
}

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

void BM_PageBeside200IdleConnections(benchmark::State& state) {
    std::string name;
    const fs::path& dir = Directory(&name);
    std::array<int, 2> out{};
    if (::pipe(out.data()) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<std::string> words = {TLH_PROGRAM, "--data-dir", dir.string(),
                                      "serve",     "--listen",   "127.0.0.1:0"};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string line;
    for (char c = 0; line.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1;) {
        line += c;
    }
    std::smatch found;
    if (!std::regex_search(line, found, std::regex(R"(:(\d+)/#pair=([0-9a-f]{32}))"))) {
        state.SkipWithError("no pairing address");
        return;
    }
    const auto port = static_cast<uint16_t>(std::stoi(found[1]));
    const std::string host = "127.0.0.1:" + found[1].str();
    const std::string pairing = "token=" + found[2].str();
    const std::string paired =
        Ask(port, "POST /pair HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
                      "\r\nConnection: close\r\nContent-Length: " + std::to_string(pairing.size()) +
                      "\r\n\r\n" + pairing);
    const size_t at = paired.find("Set-Cookie: ");
    const std::string cookie =
        at == std::string::npos ? "" : paired.substr(at + 12, paired.find(';', at) - at - 12);
    std::vector<int> idle;
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        for (int i = 0; i < 50; ++i) {
            idle.push_back(Connect(port, from));
        }
    }
    std::string query = name;
    for (size_t space; (space = query.find(' ')) != std::string::npos;) {
        query.replace(space, 1, "%20");
    }
    const std::string request = "GET /golfer?name=" + query + " HTTP/1.1\r\nHost: " + host +
                                "\r\nCookie: " + cookie + "\r\nConnection: close\r\n\r\n";
    for (auto _ : state) {
        if (!Ask(port, request).starts_with("HTTP/1.1 200")) {
            state.SkipWithError("the page was not answered");
            break;
        }
    }
    state.counters["server_rss_kB"] = static_cast<double>(ResidentKiB(pid));
    for (const int fd : idle) {
        ::close(fd);
    }
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    ::close(out[0]);
}
BENCHMARK(BM_PageBeside200IdleConnections)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
