// Reading the data directory whole, between changes of several files.
#include "data/golfdata.h"

#include <algorithm>
#include <map>

#include "data/checks.h"
#include "data/dates.h"
#include "data/history.h"
#include "data/textline.h"
#include "platform/change.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/error_codes.h"
#include "platform/whole_files.h"

namespace tlh {

namespace {

template <typename Table, typename Records>
void FillTable(Table& table, const Records& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        table[i + 1] = records[i];
    }
}

// Reads one fixed-record file into `out`, leaving out free records (a blank name). A missing
// file is an empty list.
template <typename Record>
bool ReadRecords(const std::string& file, const std::string& shown, size_t recordSize,
                 int16_t limit, std::vector<Record> (*decode)(std::string_view, size_t),
                 bool (*isFree)(const Record&), std::vector<Record>& out, std::string& error) {
    // One record past the limit is enough to tell that a file is too long.
    const size_t most = static_cast<size_t>(limit) + 1;
    std::string bytes;
    const int16_t code = ReadWholeFile(file, bytes, most * recordSize);
    if (code == ErrorCode::FileNotFound) {
        return true;
    }
    if (code != 0) {
        error = shown + ": " + FailureCause(code);
        return false;
    }
    if (EndsInPartOfRecord(bytes, recordSize)) {
        error = shown + ": the file ends in part of a record";
        return false;
    }
    const size_t count = bytes.size() / recordSize;
    if (count > static_cast<size_t>(limit)) {
        error = shown + ": " + std::to_string(count) + " records, more than the " +
                std::to_string(limit) + " the program keeps";
        return false;
    }
    // An empty record in the middle is closed up, as the screens' loaders do.
    for (Record& record : decode(bytes, count)) {
        if (!isFree(record)) {
            out.push_back(std::move(record));
        }
    }
    return true;
}

bool ReadRounds(GolfData& data, std::string_view onlyGolfer, std::string& error) {
    std::map<std::string, size_t> reader;  // a file on disk -> the golfer who read it first
    for (size_t g = 0; g < data.golfers.size(); ++g) {
        const GolferRecord& golfer = data.golfers[g];
        std::vector<RoundRecord>& rounds = data.rounds.emplace_back();
        const std::string shown = RoundFileText(golfer.fileName);
        if (!IsRoundFileName(golfer.fileName)) {
            error = std::string(kGolferListFile) + ": golfer " + NameText(golfer.name) +
                    " has the round file \"" + shown + "\", which is no round-file name";
            return false;
        }
        std::vector<RoundRecord>& history = data.history.emplace_back();
        if (!onlyGolfer.empty() && NameText(golfer.name) != onlyGolfer) {
            continue;
        }
        if (const auto [it, first] = reader.emplace(shown, g); !first) {
            rounds = data.rounds[it->second];
            history = data.history[it->second];
            continue;
        }
        if (!ReadRecords(golfer.fileName, shown, kRoundRecordSize, kMaxRounds, DecodeRoundRecords,
                         RoundFree, rounds, error)) {
            return false;
        }
        // In the calendar order, as the screens' loader puts them.
        std::stable_sort(rounds.begin(), rounds.end(), PlayedBefore);
        if (const int16_t code = ReadHistory(golfer.fileName, history); code != 0) {
            error = FailureLine(code);
            return false;
        }
    }
    return true;
}

// Course.hcp is optional to every command: one that cannot be read is told of and left out.
void ReadStrokeIndexes(GolfData& data) {
    const int16_t code =
        ReadWholeFile(kStrokeIndexFile, data.strokeIndexBytes, kStrokeIndexFileBytes + 1);
    if (code != 0 && code != ErrorCode::FileNotFound) {
        data.strokeIndexTrouble = std::string(kStrokeIndexFile) + ": " + FailureCause(code);
    } else if (data.strokeIndexBytes.size() > kStrokeIndexFileBytes) {
        data.strokeIndexTrouble = std::string(kStrokeIndexFile) + ": longer than the " +
                                  std::to_string(kStrokeIndexFileBytes / 1024) +
                                  " KiB the program reads";
    }
    if (code != 0 || !data.strokeIndexTrouble.empty()) {
        data.strokeIndexBytes.clear();
        return;
    }
    data.strokeIndexes = ParseStrokeIndexFile(data.strokeIndexBytes);
}

void ReadDefaults(GolfData& data) {
    std::string bytes;
    if (ReadWholeFile(kDefaultsFile, bytes, kSettingsFileBytes) == 0) {
        TakeDefaultsText(bytes, data.defaults);
    }
}

void ReadSelection(GolfData& data) {
    data.selectedGolfer = std::string(kNameWidth, ' ');
    data.selectedCourse = std::string(kNameWidth, ' ');
    std::string bytes;
    std::vector<std::string> fields;
    if (ReadWholeFile(kSelectionFile, bytes, kSettingsFileBytes) != 0) {
        return;
    }
    ReadQuotedFields(bytes, 2, fields);
    if (fields.size() == 2) {
        data.selectedGolfer = fields[0];
        data.selectedCourse = fields[1];
    }
}

bool ReadGolfDataOnce(GolfData& data, std::string_view onlyGolfer, std::string& error) {
    data = GolfData{};
    if (!ReadRecords(kCourseListFile, kCourseListFile, kCourseRecordSize, kMaxCourses,
                     DecodeCourseRecords, CourseFree, data.courses, error) ||
        !ReadRecords(kGolferListFile, kGolferListFile, kGolferRecordSize, kMaxGolfers,
                     DecodeGolferRecords, GolferFree, data.golfers, error) ||
        !ReadRounds(data, onlyGolfer, error)) {
        return false;
    }
    ReadStrokeIndexes(data);
    ReadDefaults(data);
    ReadSelection(data);
    return true;
}

}  // namespace

