// The golden scenarios: each folder under tests/scenarios/ runs the whole program on the
// headless console in a fresh data directory, from the files of its in/ folder and with the
// keys and clicks of its `keys` file, and then compares the data files with out/ byte for byte,
// the final screen with screen.txt and colours.txt, and the printer's output with printer.txt.
// A failing case prints what differs and leaves what it got beside the build, to compare or
// take over. The format of the folders is told in tests/scenarios/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/claim.h"
#include "platform/exit.h"
#include "shell/tlhs.h"
#include "tests/testing/headless_fixture.h"
#include "tests/testing/key_script.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = TLH_SCENARIO_DIR;
const fs::path kActual = TLH_SCENARIO_ACTUAL_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenarios)) {
        if (entry.is_directory() && fs::exists(entry.path() / "keys")) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// ---- What a run leaves ----

// The screen as 25 lines of text without their trailing blanks.
std::string ScreenLines(const VideoMemory& video) {
    std::string out;
    for (int row = 1; row <= 25; ++row) {
        std::string line = video.Text(row, row);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) {
            line.pop_back();
        }
        out += line + "\n";
    }
    return out;
}

// The attributes of each row as runs: "row: attribute*count ...", two hex digits each.
std::string ColourLines(const VideoMemory& video) {
    std::string out;
    for (int row = 1; row <= 25; ++row) {
        out += std::to_string(row) + ":";
        int col = 1;
        while (col <= 80) {
            const uint8_t attr = video.At(row, col).attr;
            int run = 0;
            while (col + run <= 80 && video.At(row, col + run).attr == attr) {
                ++run;
            }
            char cell[16];
            std::snprintf(cell, sizeof cell, " %02X*%d", attr, run);
            out += cell;
            col += run;
        }
        out += "\n";
    }
    return out;
}

// The data files of a directory by name, the screen library, the printer and the claim's
// holder file (the screens', while they run) left out.
std::map<std::string, std::string> DataFiles(const fs::path& dir) {
    std::map<std::string, std::string> files;
    if (!fs::exists(dir)) {
        return files;
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "tlh.hlp" && name != "printer.txt" &&
            name != kClaimHolderName) {
            files[name] = ReadFile(entry.path());
        }
    }
    return files;
}

// The lines that differ, numbered, for the failure message.
std::string LineDiff(const std::string& expected, const std::string& actual) {
    std::istringstream want(expected);
    std::istringstream got(actual);
    std::string out;
    std::string a;
    std::string b;
    for (int line = 1; want.good() || got.good(); ++line) {
        a.clear();
        b.clear();
        std::getline(want, a);
        std::getline(got, b);
        if (a != b) {
            out += "  line " + std::to_string(line) + "\n    expected |" + a + "|\n    actual   |" +
                   b + "|\n";
        }
    }
    return out;
}

// Where two files' bytes part, for the failure message.
std::string ByteDiff(const std::string& expected, const std::string& actual) {
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
        ++at;
    }
    std::ostringstream out;
    out << "  " << expected.size() << " bytes expected, " << actual.size()
        << " written; the first difference at byte " << at << ":";
    for (const std::string* bytes : {&expected, &actual}) {
        out << (bytes == &expected ? "\n    expected" : "\n    actual  ");
        for (size_t i = at; i < std::min(bytes->size(), at + 16); ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned char>((*bytes)[i]));
            out << hex;
        }
    }
    return out.str() + "\n";
}

class ScenarioTest : public testing::HeadlessTest,
                     public ::testing::WithParamInterface<std::string> {
protected:
    ScenarioTest() {
        // The screen library the build writes, found beside the program as at home.
        machine.config.programDirectory = TLH_BUILD_DIR;
        // The data directory is the home, so that paths the screens name read the same in
        // every run ("~/printer.txt").
        machine.config.home = data.Path().string();
    }

    // A line of the folder's file as a setting: the printer, drive A's directory (made in the
    // data directory, where out/ does not look).
    static std::string SettingOf(const fs::path& file) {
        std::string value = ReadFile(file);
        while (!value.empty() && value.back() == '\n') {
            value.pop_back();
        }
        return value;
    }

    void LoadScenario(const fs::path& dir) {
        if (fs::exists(dir / "printer")) {
            machine.config.printer = SettingOf(dir / "printer");
        }
        if (fs::exists(dir / "drive-a")) {
            machine.config.driveA = (data.Path() / SettingOf(dir / "drive-a")).string();
            fs::create_directories(machine.config.driveA);
        }
        if (fs::exists(dir / "in")) {
            for (const auto& entry : fs::directory_iterator(dir / "in")) {
                fs::copy_file(entry.path(), data.Path() / entry.path().filename());
            }
        }
        EXPECT_EQ(testing::AddScript(ReadFile(dir / "keys"), console), 0)
            << "the line of keys that is no step";
    }

    // Runs the program until it ends or waits with the script used up.
    void Run() {
        try {
            RunTallyholm();
        } catch (const ProgramEnd&) {
        } catch (const HeadlessInputExhausted&) {
        }
        EXPECT_EQ(console.ScriptLeft(), 0U) << "the program ended before the last step";
    }

    // Compares one expected text with what the run gave; keeps the actual text for a look.
    void CompareText(const fs::path& dir, const std::string& name, const std::string& actual) {
        WriteFile(kActual / GetParam() / name, actual);
        const std::string expected = ReadFile(dir / name);
        EXPECT_TRUE(expected == actual) << name << " differs:\n" << LineDiff(expected, actual);
    }

    void CompareFiles(const fs::path& dir) {
        const auto expected = DataFiles(dir / "out");
        const auto actual = DataFiles(data.Path());
        for (const auto& [name, bytes] : actual) {
            WriteFile(kActual / GetParam() / "out" / name, bytes);
        }
        std::set<std::string> names;
        for (const auto* files : {&expected, &actual}) {
            for (const auto& file : *files) {
                names.insert(file.first);
            }
        }
        for (const std::string& name : names) {
            if (!expected.contains(name)) {
                ADD_FAILURE() << name << " was written, and out/ does not expect it";
            } else if (!actual.contains(name)) {
                ADD_FAILURE() << name << " was expected in out/, and is not there";
            } else if (expected.at(name) != actual.at(name)) {
                ADD_FAILURE() << name << " differs:\n"
                              << ByteDiff(expected.at(name), actual.at(name));
            }
        }
    }

    void ComparePrinter(const fs::path& dir) {
        const std::string printed = data.Has("printer.txt") ? data.Read("printer.txt") : "";
        if (fs::exists(dir / "printer.txt") || !printed.empty()) {
            CompareText(dir, "printer.txt", printed);
        }
    }
};

TEST_P(ScenarioTest, ShouldLeaveTheExpectedFilesAndScreen) {
    const fs::path dir = kScenarios / GetParam();
    fs::remove_all(kActual / GetParam());
    LoadScenario(dir);
    Run();
    CompareFiles(dir);
    CompareText(dir, "screen.txt", ScreenLines(machine.video));
    CompareText(dir, "colours.txt", ColourLines(machine.video));
    ComparePrinter(dir);
    if (HasFailure()) {
        std::printf("What the run gave is in %s\n", (kActual / GetParam()).c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(ScenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace tlh
