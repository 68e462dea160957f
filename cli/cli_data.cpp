// Reading the data directory for the command-line commands, and the names they match and show.
#include "cli/cli_data.h"

#include <algorithm>
#include <map>

#include "cli/cli_formats.h"
#include "data/checks.h"
#include "data/dates.h"
#include "data/history.h"
#include "data/textline.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/strip.h"

namespace tlh {

namespace {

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

bool ReadRounds(GolfData& data, std::string& error) {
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

// The letters to insert, delete or change to make one text the other.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

template <typename Records>
std::string Choices(const Records& records, const std::string& kind, std::string_view typed) {
    constexpr size_t kShown = 5;
    std::vector<std::string> names;
    for (const auto& record : records) {
        names.push_back(NameText(record.name));
    }
    if (names.empty()) {
        return kind + "s: none";
    }
    if (names.size() <= kShown) {
        std::string text;
        for (const std::string& name : names) {
            text += (text.empty() ? "" : ", ") + name;
        }
        return kind + "s: " + text;
    }
    // The names nearest the typed one: those that hold it first, then by how many letters
    // must change, in list order among equals.
    const std::string wanted = Lower(Trimmed(typed));
    std::vector<std::pair<std::pair<bool, size_t>, size_t>> order;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string name = Lower(names[i]);
        order.push_back({{name.find(wanted) == std::string::npos || wanted.empty(),
                          wanted.empty() ? 0 : EditDistance(wanted, name)},
                         i});
    }
    std::stable_sort(order.begin(), order.end());
    std::string text;
    for (size_t i = 0; i < kShown; ++i) {
        text += (text.empty() ? "" : ", ") + names[order[i].second];
    }
    return (wanted.empty() ? kind + "s: " : "the closest: ") + text + "; tallyholm list " + kind +
           "s lists all " + std::to_string(names.size());
}

// A name given whole is that name, though longer ones begin with it (ANN LEE, not ANN LEEDS);
// else a beginning is enough when one name alone begins with it.
template <typename Records>
NameFound Find(const Records& records, std::string_view typed) {
    NameFound found;
    std::string name;
    if (!NormaliseName(typed, name)) {
        return found;
    }
    const std::string beginning = name.substr(0, name.find_last_not_of(' ') + 1);
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].name == name) {
            found.place = static_cast<int>(i);
            found.begun.clear();
            return found;
        }
        if (records[i].name.starts_with(beginning)) {
            found.begun.push_back(i);
        }
    }
    if (found.begun.size() == 1) {
        found.place = static_cast<int>(found.begun.front());
        found.begun.clear();
    }
    return found;
}

template <typename Records>
std::string Unfound(const Records& records, const std::string& kind, std::string_view typed,
                    const NameFound& found) {
    if (found.begun.empty()) {
        return "no " + kind + " \"" + std::string(typed) + "\" is listed (" +
               Choices(records, kind, typed) + ")";
    }
    std::string names;
    for (size_t i = 0; i < found.begun.size(); ++i) {
        const char* between = i == 0 ? "" : (i + 1 == found.begun.size() ? " or " : ", ");
        names += between + NameText(records[found.begun[i]].name);
    }
    return kind + " \"" + std::string(typed) + "\" could be " + names + ": give more of the name";
}

}  // namespace

namespace {

bool ReadGolfDataOnce(GolfData& data, std::string& error) {
    data = GolfData{};
    if (!ReadRecords(kCourseListFile, kCourseListFile, kCourseRecordSize, kMaxCourses,
                     DecodeCourseRecords, CourseFree, data.courses, error) ||
        !ReadRecords(kGolferListFile, kGolferListFile, kGolferRecordSize, kMaxGolfers,
                     DecodeGolferRecords, GolferFree, data.golfers, error) ||
        !ReadRounds(data, error)) {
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
bool ReadGolfData(GolfData& data, std::string& error) {
    bool read = false;
    const std::string between = ReadBetweenChanges([&] {
        error.clear();
        read = ReadGolfDataOnce(data, error);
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

bool NormaliseName(std::string_view utf8, std::string& name) {
    if (!NameTrouble(utf8).empty()) {
        return false;
    }
    name = Utf8ToCp437(utf8);
    FitText(name, kNameWidth);
    return true;
}

// A character code page 437 lacks becomes a 0, which no stored name may hold.
std::string NameTrouble(std::string_view utf8) {
    return StorableNameTrouble(Utf8ToCp437(utf8, '\0'));
}

NameFound FindCourse(const GolfData& data, std::string_view typed) {
    return Find(data.courses, typed);
}

NameFound FindGolfer(const GolfData& data, std::string_view typed) {
    return Find(data.golfers, typed);
}

std::string CourseUnfound(const GolfData& data, std::string_view typed, const NameFound& found) {
    return Unfound(data.courses, "course", typed, found);
}

std::string GolferUnfound(const GolfData& data, std::string_view typed, const NameFound& found) {
    return Unfound(data.golfers, "golfer", typed, found);
}

std::string CourseChoices(const GolfData& data, std::string_view typed) {
    return Choices(data.courses, "course", typed);
}

std::string GolferChoices(const GolfData& data, std::string_view typed) {
    return Choices(data.golfers, "golfer", typed);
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

bool DataFileThere(const std::string& name) {
    std::string bytes;
    return ReadWholeFile(name, bytes, 0) != ErrorCode::FileNotFound;
}

}  // namespace tlh
