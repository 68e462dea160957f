// The fuzz targets' machine: a headless console, a data directory in memory where the system
// has one (so a rewrite's sync costs nothing), and the run's state reset before each input.
#include "fuzz/harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "data/files.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "ui/state.h"

namespace tlh::fuzz {

namespace {

namespace fs = std::filesystem;

// More answers than any input may need: a load asks at most twice.
constexpr size_t kAnswers = 16;

struct Run {
    std::string directory;
    HeadlessConsole console;
    std::unique_ptr<Machine> machine;
    std::unique_ptr<MachineScope> scope;
    // Keys still queued at the last count; TakePrompts measures from here.
    size_t answersLeft = kAnswers;
};

std::string MakeDirectory() {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    // mkdtemp overwrites the six X in place, so the pattern has to be a writable string, and on
    // success it is the finished path.
    std::string pattern = (base / "tallyholm-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

Run& TheRun() {
    // Never deleted, so the exit handler below can still reach the directory through TheRun.
    static Run* run = [] {
        auto* made = new Run;
        made->directory = MakeDirectory();
        PlatformConfig config;
        config.dataDirectory = made->directory;
        config.programDirectory = made->directory;
        config.printer = made->directory + "/printer.txt";
        made->machine = std::make_unique<Machine>(made->console, config);
        made->scope = std::make_unique<MachineScope>(*made->machine);
        // Runs on a normal exit only: std::abort skips exit handlers, so after a failed Require
        // the directory stays.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(TheRun().directory, ignored);
        });
        return made;
    }();
    return *run;
}

}  // namespace

void StartInput() {
    Run& run = TheRun();
    ResetToolkitState();
    ResetDataStore();
    // Keys an earlier input did not use go first, or the script would hold more than answersLeft
    // says.
    run.console.ClearScript();
    for (size_t i = 0; i < kAnswers; ++i) {
        run.console.Type("n");
    }
    run.answersLeft = kAnswers;
}

// Counts keys taken, so it relies on each prompt taking one. With 16 queued and 14 left it returns
// 2, and the next call counts from 14.
int TakePrompts() {
    Run& run = TheRun();
    const size_t left = run.console.ScriptLeft();
    const auto prompts = static_cast<int>(run.answersLeft - left);
    run.answersLeft = left;
    return prompts;
}

const std::string& DataDirectory() {
    return TheRun().directory;
}

// Binary mode keeps line ends as given, and the stream closes on return, so a load that follows
// finds the bytes flushed.
void WriteDataFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(DataDirectory() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A missing file reads as empty text, the same as a file of no bytes.
std::string ReadDataFile(const std::string& name) {
    std::ifstream in(DataDirectory() + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void RemoveDataFile(const std::string& name) {
    std::error_code ignored;
    fs::remove(DataDirectory() + "/" + name, ignored);
}

std::string Normal(std::string_view field) {
    size_t begin = 0;
    size_t end = field.size();
    while (end > 0 && static_cast<uint8_t>(field[end - 1]) <= 32) {
        --end;
    }
    while (begin < end && static_cast<uint8_t>(field[begin]) <= 32) {
        ++begin;
    }
    std::string text(field.substr(begin, end - begin));
    text.resize(field.size(), ' ');
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
    }
    return text;
}

bool Blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

Canonical CanonicalRound(std::string_view r) {
    const std::string bytes = Normal(r.substr(0, 20)) + Normal(r.substr(20, 8)) +
                              Normal(r.substr(28, 20)) + std::string(r.substr(48, 52)) +
                              Normal(r.substr(100, 1));
    return {bytes, Blank(bytes.substr(28, 20))};
}

void Require(bool holds, std::string_view what) {
    if (!holds) {
        // The view need not end in a zero byte, so its length goes in as the precision.
        std::fprintf(stderr, "property failed: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

}  // namespace tlh::fuzz
