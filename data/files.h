// The data store: owns the course, golfer and round tables, the defaults and the selection, and
// keeps them in step with Course.lst, Golfer.lst, the round files, default.dft and Select.dft.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "data/rules.h"
#include "platform/change.h"
#include "platform/failure.h"

namespace tlh {

// ---- Tables ---------------------------------------------------------------------------------
// Slot 0 stages an entry being added; used entries fill slots 1 to n in key order (course
// name, golfer name, round date in the calendar order of data/dates.h) and a blank name (for
// rounds, a blank golfer) marks the first free slot. The last slot always stays free, hence
// the limits of data/rules.h.

inline constexpr const char* kCourseListFile = "Course.lst";
inline constexpr const char* kGolferListFile = "Golfer.lst";

using CourseTableType = std::array<CourseRecord, kLastCourseSlot + 1>;
using GolferTableType = std::array<GolferRecord, kLastGolferSlot + 1>;
using RoundTableType = std::array<RoundRecord, kLastRoundSlot + 1>;

inline CourseTableType CourseTable;
inline GolferTableType GolferTable;
inline RoundTableType RoundTable;  // the rounds of the selected golfer only

// Used entries: the slots before the first free one.
int16_t CourseCount();
int16_t GolferCount();
int16_t RoundCount();

// ---- Settings and selection ----------------------------------------------------------------

// The defaults as default.dft holds them: every value is text, used as read.
struct ProgramSettings {
    std::array<std::string, kCounters + 1> statisticNames;  // counters 1 to kCounters
    std::string ninesOrBetter;
    std::string doubleStatsForNines;
    std::string soundSetting;
    std::string explodeSetting;
    std::string snowSetting;
    std::string compareTo;
    std::string oldestDate;
    std::string newestDate;
    std::string reservedText;
    std::string backupDrive;  // kept in Select.dft, not in default.dft
};

// The date window used while default.dft is absent: both ends open (see data/dates.h), so
// every round of the calendar is admitted. A saved default.dft keeps whatever window it holds;
// the DOS program's "80-01-01" to "99-12-31" admits every round too.
inline constexpr const char* kDefaultOldestDate = "00-01-01";
inline constexpr const char* kDefaultNewestDate = "99-12-31";

// The values in force without a default.dft.
ProgramSettings DefaultProgramSettings();

// Whether the counters of a nine are stored doubled (Defaults, Other: "Y" or "y"), on every
// front end that enters a round.
inline bool DoublesNineCounters(const ProgramSettings& settings) {
    return settings.doubleStatsForNines == "Y" || settings.doubleStatsForNines == "y";
}

struct SelectionState {
    std::string golferName = std::string(kNameWidth, ' ');  // blanks: no golfer selected
    std::string golferFile;                                 // the golfer's round-file field
    std::string courseName = std::string(kNameWidth, ' ');  // blanks: no course selected
    int16_t courseSlot = 0;
    std::string selectionFlag;   // carried through Select.dft unchanged
    bool golferChanged = false;  // either flag makes ReloadRounds refill the round table
    bool courseChanged = false;
};

inline ProgramSettings ProgramDefaults = DefaultProgramSettings();
inline SelectionState CurrentSelection;

// Puts the tables (as after loading empty files), the defaults, the selection and the title
// hook back to their start values.
void ResetDataStore();

// ---- List and round files ------------------------------------------------------------------
// Each reader and writer returns what failed (the first failure, or nothing), having told it
// to the handler in force (platform/failure.h): the screens' asks " - Return to DOS? (Yes/no)",
// and when the user stays, FileErrorFlag is left set for the caller to test and clear.

// Each reads its whole file into slots 1, 2, ... and normalises the name columns of every
// slot. An absent list (or round file) is created empty. A record whose key is blank (an
// empty record in the middle of a damaged file) is passed over, so that the used records
// after it keep their place in the list, and the user is told once which file held such
// records; the file stays as it is until its next write. A file that ends in part of a
// record, or holds more records than the table may, is told as a failure and loads the whole
// records that fit; no more than one record past those is read. A file that is no regular
// file (a FIFO, a device, a directory) is told as a failure and loads nothing.
FileFailure LoadCourseList();
FileFailure LoadGolferList();
// An unusable round-file field (see IsRoundFileName) is taken as a missing file that is never
// created: nothing is loaded. The rounds are put into the calendar order, rounds of one date
// in the order of the file; the file keeps its bytes until the table is next written.
FileFailure LoadRoundFile(const std::string& fileName);
// The same file read into a table of the caller's, for a report on a golfer who need not be
// the selected one: RoundTable and the selection stay as they are. The table is cleared first;
// an unusable field leaves it empty.
FileFailure ReadRoundFile(const std::string& fileName, RoundTableType& table);

// Each replaces its file by the used entries of the table, at most kMaxCourses, kMaxGolfers and
// kMaxRounds records. The file is replaced whole or not at all: after a failure it holds what it
// held before.
FileFailure WriteCourseList();
FileFailure WriteGolferList();
// Golfer.lst written as WriteGolferList writes it and, in the same change, a deleted golfer's
// round file deleted and then the history file beside it: all or none, even across a kill. An
// empty name deletes nothing.
FileFailure WriteGolferListRemoving(const std::string& roundFile);
// What WriteCourseList writes, for a change of several files.
std::string CourseListBytes();
// Why WriteRoundFile may not write the table, told as it would tell it (see WriteRoundFile);
// nothing when it may.
FileFailure RoundTableUnchangeable();
// The selected golfer's round file written from RoundTable and his history file replaced by
// the bytes (none: the history stays), with the other files `alongside`, as one change: all
// new, or (after a failure or a kill) all old. The failure told, or nothing. Its one caller is
// data/rounds.h, which keeps the two in one calendar order.
FileFailure WriteRoundFileAndHistory(const std::optional<std::string>& historyBytes,
                                     const std::vector<FileChange>& alongside = {});
// The selected golfer's file (CurrentSelection.golferFile). An unusable field is told as a bad
// file name and writes nothing; so does a round table whose file could not be
// read by the last LoadRoundFile (the table lacks the rounds the file holds).
FileFailure WriteRoundFile();

// ---- Settings and selection files ------------------------------------------------------------

// Turns the names of CurrentSelection into table positions; a name no longer listed is
// dropped (20 blanks) without a message.
void ResolveSelection();

// Steps the selected course to the next listed one, after the last back to course 1.
void SelectNextCourse();

inline constexpr const char* kDefaultsFile = "default.dft";
inline constexpr const char* kSelectionFile = "Select.dft";
// The most of default.dft or Select.dft that is read: their one line of quoted fields is a few
// hundred bytes, so a file of any size is never taken in whole.
inline constexpr size_t kSettingsFileBytes = 4096;
// The longest field of either file that is kept; a longer one, which only a damaged or
// hand-made file holds, is cut to it. Written back with its quotes and commas, every field at
// its longest still fits in what is read, so the program never writes a settings file that
// its next start would find too long.
inline constexpr size_t kSettingsFieldBytes = 255;
static_assert(15 * (kSettingsFieldBytes + 3) + 2 <= kSettingsFileBytes);

inline std::string SettingsField(const std::string& field) {
    return field.substr(0, kSettingsFieldBytes);
}

FileFailure WriteSelectionFile();
FileFailure WriteDefaultsFile();

// Takes the 15 fields of a default.dft text into the settings, as the start-up load does.
// False, leaving the settings as they were, when the text does not hold all 15.
bool TakeDefaultsText(std::string_view text, ProgramSettings& settings);

// ---- Maintenance ------------------------------------------------------------------------------

// Each inserts the entry of staging slot 0 at its sorted place (after any entry of an equal
// key), rewrites the file and returns the slot where the entry now stands. The caller has
// checked the limit; with the table already full nothing is stored and 0 comes back.
int16_t StoreNewCourse();
int16_t StoreNewGolfer();
int16_t StoreNewRound();

// Each closes the gap at the slot; the caller rewrites the file.
void RemoveCourse(int16_t slot);
void RemoveGolfer(int16_t slot);
void RemoveRound(int16_t slot);

// The undo of an addition whose rewrite failed (FileErrorFlag set after StoreNew...): clears
// the flag and takes the entry at the returned slot out again, so the table holds what the
// file still holds.
void UndoNewCourse(int16_t slot);
void UndoNewGolfer(int16_t slot);

// Refills the round table from the selected golfer's file when a selection flag is set; the
// rounds are loaded only while both a golfer and a course are selected.
void ReloadRounds();

}  // namespace tlh
