// The tables the benchmarks run on, on a headless machine that stays active while they live.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/files.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "tools/sample.h"
#include "ui/state.h"

namespace tlh {

// The sample database at its largest (96 golfers, 64 courses, 99 rounds each), written once
// into a scratch directory and loaded as the program loads it; the first golfer is selected
// on the course of their first round.
class SampleTables {
public:
    SampleTables()
        : directory(MakeDirectory()), machine(console, ConfigFor(directory)), scope(machine) {
        ResetToolkitState();
        ResetDataStore();
        if (!WriteSampleDatabase(kFullSample)) {
            std::fprintf(stderr, "the sample database could not be written\n");
            std::exit(1);
        }
        LoadCourseList();
        LoadGolferList();
        CurrentSelection.golferName = GolferTable[1].name;
        CurrentSelection.golferFile = GolferTable[1].fileName;
        LoadRoundFile(CurrentSelection.golferFile);
        CurrentSelection.courseName = RoundTable[1].course;
        ResolveSelection();
    }
    ~SampleTables() { std::filesystem::remove_all(directory); }
    SampleTables(const SampleTables&) = delete;
    SampleTables& operator=(const SampleTables&) = delete;

    // The console of the machine, for a benchmark that scripts keys.
    HeadlessConsole& Console() { return console; }

private:
    static std::filesystem::path MakeDirectory() {
        std::string path = (std::filesystem::temp_directory_path() / "tallyholm-bench-XXXXXX");
        if (::mkdtemp(path.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return path;
    }
    static PlatformConfig ConfigFor(const std::filesystem::path& dir) {
        PlatformConfig config;
        config.dataDirectory = dir.string();
        return config;
    }

    std::filesystem::path directory;
    HeadlessConsole console;
    Machine machine;
    MachineScope scope;
};

}  // namespace tlh
