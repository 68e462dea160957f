// Writes the seed corpus of every fuzz target: small valid inputs made by the program itself
// (the sample database's files, the settings as the program writes them, the key sequences
// and pictures it reads), one file per seed under DIRECTORY/<target>/.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/strokeindex.h"
#include "data/textline.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "tools/sample.h"
#include "ui/state.h"

namespace {

namespace fs = std::filesystem;

// Makes the target's directory when needed and replaces a seed of the same name, so a second run
// over the same DIRECTORY refreshes it.
void Seed(const fs::path& root, const std::string& target, const std::string& name,
          const std::string& bytes) {
    fs::create_directories(root / target);
    std::ofstream(root / target / name, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A value as the numform target reads it: a flag byte, then the value's eight bytes.
std::string NumberSeed(double value, const std::string& picture) {
    // The flag byte stays 0: with its low bit clear the target copies the next eight bytes as a
    // double rather than scaling a 16-bit count.
    std::string bytes(9, '\0');
    std::memcpy(bytes.data() + 1, &value, sizeof value);
    return bytes + picture;
}

void ListSeeds(const fs::path& root, const fs::path& sample) {
    const std::string courses = Read(sample / "Course.lst");
    const std::string golfers = Read(sample / "Golfer.lst");
    std::string rounds;
    for (const auto& entry : fs::directory_iterator(sample)) {
        if (entry.path().extension() == ".GLF" && rounds.empty()) {
            rounds = Read(entry.path());
        }
    }
    Seed(root, "fuzz_course_list", "sample", courses);
    Seed(root, "fuzz_course_list", "one", courses.substr(0, tlh::kCourseRecordSize));
    Seed(root, "fuzz_golfer_list", "sample", golfers);
    Seed(root, "fuzz_golfer_list", "one", golfers.substr(0, tlh::kGolferRecordSize));
    Seed(root, "fuzz_round_file", "sample", rounds);
    Seed(root, "fuzz_round_file", "one", rounds.substr(0, tlh::kRoundRecordSize));
    // A history file holds the same records as a round file, of any number.
    Seed(root, "fuzz_history", "sample", rounds);
    Seed(root, "fuzz_history", "twice", rounds + rounds);
    Seed(root, "fuzz_history", "cut", rounds.substr(0, tlh::kRoundRecordSize + 40));
    for (const char* target :
         {"fuzz_course_list", "fuzz_golfer_list", "fuzz_round_file", "fuzz_history"}) {
        Seed(root, target, "empty", "");
    }
}

// Works through the program's global settings and the machine's data directory, which main has set
// to the sample directory, so what is written is read back from there. The first seed has to be
// read before the second write replaces default.dft.
void SettingsSeeds(const fs::path& root, const fs::path& sample) {
    tlh::ProgramDefaults = tlh::DefaultProgramSettings();
    tlh::WriteDefaultsFile();
    Seed(root, "fuzz_defaults", "defaults", Read(sample / "default.dft"));
    tlh::ProgramDefaults.statisticNames[1] = "Greens";
    tlh::ProgramDefaults.compareTo = "P";
    tlh::ProgramDefaults.oldestDate = "25-01-01";
    tlh::WriteDefaultsFile();
    Seed(root, "fuzz_defaults", "changed", Read(sample / "default.dft"));
    Seed(root, "fuzz_selection", "sample", Read(sample / "Select.dft"));
    // ANN and AUGUSTA are also names in the lists the selection target stages for itself, so this
    // seed can match listed entries.
    Seed(root, "fuzz_selection", "ann",
         tlh::QuotedLine({"ANN", "AUGUSTA", "B", "Y", "", "", "", ""}));
    Seed(root, "fuzz_selection", "new", "\"\",\"\",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n");
}

// Course.hcp as the program writes it: an eighteen-hole and a nine-hole course, and a line it
// cannot read, which it keeps.
void StrokeIndexSeeds(const fs::path& root) {
    tlh::CourseStrokeIndex eighteen{"AUGUSTA", {}};
    tlh::CourseStrokeIndex nine{"PINE, \x99STRA", {}};
    for (size_t h = 1; h <= 18; ++h) {
        eighteen.strokeIndex[h] = static_cast<int16_t>(h % 2 == 1 ? (h + 1) / 2 : 9 + h / 2);
        nine.strokeIndex[h] = static_cast<int16_t>((h - 1) % 9 + 1);
    }
    const std::string lines = tlh::StrokeIndexLine(eighteen) + tlh::StrokeIndexLine(nine);
    Seed(root, "fuzz_stroke_indexes", "two", lines);
    Seed(root, "fuzz_stroke_indexes", "kept", lines + "\"OAKS\",\"1\",\"1\"\r\n\x1A");
    Seed(root, "fuzz_stroke_indexes", "empty", "");
}

void TextSeeds(const fs::path& root) {
    Seed(root, "fuzz_keys", "keys",
         std::string("\x05") + "a\x1b[1;5D\x1b[<0;10;5M\xe2\x95\x94\x1bOP\x1b[15~\r\t\x1b");
    Seed(root, "fuzz_keys", "typing", std::string("\x01") + "Ann Smith\r18\t\x7f\x1bq");
    const std::vector<std::string> fields = {"Fairways", "Proximity", "Putts", "Y", "80-01-01", ""};
    Seed(root, "fuzz_textline", "fields", std::string(1, '\x06') + tlh::QuotedLine(fields));
    Seed(root, "fuzz_textline", "plain", std::string(1, '\x03') + "a, b ,\"c\"x\r\n");
    const struct {
        double value;
        const char* picture;
    } numbers[] = {{72.45, "###.#"},   {-3, "+##"},       {0.5, "#.#"},
                   {1234.5, "####.#"}, {99.96, "##.# %"}, {12, "Rounds: ## "}};
    int i = 0;
    for (const auto& n : numbers) {
        Seed(root, "fuzz_numform", "picture" + std::to_string(i++), NumberSeed(n.value, n.picture));
    }
    // The import's files as an export writes them: the first byte picks how the bytes come.
    const std::string pars = "4,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5";
    Seed(root, "fuzz_import", "courses",
         std::string("\x01") +
             "course,holes,par1,par2,par3,par4,par5,par6,par7,par8,par9,par10,par11,par12,par13,"
             "par14,par15,par16,par17,par18,rating,slope\nOAKS,18," +
             pars + ",70,120\n\"PINE, \xc3\x96STRA\",9," + pars + ",35.5,118\n");
    Seed(root, "fuzz_web", "page",
         "GET\n/golfer\ng=1&c=2\nHost: 127.0.0.1:8437\nCookie: a=b; $SESSION\n\n");
    Seed(root, "fuzz_web", "pair",
         "POST\n/pair\n\nHost: golf.lan:8437\nOrigin: http://golf.lan:8437\n\n"
         "token=0123456789abcdef0123456789abcdef");
    Seed(root, "fuzz_rounds", "round",
         R"({"id":"a1b2","golfer":"Ann","course":"pine","date":"26-05-02","holes":18,)"
         R"("nine":"N","scores":[5,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5],)"
         R"("counters":[1,2,30,0,1,0],"move_oldest":false})");
    Seed(root, "fuzz_rounds", "nine",
         R"({"id":"n9","golfer":"BOB","course":"NINE","date":"26-02-28","holes":9,"nine":"B",)"
         R"("scores":[5,5,5,5,5,5,5,5,5],"counters":[],"move_oldest":true})");
    Seed(root, "fuzz_import", "golfers", std::string("\x02") + "golfer,round_file\nCARL,CARL\n");
    Seed(root, "fuzz_import", "rounds",
         std::string("\x00") +
             "golfer,course,date,iso_date,holes,nine,hole1,hole2,hole3,hole4,hole5,hole6,hole7,"
             "hole8,hole9,hole10,hole11,hole12,hole13,hole14,hole15,hole16,hole17,hole18,Fairways,"
             "Proximity,Putts,Trouble,BadChips,Penalties\nANN,RIVER,26-05-02,2026-05-02,18,N," +
             pars +
             ",2,1,30,0,1,0\nBOB,PINE,98-06-01,,9,F,5,5,5,5,5,5,5,5,5,,,,,,,,,,0,0,0,0,0,0\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path sample = root / "sample-database";
    fs::remove_all(sample);
    fs::create_directories(sample);
    tlh::HeadlessConsole console;
    tlh::PlatformConfig config;
    config.dataDirectory = sample.string();
    tlh::Machine machine(console, config);
    tlh::MachineScope scope(machine);
    tlh::ResetToolkitState();
    tlh::ResetDataStore();
    if (!tlh::WriteSampleDatabase(tlh::SampleSize{3, 2, 4})) {
        std::fprintf(stderr, "cannot write the sample database\n");
        return 1;
    }
    ListSeeds(root, sample);
    SettingsSeeds(root, sample);
    StrokeIndexSeeds(root);
    TextSeeds(root);
    fs::remove_all(sample);
    return 0;
}
