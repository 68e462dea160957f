// tallyholm_mksample: writes the sample golf database into a directory, replacing an older
// sample there. It never touches a directory that holds golf data of somebody's own.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/cp437.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "tools/sample.h"
#include "ui/state.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: tallyholm_mksample DIRECTORY [small | full | GOLFERSxCOURSESxROUNDS]\n"
    "       tallyholm_mksample --help | --version\n"
    "\n"
    "Writes a made-up golf database into DIRECTORY (created when missing): Course.lst,\n"
    "Course.hcp with a stroke index for every course, Golfer.lst, a round file per golfer\n"
    "and Select.dft. small (the default) is 6 golfers, 8 courses and 40 rounds each, the\n"
    "first golfer with the seasons of 96 to 03 before them; full is 96 golfers, 64 courses\n"
    "and 99 rounds each. The same size always gives the same files. An older sample in\n"
    "DIRECTORY is replaced, other files there are left alone, and a directory holding golf\n"
    "data that is not a sample is refused.\n";

// The files of a golf database, by name in any letter case: the stroke indexes of Course.hcp
// are somebody's own golf as much as the lists are.
bool IsGolfDataFile(const fs::path& path) {
    std::string name = path.filename().string();
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name == "course.lst" || name == "course.hcp" || name == "golfer.lst" ||
           name == "select.dft" || name == "default.dft" ||
           (name.size() > 4 && name.ends_with(".glf"));
}

// Makes the directory ready for a fresh sample; false (with a message) when it must not be.
bool PrepareDirectory(const fs::path& dir) {
    std::error_code error;
    if (!fs::exists(dir, error)) {
        fs::create_directories(dir, error);
    } else if (!fs::is_directory(dir, error)) {
        std::fprintf(stderr, "tallyholm_mksample: %s is not a directory\n", dir.c_str());
        return false;
    }
    std::vector<fs::path> golfFiles;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        if (entry.is_regular_file() && IsGolfDataFile(entry.path())) {
            golfFiles.push_back(entry.path());
        }
    }
    if (!golfFiles.empty() && !tlh::HasSampleMarker(dir)) {
        std::fprintf(stderr,
                     "tallyholm_mksample: %s holds golf data that is not a sample; "
                     "choose another directory\n",
                     dir.c_str());
        return false;
    }
    for (const fs::path& file : golfFiles) {
        fs::remove(file, error);
    }
    return !error && tlh::WriteSampleMarker(dir);
}

// Writes the sample through the data store over a machine that has no screen to show.
bool WriteSample(const fs::path& dir, const tlh::SampleSize& size) {
    tlh::HeadlessConsole console;
    tlh::PlatformConfig config;
    config.dataDirectory = dir.string();
    tlh::Machine machine(console, config);
    tlh::MachineScope scope(machine);
    tlh::ResetToolkitState();
    try {
        if (tlh::WriteSampleDatabase(size)) {
            return true;
        }
    } catch (const tlh::HeadlessInputExhausted&) {
        // The file error handler's question, which nobody can answer here, says what failed.
        std::fprintf(stderr, "tallyholm_mksample: %s\n",
                     tlh::Cp437ToUtf8(machine.video.Bytes(21, 1, 80)).c_str());
    }
    std::fprintf(stderr, "tallyholm_mksample: the sample could not be written to %s\n",
                 dir.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("tallyholm_mksample %s\n", TLH_VERSION);
        return 0;
    }
    // An option is never taken for a directory to make: "--dir" is a mistake, not a folder.
    for (const std::string& arg : args) {
        if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "tallyholm_mksample: unknown option '%s'\n\n%s", arg.c_str(),
                         kUsage);
            return 2;
        }
    }
    if (args.empty() || args.size() > 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    tlh::SampleSize size = tlh::kSmallSample;
    if (argc == 3 && !tlh::ParseSampleSize(argv[2], size)) {
        std::fprintf(stderr, "tallyholm_mksample: unknown size '%s'\n\n%s", argv[2], kUsage);
        return 2;
    }
    const fs::path dir = argv[1];
    if (!PrepareDirectory(dir) || !WriteSample(dir, size)) {
        return 1;
    }
    std::printf("Sample golf database in %s: %d golfers, %d courses, %d rounds each%s\n",
                dir.c_str(), size.golfers, size.courses, size.roundsPerGolfer,
                size.carriedOver ? " and older seasons of 96 to 03 for the first golfer" : "");
    return 0;
}
