// default.dft and Select.dft: the program defaults and the selection kept between runs, the
// window-kit settings derived from the defaults, and the selection turned into table slots.
#include <array>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/list_io.h"
#include "data/rules.h"
#include "data/textline.h"
#include "platform/dos.h"
#include "platform/strip.h"
#include "ui/errors.h"
#include "ui/state.h"

namespace tlh {

namespace {

// The fields of default.dft after the six statistic names, in file order.
constexpr std::array<std::string ProgramSettings::*, 9> kDefaultsTail = {
    &ProgramSettings::ninesOrBetter, &ProgramSettings::doubleStatsForNines,
    &ProgramSettings::soundSetting,  &ProgramSettings::explodeSetting,
    &ProgramSettings::snowSetting,   &ProgramSettings::compareTo,
    &ProgramSettings::oldestDate,    &ProgramSettings::newestDate,
    &ProgramSettings::reservedText};

// BASIC's VAL of a setting: the leading whole number, 0 when there is none.
int16_t LeadingNumber(const std::string& text) {
    size_t at = text.find_first_not_of(' ');
    int value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && value < 1000; ++at) {
        value = value * 10 + (text[at] - '0');
    }
    return static_cast<int16_t>(value);
}

// The 15 fields of default.dft in file order.
std::vector<std::string> DefaultsFields(const ProgramSettings& settings) {
    std::vector<std::string> fields(settings.statisticNames.begin() + 1,
                                    settings.statisticNames.end());
    for (std::string ProgramSettings::*value : kDefaultsTail) {
        fields.push_back(settings.*value);
    }
    return fields;
}

}  // namespace

ProgramSettings DefaultProgramSettings() {
    ProgramSettings settings;
    settings.statisticNames = {"",        "Fairways", "Proximity", "Putts",
                               "Trouble", "BadChips", "Penalties"};
    settings.ninesOrBetter = "Y";
    settings.doubleStatsForNines = "Y";
    settings.soundSetting = "0";
    settings.explodeSetting = "Y";
    settings.snowSetting = "Y";
    settings.compareTo = "B";
    settings.oldestDate = kDefaultOldestDate;
    settings.newestDate = kDefaultNewestDate;
    settings.reservedText = "";
    settings.backupDrive = "A";
    return settings;
}

void DeriveWindowSettings() {
    ExplodeWindows = ProgramDefaults.explodeSetting == "Y" ? int16_t{-1} : int16_t{0};
    SnowSuppression = ProgramDefaults.snowSetting == "Y" ? int16_t{-1} : int16_t{0};
    // The window kit knows sounds 0 to 3 only; anything else from a hand-edited file is silence.
    const int16_t sound = LeadingNumber(ProgramDefaults.soundSetting);
    SoundType = sound <= 3 ? sound : int16_t{0};
}

void TakeDefaultsFields(const std::vector<std::string>& fields, ProgramSettings& settings) {
    // The counters' names come first, then the rest in the order of kDefaultsTail.
    constexpr auto kNames = static_cast<size_t>(kCounters);
    for (size_t i = 0; i < kNames && i < fields.size(); ++i) {
        settings.statisticNames[i + 1] = SettingsField(fields[i]);
    }
    for (size_t i = kNames; i < fields.size() && i - kNames < kDefaultsTail.size(); ++i) {
        settings.*kDefaultsTail[i - kNames] = SettingsField(fields[i]);
    }
}

bool TakeDefaultsText(std::string_view text, ProgramSettings& settings) {
    std::vector<std::string> fields;
    if (ReadQuotedFields(text, 15, fields) != 0) {
        return false;
    }
    TakeDefaultsFields(fields, settings);
    return true;
}

void WriteDefaultsFile() {
    FileHandlerScope handler;
    CheckStep(WriteWholeFile(kDefaultsFile, QuotedLine(DefaultsFields(ProgramDefaults))));
}

void WriteSelectionFile() {
    FileHandlerScope handler;
    const SelectionState& selection = CurrentSelection;
    const std::vector<std::string> fields = {selection.golferName,
                                             selection.courseName,
                                             ProgramDefaults.backupDrive,
                                             selection.selectionFlag,
                                             "",
                                             "",
                                             "",
                                             ""};
    CheckStep(WriteWholeFile(kSelectionFile, QuotedLine(fields)));
}

void ResolveSelection() {
    SelectionState& selection = CurrentSelection;
    selection.golferFile = "";
    bool golferFound = false;
    for (size_t slot = 1; slot < GolferTable.size(); ++slot) {
        if (GolferTable[slot].name == selection.golferName) {
            selection.golferFile = GolferTable[slot].fileName;  // the last equal slot wins
            golferFound = true;
        }
    }
    bool courseFound = false;
    for (size_t slot = 1; slot < CourseTable.size() && !courseFound; ++slot) {
        if (CourseTable[slot].name == selection.courseName) {
            selection.courseSlot = static_cast<int16_t>(slot);
            courseFound = true;
        }
    }
    if (!golferFound) {
        selection.golferName = std::string(kNameWidth, ' ');
    }
    if (!courseFound) {
        selection.courseName = std::string(kNameWidth, ' ');
    }
}

void SelectNextCourse() {
    SelectionState& selection = CurrentSelection;
    const auto next = static_cast<size_t>(selection.courseSlot + 1);
    const bool hasNext = selection.courseSlot >= 0 && next < CourseTable.size() &&
                         !CourseTable[next].name.empty() && CourseTable[next].name[0] != ' ';
    selection.courseSlot = hasNext ? static_cast<int16_t>(next) : int16_t{1};
    selection.courseName = CourseTable[static_cast<size_t>(selection.courseSlot)].name;
    FitText(selection.courseName, kNameWidth);
}

}  // namespace tlh
