// default.dft or Select.dft (TLH_FUZZ_SETTINGS 0 or 1) from raw bytes through the program's
// start-up load, beside small lists the target writes itself. What must hold for any bytes:
// the start-up ends with at most one prompt and the error flag clear; the lists are left as
// they were; the selection names a listed golfer and course or none, with that golfer's rounds
// loaded, and the backup drive is a letter; the window-kit settings are in their ranges; and
// what the program then writes (the defaults dialog's save, the selection at quit) loads again
// without a prompt to the same values and is written back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/files.h"
#include "fuzz/harness.h"
#include "shell/startup.h"
#include "ui/state.h"

namespace tlh::fuzz {

namespace {

constexpr const char* kDefaults = "default.dft";
constexpr const char* kSelection = "Select.dft";
constexpr const char* kNewSelection = "\"\",\"\",\"A\",\"Y\",\"\",\"\",\"\",\"\"\r\n";

// Two golfers with rounds of their own and two courses, written once by the program.
struct Lists {
    std::string courses;
    std::string golfers;
    std::string roundsOfAnn;
    std::string roundsOfBob;
};

std::string Name(const char* text) {
    std::string name(text);
    name.resize(20, ' ');
    return name;
}

void StageRound(const char* golfer, const char* date) {
    RoundRecord& round = RoundTable[0];
    round = RoundRecord{};
    round.course = Name("AUGUSTA");
    round.date = date;
    round.golfer = Name(golfer);
    round.holes = 18;
    round.nine = "N";
    for (size_t hole = 1; hole <= 18; ++hole) {
        round.scores[hole] = static_cast<int16_t>(4 + hole % 3);
    }
}

const Lists& TheLists() {
    static const Lists lists = [] {
        StartInput();
        for (const char* name : {"AUGUSTA", "PEBBLE BEACH"}) {
            CourseRecord& course = CourseTable[0];
            course.name = Name(name);
            course.holes = 18;
            course.rating = 72.5F;
            course.slope = 131;
            for (size_t hole = 1; hole <= 18; ++hole) {
                course.par[hole] = static_cast<int16_t>(3 + hole % 3);
            }
            StoreNewCourse();
        }
        GolferTable[0] = {Name("ANN"), "ANN     .GLF"};
        StoreNewGolfer();
        GolferTable[0] = {Name("BOB"), "BOB     .GLF"};
        StoreNewGolfer();
        for (const char* golfer : {"ANN", "BOB"}) {
            ResetDataStore();
            CurrentSelection.golferFile = std::string(golfer) + "     .GLF";
            StageRound(golfer, "25-06-01");
            StoreNewRound();
            if (golfer[0] == 'A') {
                StageRound(golfer, "26-05-30");
                StoreNewRound();
            }
        }
        return Lists{ReadDataFile("Course.lst"), ReadDataFile("Golfer.lst"),
                     ReadDataFile("ANN.GLF"), ReadDataFile("BOB.GLF")};
    }();
    return lists;
}

// What the start-up load made of the settings, to compare two loads.
struct Loaded {
    ProgramSettings defaults;
    SelectionState selection;
    int16_t rounds;
};

bool operator==(const ProgramSettings& a, const ProgramSettings& b) {
    return a.statisticNames == b.statisticNames && a.ninesOrBetter == b.ninesOrBetter &&
           a.doubleStatsForNines == b.doubleStatsForNines && a.soundSetting == b.soundSetting &&
           a.explodeSetting == b.explodeSetting && a.snowSetting == b.snowSetting &&
           a.compareTo == b.compareTo && a.oldestDate == b.oldestDate &&
           a.newestDate == b.newestDate && a.reservedText == b.reservedText &&
           a.backupDrive == b.backupDrive;
}

bool operator==(const Loaded& a, const Loaded& b) {
    const SelectionState& s = a.selection;
    const SelectionState& t = b.selection;
    // With no golfer selected the round-file field is left as the name's match made it: a
    // blank name matches the free slots.
    const bool sameFile = s.golferFile == t.golferFile || IsBlankText(s.golferName);
    return a.defaults == b.defaults && s.golferName == t.golferName && sameFile &&
           s.courseName == t.courseName && s.selectionFlag == t.selectionFlag &&
           a.rounds == b.rounds;
}

// Runs the start-up load on the files as they stand and checks what it left.
Loaded StartUp(int mostPrompts, const std::string& what) {
    const Lists& lists = TheLists();
    StartInput();
    LoadStartupData();
    Require(TakePrompts() <= mostPrompts, what + ": the user is told at most once");
    Require(FileErrorFlag == 0, what + ": the start-up leaves the error flag clear");
    Require(ReadDataFile("Course.lst") == lists.courses &&
                ReadDataFile("Golfer.lst") == lists.golfers &&
                ReadDataFile("ANN.GLF") == lists.roundsOfAnn &&
                ReadDataFile("BOB.GLF") == lists.roundsOfBob,
            what + ": the lists and round files are left as they were");
    Require(CourseCount() == 2 && GolferCount() == 2, what + ": both lists are loaded");

    const SelectionState& s = CurrentSelection;
    const bool ann = s.golferName == Name("ANN");
    const bool bob = s.golferName == Name("BOB");
    Require(ann || bob || s.golferName == Name(""), what + ": a listed golfer or none");
    Require(s.courseName == Name("AUGUSTA") || s.courseName == Name("PEBBLE BEACH") ||
                s.courseName == Name(""),
            what + ": a listed course or none");
    Require(RoundCount() == (ann ? 2 : bob ? 1 : 0), what + ": the golfer's rounds, all of them");
    const std::string& drive = ProgramDefaults.backupDrive;
    Require(drive.size() == 1 &&
                ((drive[0] >= 'A' && drive[0] <= 'Z') || (drive[0] >= 'a' && drive[0] <= 'z')),
            what + ": the backup drive is a letter");
    Require(SoundType >= 0 && SoundType <= 3, what + ": the sound is one the window kit has");
    Require((ExplodeWindows == 0 || ExplodeWindows == -1) &&
                (SnowSuppression == 0 || SnowSuppression == -1),
            what + ": the window switches are on or off");
    return {ProgramDefaults, CurrentSelection, RoundCount()};
}

std::string Described(const Loaded& l) {
    std::string text;
    for (const std::string& name : l.defaults.statisticNames) {
        text += "[" + name + "]";
    }
    const ProgramSettings& d = l.defaults;
    for (const std::string* t :
         {&d.ninesOrBetter, &d.doubleStatsForNines, &d.soundSetting, &d.explodeSetting,
          &d.snowSetting, &d.compareTo, &d.oldestDate, &d.newestDate, &d.reservedText,
          &d.backupDrive, &l.selection.golferName, &l.selection.golferFile, &l.selection.courseName,
          &l.selection.selectionFlag}) {
        text += "[" + *t + "]";
    }
    return text + " rounds " + std::to_string(l.rounds);
}

// A text the file form cannot hold, as the writer stores it: a double quote becomes an
// apostrophe.
std::string Writable(std::string text) {
    for (char& c : text) {
        c = c == '"' ? '\'' : c;
    }
    return text;
}

Loaded AsWritten(Loaded loaded) {
    for (std::string& name : loaded.defaults.statisticNames) {
        name = Writable(name);
    }
    ProgramSettings& d = loaded.defaults;
    for (std::string* text : {&d.ninesOrBetter, &d.doubleStatsForNines, &d.soundSetting,
                              &d.explodeSetting, &d.snowSetting, &d.compareTo, &d.oldestDate,
                              &d.newestDate, &d.reservedText, &d.backupDrive}) {
        *text = Writable(*text);
    }
    loaded.selection.selectionFlag = Writable(loaded.selection.selectionFlag);
    return loaded;
}

// The file this target feeds, and how the program writes it back.
const char* TheFile() {
    return TLH_FUZZ_SETTINGS == 0 ? kDefaults : kSelection;
}

void WriteBack() {
    FileErrorFlag = 0;
    if (TLH_FUZZ_SETTINGS == 0) {
        WriteDefaultsFile();
    } else {
        WriteSelectionFile();
    }
    Require(TakePrompts() == 0 && FileErrorFlag == 0, "the settings file is written");
}

}  // namespace

}  // namespace tlh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    TheLists();
    const std::string input(Bytes(data, size));
    // The other settings file as a fresh start leaves it.
    if (TLH_FUZZ_SETTINGS == 0) {
        WriteDataFile(kSelection, kNewSelection);
    } else {
        RemoveDataFile(kDefaults);
    }
    WriteDataFile(TheFile(), input);

    const Loaded first = StartUp(1, "the fuzzed file");
    if (TLH_FUZZ_SETTINGS == 1 && input.size() < 6) {
        Require(ReadDataFile(kSelection) == kNewSelection,
                "a selection file too short for its fields is replaced by a new one");
    } else {
        Require(ReadDataFile(TheFile()) == input, "the start-up leaves the file as it was");
    }

    WriteBack();
    const std::string written = ReadDataFile(TheFile());
    const Loaded second = StartUp(0, "the written file");
    Require(second == AsWritten(first),
            "the written file loads to the same settings: " + Described(AsWritten(first)) +
                " then " + Described(second));
    WriteBack();
    Require(ReadDataFile(TheFile()) == written, "the settings write back to the same bytes");
    return 0;
}
