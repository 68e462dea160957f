// A round from the web page on the database at every limit (96 golfers, 64 courses, 99 rounds
// each): the POST stored (its checks, the claim, the id looked up, the oldest round moved to the
// history and the change of the round file, the history and the ids with their fsyncs), and the
// round form answered. Run by hand: build/bench/bench/web_rounds_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/headless.h"
#include "platform/machine.h"
#include "stats/state.h"
#include "tools/sample.h"
#include "web/round_entry.h"
#include "web/site.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;

constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

HttpRequest Request(const std::string& method, const std::string& path, const std::string& cookie) {
    HttpRequest request;
    request.method = method;
    request.path = path;
    request.headers = {{"host", "127.0.0.1:8437"}, {"origin", "http://127.0.0.1:8437"}};
    if (!cookie.empty()) {
        request.headers.emplace_back("cookie", cookie);
    }
    return request;
}

// The database at every limit in a directory of its own, a site over it, a paired browser.
struct Served {
    fs::path directory = fs::temp_directory_path() / "tallyholm-web-rounds-bench";
    HeadlessConsole console;
    PlatformConfig config;
    Machine machine;
    MachineScope scope;
    Site site{SiteSettings{8437, false, {"127.0.0.1"}, kToken},
              WithRoundEntry([](const HttpRequest&) { return std::optional<HttpResponse>(); })};
    std::string cookie;
    std::string token;

    static PlatformConfig ConfigOf(const fs::path& directory) {
        fs::remove_all(directory);
        fs::create_directories(directory);
        PlatformConfig config;
        config.dataDirectory = directory.string();
        return config;
    }

    Served() : machine(console, ConfigOf(directory)), scope(machine) {
        ResetProgramState();
        WriteSampleDatabase(kFullSample);
        machine.dos.readOnly = true;  // as serve runs
        HttpRequest pair = Request("POST", "/pair", "");
        pair.body = std::string("token=") + kToken;
        for (const auto& [name, value] : site.Answer(pair, 0).headers) {
            if (name == "Set-Cookie") {
                cookie = value.substr(0, value.find(';'));
            }
        }
        const std::string page = site.Answer(Request("GET", "/round", cookie), 1).body;
        const std::string mark = "<meta name=\"csrf-token\" content=\"";
        token = page.substr(page.find(mark) + mark.size(), 32);
    }
    ~Served() { fs::remove_all(directory); }
};

void BM_StoreRoundAt99FullDatabase(benchmark::State& state) {
    Served served;
    int id = 0;
    for (auto _ : state) {
        HttpRequest post = Request("POST", "/api/rounds", served.cookie);
        post.headers.emplace_back("x-csrf-token", served.token);
        post.body = R"({"id":"bench-)" + std::to_string(++id) +
                    R"(","golfer":"ANN LEE","course":"ASHFORD LINKS","date":"27-01-05",)"
                    R"("holes":18,"nine":"N","scores":[5,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5],)"
                    R"("counters":[1,2,30,0,1,0],"move_oldest":true})";
        const HttpResponse answer = served.site.Answer(post, 2);
        if (answer.status != 201) {
            state.SkipWithError(answer.body.c_str());
            return;
        }
    }
}
BENCHMARK(BM_StoreRoundAt99FullDatabase)->Unit(benchmark::kMillisecond);

void BM_RoundFormFullDatabase(benchmark::State& state) {
    Served served;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = served.site.Answer(Request("GET", "/round", served.cookie), 2).body.size();
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RoundFormFullDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tlh

BENCHMARK_MAIN();
