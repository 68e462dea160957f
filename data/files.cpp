// The list and round files read into their tables and written back from them, and the
// program-wide tables themselves (declared in data/files.h).
#include "data/files.h"

#include <algorithm>
#include <string_view>

#include "data/list_io.h"
#include "platform/dos.h"
#include "ui/errors.h"
#include "ui/strip.h"

namespace tlh {

namespace {

constexpr const char* kCourseList = "Course.lst";
constexpr const char* kGolferList = "Golfer.lst";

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

// Reads the whole file and puts its records into slots 1, 2, ... (at most `limit`), the slots
// after them cleared to `blank`. A file that cannot be read leaves the table as it was. The
// tail of a damaged file is never taken as data: the whole records that fit are kept.
template <typename Table, typename Decode>
LoadOutcome LoadTable(std::string_view name, size_t recordSize, int16_t limit, Table& table,
                      const typename Table::value_type& blank, Decode decode) {
    std::string bytes;
    const int16_t code = ReadWholeFile(name, bytes);
    if (code == ErrorCode::FileNotFound) {
        if (!CheckStep(WriteWholeFile(name, ""))) {
            return LoadOutcome::Failed;
        }
    } else if (!CheckStep(code)) {
        return LoadOutcome::Failed;
    }
    std::fill(table.begin() + 1, table.end(), blank);
    const size_t whole = bytes.size() / recordSize;
    const size_t fits = std::min(whole, static_cast<size_t>(limit));
    for (size_t record = 0; record < fits; ++record) {
        table[record + 1] = decode(std::string_view(bytes).substr(record * recordSize));
    }
    if (bytes.size() % recordSize != 0) {
        RaiseError(ErrorCode::InputPastEnd);
        return LoadOutcome::Damaged;
    }
    if (whole > fits) {
        RaiseError(ErrorCode::BadRecordNumber);
        return LoadOutcome::Damaged;
    }
    return LoadOutcome::Loaded;
}

// Replaces the file by the used entries of slots 1.. (at most `limit`), in one step.
template <typename Table, typename IsFree, typename Encode>
void WriteTable(std::string_view name, const Table& table, int16_t limit, IsFree isFree,
                Encode encode) {
    std::string bytes;
    for (size_t slot = 1; slot <= static_cast<size_t>(limit) && !isFree(table[slot]); ++slot) {
        bytes += encode(table[slot]);
    }
    CheckStep(WriteWholeFile(name, bytes));
}

CourseRecord BlankCourse() {
    CourseRecord course;
    course.name = std::string(20, ' ');
    return course;
}

GolferRecord BlankGolfer() {
    return GolferRecord{std::string(20, ' '), std::string(12, ' ')};
}

RoundRecord BlankRound() {
    RoundRecord round;
    round.course = std::string(20, ' ');
    round.date = std::string(8, ' ');
    round.golfer = std::string(20, ' ');
    round.nine = " ";
    return round;
}

void NormaliseCourses() {
    for (size_t slot = 1; slot < CourseTable.size(); ++slot) {
        FitText(CourseTable[slot].name, kNameWidth);
    }
}

void NormaliseGolfers() {
    for (size_t slot = 1; slot < GolferTable.size(); ++slot) {
        FitText(GolferTable[slot].name, kNameWidth);
        FitText(GolferTable[slot].fileName, kFileNameWidth);
    }
}

void NormaliseRounds() {
    for (size_t slot = 1; slot < RoundTable.size(); ++slot) {
        RoundRecord& round = RoundTable[slot];
        FitText(round.golfer, kNameWidth);
        FitText(round.course, kNameWidth);
        FitText(round.date, kDateWidth);
        FitText(round.nine, 1);
    }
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
    TitleScreenHook = nullptr;
    roundTableUnread = false;
}

bool FileThere(const std::string& name) {
    std::string bytes;
    return FileExists(name) != 0 || ReadWholeFile(name, bytes) != ErrorCode::FileNotFound;
}

void ClearRoundTable() {
    RoundTable.fill(RoundRecord{});
    for (size_t slot = 1; slot < RoundTable.size(); ++slot) {
        RoundTable[slot].golfer = std::string(20, ' ');
        RoundTable[slot].course = std::string(20, ' ');
    }
}

LoadOutcome LoadCourseListChecked() {
    FileHandlerScope handler;
    const LoadOutcome outcome = LoadTable(kCourseList, kCourseRecordSize, kMaxCourses, CourseTable,
                                          BlankCourse(), DecodeCourseRecord);
    NormaliseCourses();
    return outcome;
}

LoadOutcome LoadGolferListChecked() {
    FileHandlerScope handler;
    const LoadOutcome outcome = LoadTable(kGolferList, kGolferRecordSize, kMaxGolfers, GolferTable,
                                          BlankGolfer(), DecodeGolferRecord);
    NormaliseGolfers();
    return outcome;
}

void LoadCourseList() {
    LoadCourseListChecked();
}

void LoadGolferList() {
    LoadGolferListChecked();
}

void LoadRoundFile(const std::string& fileName) {
    FileHandlerScope handler;
    if (IsRoundFileName(fileName)) {
        const LoadOutcome outcome = LoadTable(fileName, kRoundRecordSize, kMaxRounds,
                                              RoundTable, BlankRound(), DecodeRoundRecord);
        roundTableUnread = outcome == LoadOutcome::Failed && FileThere(fileName);
    }
    NormaliseRounds();
}

void WriteCourseList() {
    FileHandlerScope handler;
    WriteTable(kCourseList, CourseTable, kMaxCourses, CourseFree, EncodeCourseRecord);
}

void WriteGolferList() {
    FileHandlerScope handler;
    WriteTable(kGolferList, GolferTable, kMaxGolfers, GolferFree, EncodeGolferRecord);
}

void WriteRoundFile() {
    FileHandlerScope handler;
    const std::string& fileName = CurrentSelection.golferFile;
    if (!IsRoundFileName(fileName)) {
        RaiseError(ErrorCode::BadFileName);
        return;
    }
    if (roundTableUnread) {
        RaiseError(ErrorCode::PermissionDenied);
        return;
    }
    WriteTable(fileName, RoundTable, kMaxRounds, RoundFree, EncodeRoundRecord);
}

}  // namespace tlh
