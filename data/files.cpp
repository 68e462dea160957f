// The list and round files read into their tables and written back from them, and the
// program-wide tables themselves (declared in data/files.h).
#include "data/files.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "data/dates.h"
#include "data/history.h"
#include "data/list_io.h"
#include "data/rules.h"
#include "platform/change.h"
#include "platform/dos.h"
#include "platform/error_codes.h"
#include "platform/failure.h"
#include "platform/strip.h"
#include "platform/whole_files.h"

namespace tlh {

namespace {

constexpr const char* kCourseList = kCourseListFile;
constexpr const char* kGolferList = kGolferListFile;

// Set while the round table could not be read from its file: the table then lacks the rounds
// the file holds, and writing it would replace them. The next load that reads clears it.
bool roundTableUnread = false;

template <typename Table, typename IsFree>
int16_t CountUsed(const Table& table, IsFree isFree) {
    int16_t count = 0;
    for (size_t slot = 1; slot < table.size() && !isFree(table[slot]); ++slot) {
        ++count;
    }
    return count;
}

// The file's name as it stands on disk ("ANN.GLF" for the field "ANN     .GLF").
std::string NameOnDisk(std::string_view name) {
    const std::string path = DiskPath(name);
    return path.substr(path.rfind('/') + 1);
}

// A record whose key is blank is a free slot in the middle of the file, left by a hand edit or
// a damaged disk. Were it kept, it would end the list there and the next write would drop
// every record after it; the user is told which file held such records.
void ShowEmptyRecordsNotice(std::string_view name) {
    TellDataNotice("Empty Records Skipped In " + NameOnDisk(name) + " - Press Any Key: ");
}

// Moves the used entries of slots 1 to `records` up over the free ones, in their order, and
// frees the slots they leave; answers how many free ones there were.
template <typename Table, typename IsFree>
size_t CloseFreeSlots(Table& table, size_t records, IsFree isFree,
                      const typename Table::value_type& blank) {
    size_t used = 0;
    for (size_t slot = 1; slot <= records; ++slot) {
        if (!isFree(table[slot])) {
            ++used;
            if (used != slot) {
                table[used] = table[slot];
            }
        }
    }
    std::fill(table.begin() + static_cast<std::ptrdiff_t>(used) + 1,
              table.begin() + static_cast<std::ptrdiff_t>(records) + 1, blank);
    return records - used;
}

// How a list or round file is read into its table.
template <typename Record>
struct TableFile {
    std::string_view name;
    size_t recordSize;
    int16_t limit;  // the entries the table may hold
    std::vector<Record> (*decode)(std::string_view bytes, size_t most);
    bool (*isFree)(const Record& record);
};

// Every slot but the staging one in the form the tables hold, as a load leaves them, also when
// the file could not be read.
template <typename Table>
void NormaliseTable(Table& table) {
    std::for_each(table.begin() + 1, table.end(),
                  [](typename Table::value_type& record) { NormaliseRecord(record); });
}

// Reads the file and puts its used records into slots 1, 2, ... (at most `limit`), normalised,
// the slots after them cleared to `blank`. A file that cannot be read leaves the table as it
// was, normalised. The tail of a damaged file is never taken as
// data: the whole records that fit are kept. No more than one record past what the table may
// hold is read, which is enough to tell that a file is too long.
template <typename Table>
LoadOutcome LoadTable(const TableFile<typename Table::value_type>& file, Table& table,
                      const typename Table::value_type& blank, FileFailure& failure) {
    const auto most = static_cast<size_t>(file.limit) + 1;
    std::string bytes;
    const int16_t code = ReadWholeFile(file.name, bytes, most * file.recordSize);
    failure = ToldStep(code == ErrorCode::FileNotFound ? WriteWholeFile(file.name, "") : code);
    if (failure.code != 0) {
        NormaliseTable(table);
        return LoadOutcome::Failed;
    }
    std::fill(table.begin() + 1, table.end(), blank);
    // At most limit + 1 records: the table has a slot for each, the last one freed below.
    const std::vector<typename Table::value_type> decoded = file.decode(bytes, most);
    std::copy(decoded.begin(), decoded.end(), table.begin() + 1);
    const size_t records = decoded.size();
    const size_t empty = CloseFreeSlots(table, records, file.isFree, blank);
    table[most] = blank;  // the last slot always stays free
    if (empty > 0) {
        ShowEmptyRecordsNotice(file.name);
    }
    if (EndsInPartOfRecord(bytes, file.recordSize)) {
        failure = ToldStep(ErrorCode::InputPastEnd);
        return LoadOutcome::Damaged;
    }
    if (records == most) {
        failure = ToldStep(ErrorCode::BadRecordNumber);
        return LoadOutcome::Damaged;
    }
    return LoadOutcome::Loaded;
}

// The file's bytes: the used entries of slots 1.. (at most `limit`).
template <typename Table, typename IsFree, typename Encode>
std::string TableBytes(const Table& table, int16_t limit, IsFree isFree, Encode encode) {
    std::string bytes;
    for (size_t slot = 1; slot <= static_cast<size_t>(limit) && !isFree(table[slot]); ++slot) {
        bytes += encode(table[slot]);
    }
    return bytes;
}

// Replaces the file by the used entries of slots 1.. (at most `limit`), in one step.
template <typename Table, typename IsFree, typename Encode>
FileFailure WriteTable(std::string_view name, const Table& table, int16_t limit, IsFree isFree,
                       Encode encode) {
    return ToldStep(WriteWholeFile(name, TableBytes(table, limit, isFree, encode)));
}

CourseRecord BlankCourse() {
    CourseRecord course;
    course.name = std::string(kNameWidth, ' ');
    return course;
}

GolferRecord BlankGolfer() {
    return GolferRecord{std::string(kNameWidth, ' '), std::string(kFileNameWidth, ' ')};
}

RoundRecord BlankRound() {
    RoundRecord round;
    round.course = std::string(kNameWidth, ' ');
    round.date = std::string(kDateWidth, ' ');
    round.golfer = std::string(kNameWidth, ' ');
    round.nine = " ";
    return round;
}

// A round file written by the DOS program holds its rounds in the text order of their dates,
// so one with rounds from both sides of 2000 has the 2000s first. The table takes them in the
// calendar order, rounds of one date in the order of the file; the file itself keeps its bytes
// until the table is next written.
void OrderRounds(RoundTableType& table) {
    const auto first = table.begin() + 1;
    const auto end = std::find_if(first, table.end(), RoundFree);
    std::stable_sort(first, end, PlayedBefore);
}

TableFile<RoundRecord> RoundFileOf(const std::string& fileName) {
    return TableFile<RoundRecord>{fileName, kRoundRecordSize, kMaxRounds, DecodeRoundRecords,
                                  RoundFree};
}

}  // namespace

int16_t CourseCount() {
    return CountUsed(CourseTable, CourseFree);
}

int16_t GolferCount() {
    return CountUsed(GolferTable, GolferFree);
}

int16_t RoundCount() {
    return CountUsed(RoundTable, RoundFree);
}

void ResetDataStore() {
    CourseTable.fill(BlankCourse());
    GolferTable.fill(BlankGolfer());
    RoundTable.fill(BlankRound());
    ProgramDefaults = DefaultProgramSettings();
    CurrentSelection = SelectionState{};
    roundTableUnread = false;
}

bool FileThere(const std::string& name) {
    std::string bytes;
    return FileExists(name) != 0 || ReadWholeFile(name, bytes, 0) != ErrorCode::FileNotFound;
}

void ClearRoundTable() {
    RoundTable.fill(RoundRecord{});
    for (size_t slot = 1; slot < RoundTable.size(); ++slot) {
        RoundTable[slot].golfer = std::string(kNameWidth, ' ');
        RoundTable[slot].course = std::string(kNameWidth, ' ');
    }
}

LoadOutcome LoadCourseListChecked(FileFailure& failure) {
    const TableFile<CourseRecord> file{kCourseList, kCourseRecordSize, kMaxCourses,
                                       DecodeCourseRecords, CourseFree};
    return LoadTable(file, CourseTable, BlankCourse(), failure);
}

LoadOutcome LoadGolferListChecked(FileFailure& failure) {
    const TableFile<GolferRecord> file{kGolferList, kGolferRecordSize, kMaxGolfers,
                                       DecodeGolferRecords, GolferFree};
    return LoadTable(file, GolferTable, BlankGolfer(), failure);
}

FileFailure LoadCourseList() {
    FileFailure failure;
    LoadCourseListChecked(failure);
    return failure;
}

FileFailure LoadGolferList() {
    FileFailure failure;
    LoadGolferListChecked(failure);
    return failure;
}

FileFailure LoadRoundFile(const std::string& fileName) {
    FileFailure failure;
    if (!IsRoundFileName(fileName)) {
        NormaliseTable(RoundTable);
        return failure;
    }
    const LoadOutcome outcome = LoadTable(RoundFileOf(fileName), RoundTable, BlankRound(), failure);
    OrderRounds(RoundTable);
    roundTableUnread = outcome == LoadOutcome::Failed && FileThere(fileName);
    return failure;
}

FileFailure ReadRoundFile(const std::string& fileName, RoundTableType& table) {
    FileFailure failure;
    table.fill(BlankRound());
    if (IsRoundFileName(fileName)) {
        LoadTable(RoundFileOf(fileName), table, BlankRound(), failure);
        OrderRounds(table);
    }
    return failure;
}

FileFailure WriteCourseList() {
    return WriteTable(kCourseList, CourseTable, kMaxCourses, CourseFree, EncodeCourseRecord);
}

FileFailure WriteGolferList() {
    return WriteTable(kGolferList, GolferTable, kMaxGolfers, GolferFree, EncodeGolferRecord);
}

std::string CourseListBytes() {
    return TableBytes(CourseTable, kMaxCourses, CourseFree, EncodeCourseRecord);
}

FileFailure WriteGolferListRemoving(const std::string& roundFile) {
    std::vector<FileChange> change = {
        {kGolferList, TableBytes(GolferTable, kMaxGolfers, GolferFree, EncodeGolferRecord)}};
    if (!roundFile.empty()) {
        change.push_back({roundFile, std::nullopt});
        change.push_back({HistoryFileOf(roundFile), std::nullopt});
    }
    return ToldStep(ChangeFiles(change));
}

namespace {

// Why the selected golfer's round file may not be written from the table (nothing when it may):
// a field that names no round file is told as a bad file name, and a table whose file could not
// be read by the last load (it lacks the rounds the file holds) as permission denied.
FileFailure RoundTableUnwritable(const std::string& fileName) {
    if (!IsRoundFileName(fileName)) {
        NoteFileFailure(fileName, "not the name of a round file");
        return ToldStep(ErrorCode::BadFileName);
    }
    if (roundTableUnread) {
        NoteFileFailure(fileName, "not rewritten, as it could not be read when it was loaded");
        return ToldStep(ErrorCode::PermissionDenied);
    }
    return {};
}

}  // namespace

FileFailure RoundTableUnchangeable() {
    return RoundTableUnwritable(CurrentSelection.golferFile);
}

FileFailure WriteRoundFileAndHistory(const std::optional<std::string>& historyBytes,
                                     const std::vector<FileChange>& alongside) {
    const std::string& fileName = CurrentSelection.golferFile;
    if (FileFailure failure = RoundTableUnwritable(fileName); failure.code != 0) {
        return failure;
    }
    std::vector<FileChange> change;
    if (historyBytes) {
        change.push_back({HistoryFileOf(fileName), *historyBytes});
    }
    change.push_back({fileName, TableBytes(RoundTable, kMaxRounds, RoundFree, EncodeRoundRecord)});
    change.insert(change.end(), alongside.begin(), alongside.end());
    return ToldStep(ChangeFiles(change));
}

FileFailure WriteRoundFile() {
    const std::string& fileName = CurrentSelection.golferFile;
    if (FileFailure failure = RoundTableUnwritable(fileName); failure.code != 0) {
        return failure;
    }
    return WriteTable(fileName, RoundTable, kMaxRounds, RoundFree, EncodeRoundRecord);
}

}  // namespace tlh