// The files are read at a moment when no change of several of them is half made: a change in
// progress is waited for, and one begun while they were read has them read again.
bool ReadGolfData(GolfData& data, std::string& error, std::string_view onlyGolfer) {
    bool read = false;
    const std::string between = ReadBetweenChanges([&] {
        error.clear();
        read = ReadGolfDataOnce(data, onlyGolfer, error);
    });
    if (!between.empty()) {
        error = between;
        return false;
    }
    return read;
}

std::vector<RoundRecord> WholeRecord(const GolfData& data, size_t golfer) {
    return WholeRecordOf(data.history[golfer], data.rounds[golfer]);
}

std::string NameText(std::string_view cp437) {
    while (!cp437.empty() && cp437.back() == ' ') {
        cp437.remove_suffix(1);
    }
    return Cp437ToUtf8(cp437);
}

std::string RoundFileText(std::string_view field) {
    return Cp437ToUtf8(DiskFileName(field));
}

bool SharesRoundFile(const GolfData& data, size_t golfer) {
    const std::string file = RoundFileText(data.golfers[golfer].fileName);
    for (size_t g = 0; g < golfer; ++g) {
        if (RoundFileText(data.golfers[g].fileName) == file) {
            return true;
        }
    }
    return false;
}

void LoadGolfTables(const GolfData& data, int golfer, int course) {
    ResetDataStore();
    FillTable(CourseTable, data.courses);
    FillTable(GolferTable, data.golfers);
    ProgramDefaults = data.defaults;
    CurrentSelection.golferName =
        golfer >= 0 ? data.golfers[static_cast<size_t>(golfer)].name : data.selectedGolfer;
    CurrentSelection.courseName =
        course >= 0 ? data.courses[static_cast<size_t>(course)].name : data.selectedCourse;
    CurrentSelection.selectionFlag = "Y";
    ResolveSelection();
    // The round table holds the selected golfer's round file, whatever course is selected.
    for (size_t g = 0; g < data.golfers.size(); ++g) {
        if (data.golfers[g].fileName == CurrentSelection.golferFile &&
            !IsBlankText(CurrentSelection.golferName)) {
            FillTable(RoundTable, data.rounds[g]);
            break;
        }
    }
}

std::vector<RoundRecord> SelectedWholeRecord(const GolfData& data) {
    if (IsBlankText(CurrentSelection.golferName)) {
        return {};
    }
    for (size_t g = 0; g < data.golfers.size(); ++g) {
        if (data.golfers[g].fileName == CurrentSelection.golferFile) {
            return WholeRecord(data, g);
        }
    }
    return {};
}

}  // namespace tlh
