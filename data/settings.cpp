// default.dft and Select.dft: the program defaults and the selection kept between runs, the
// window-kit settings derived from the defaults, and the selection turned into table slots.
#include <array>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/list_io.h"
#include "data/rules.h"
#include "data/textline.h"
#include "platform/failure.h"
#include "platform/strip.h"
#include "platform/whole_files.h"

namespace tlh {

namespace {

// The fields of default.dft after the six statistic names, in file order.
constexpr std::array<std::string ProgramSettings::*, 9> kDefaultsTail = {
    &ProgramSettings::ninesOrBetter, &ProgramSettings::doubleStatsForNines,
    &ProgramSettings::soundSetting,  &ProgramSettings::explodeSetting,
    &ProgramSettings::snowSetting,   &ProgramSettings::compareTo,
    &ProgramSettings::oldestDate,    &ProgramSettings::newestDate,
    &ProgramSettings::reservedText};

// The 15 fields of default.dft in file order.
std::vector<std::string> DefaultsFields(const ProgramSettings& settings) {
    // Skips element 0, which only makes the names line up with counters 1 to 6. The six names and
    // the nine tail fields make up the 15 that readers ask for.
    std::vector<std::string> fields(settings.statisticNames.begin() + 1,
                                    settings.statisticNames.end());
    for (std::string ProgramSettings::*value : kDefaultsTail) {
        fields.push_back(settings.*value);
    }
    return fields;
}

}  // namespace

// The backup drive is set here too, although it is kept in the selection file and not among the 15
// defaults fields; a caller that resets only those fields has to save and restore it.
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

// Parses into a local list first, so a text that does not yield its fields leaves settings
// untouched.
bool TakeDefaultsText(std::string_view text, ProgramSettings& settings) {
    std::vector<std::string> fields;
    if (ReadQuotedFields(text, 15, fields) != 0) {
        return false;
    }
    TakeDefaultsFields(fields, settings);
    return true;
}

FileFailure WriteDefaultsFile() {
    return ToldStep(WriteWholeFile(kDefaultsFile, QuotedLine(DefaultsFields(ProgramDefaults))));
}

FileFailure WriteSelectionFile() {
    const SelectionState& selection = CurrentSelection;
    const std::vector<std::string> fields = {selection.golferName,
                                             selection.courseName,
                                             ProgramDefaults.backupDrive,
                                             selection.selectionFlag,
                                             "",
                                             "",
                                             "",
                                             ""};
    return ToldStep(WriteWholeFile(kSelectionFile, QuotedLine(fields)));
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
    // The order of the tests matters: the slot and range checks come before the table is indexed,
    // and the empty check before the name's first character is read. A name that is empty or
    // starts with a blank counts as the end of the list.
    const bool hasNext = selection.courseSlot >= 0 && next < CourseTable.size() &&
                         !CourseTable[next].name.empty() && CourseTable[next].name[0] != ' ';
    // Wraps to the first course: from slot 3 with slot 4 blank the result is 1, while from slot 0
    // a filled slot 1 is simply the next.
    selection.courseSlot = hasNext ? static_cast<int16_t>(next) : int16_t{1};
    selection.courseName = CourseTable[static_cast<size_t>(selection.courseSlot)].name;
    FitText(selection.courseName, kNameWidth);
}

}  // namespace tlh
