// Reading and rewriting Course.hcp, a line per course. The file is always written whole, and
// a line this program cannot read is carried over unchanged rather than lost.
#include "data/strokeindex.h"

#include <algorithm>
#include <bitset>

#include "data/files.h"
#include "data/list_io.h"
#include "data/records.h"
#include "data/textline.h"
#include "platform/change.h"
#include "platform/error_codes.h"
#include "platform/failure.h"
#include "platform/strip.h"
#include "platform/whole_files.h"

namespace tlh {

namespace {

constexpr size_t kLineFields = 19;  // the name, then holes 1 to 18
constexpr size_t kMostBytes = kStrokeIndexFileBytes;

// The lines of the file without their line ends; a line holding only the end-of-file mark
// that DOS editors leave (Ctrl+Z), or nothing, is no line.
std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        end = end == std::string_view::npos ? bytes.size() : end;
        std::string line(bytes.substr(at, end - at));
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line != "\x1A") {
            lines.push_back(line);
        }
        at = end + 1;
    }
    return lines;
}

// The file form has no escape for a double quote, which is written as an apostrophe; a course
// named with one is found under that spelling.
std::string NameAsFileHoldsIt(std::string name) {
    std::replace(name.begin(), name.end(), '"', '\'');
    return name;
}

// The course a line is for, normalised as the course list holds names and spelt as the file
// holds them (a double quote of a hand-edited line read as the apostrophe the program writes);
// false when the line has no name that fits a course name.
bool LineCourseName(std::string_view line, std::string& name) {
    std::vector<std::string> fields;
    ReadQuotedFields(line, 1, fields);
    if (fields.empty()) {
        return false;
    }
    name = fields[0];
    StripText(name);
    if (IsBlankText(name) || name.size() > static_cast<size_t>(kNameWidth)) {
        return false;
    }
    FitText(name, kNameWidth);
    name = NameAsFileHoldsIt(name);
    return true;
}

// A stroke index as typed into the file: one or two digits, blanks around them allowed.
int16_t HoleNumber(std::string text) {
    StripText(text);
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    return static_cast<int16_t>(std::stoi(text));
}

// Whether holes first..first+count-1 number 1 to count, each once.
bool NumbersEachOnce(const StrokeIndex& strokeIndex, size_t first, size_t count) {
    std::bitset<19> seen;
    for (size_t h = first; h < first + count; ++h) {
        const int16_t n = strokeIndex[h];
        if (n < 1 || static_cast<size_t>(n) > count || seen.test(static_cast<size_t>(n))) {
            return false;
        }
        seen.set(static_cast<size_t>(n));
    }
    return true;
}

bool IsNineHoleForm(const StrokeIndex& strokeIndex) {
    return NumbersEachOnce(strokeIndex, 1, 9) &&
           std::equal(strokeIndex.begin() + 1, strokeIndex.begin() + 10, strokeIndex.begin() + 10);
}

// The file's bytes up to the most that is read; one byte more tells a longer file.
int16_t ReadStrokeIndexFile(std::string& bytes) {
    return ReadWholeFile(kStrokeIndexFile, bytes, kMostBytes + 1);
}

// The file's lines; the failure, told to the handler in force, when it is there but cannot be
// read, or is longer than is read: written back from what was read, it would lose the rest.
FileFailure ReadLines(std::vector<std::string>& lines) {
    std::string bytes;
    const int16_t code = ReadStrokeIndexFile(bytes);
    lines.clear();
    if (code == ErrorCode::FileNotFound) {
        return {};
    }
    FileFailure failure = ToldStep(code);
    if (failure.code == 0 && bytes.size() > kMostBytes) {
        failure = ToldStep(ErrorCode::BadRecordNumber);
    }
    if (failure.code == 0) {
        lines = SplitLines(bytes);
    }
    return failure;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

bool IsLineOf(const std::string& line, const std::string& courseName) {
    std::string name;
    return LineCourseName(line, name) && name == NameAsFileHoldsIt(courseName);
}

// Replaces the course's line by the entry's, or adds it before the first course named later.
void ReplaceLine(std::vector<std::string>& lines, const CourseStrokeIndex& entry) {
    std::string line = StrokeIndexLine(entry);
    line.resize(line.size() - 2);  // the line end is put back when the lines are joined
    auto existing = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return IsLineOf(l, entry.courseName);
    });
    if (existing != lines.end()) {
        *existing = line;
        // A second line for the course, from a hand-edited file, would only mislead.
        lines.erase(
            std::remove_if(existing + 1, lines.end(),
                           [&](const std::string& l) { return IsLineOf(l, entry.courseName); }),
            lines.end());
        return;
    }
    auto later = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        std::string name;
        return LineCourseName(l, name) && name > NameAsFileHoldsIt(entry.courseName);
    });
    lines.insert(later, line);
}

// Takes the course's lines out; false when there were none.
bool RemoveLines(std::vector<std::string>& lines, const std::string& courseName) {
    const auto kept = std::remove_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return IsLineOf(l, courseName); });
    const bool removed = kept != lines.end();
    lines.erase(kept, lines.end());
    return removed;
}

}  // namespace

bool IsStrokeIndexFor(const StrokeIndex& strokeIndex, int16_t holes) {
    return holes == 9 ? IsNineHoleForm(strokeIndex) : NumbersEachOnce(strokeIndex, 1, 18);
}

std::string StrokeIndexLine(const CourseStrokeIndex& entry) {
    std::vector<std::string> fields = {entry.courseName};
    for (size_t h = 1; h <= 18; ++h) {
        fields.push_back(std::to_string(entry.strokeIndex[h]));
    }
    return QuotedLine(fields);
}

bool ParseStrokeIndexLine(std::string_view line, CourseStrokeIndex& entry) {
    std::vector<std::string> fields;
    if (ReadQuotedFields(line, kLineFields, fields) != 0 ||
        !LineCourseName(line, entry.courseName)) {
        return false;
    }
    for (size_t h = 1; h <= 18; ++h) {
        entry.strokeIndex[h] = HoleNumber(fields[h]);
    }
    return IsStrokeIndexFor(entry.strokeIndex, 18) || IsNineHoleForm(entry.strokeIndex);
}

StrokeIndexList ParseStrokeIndexFile(std::string_view bytes) {
    StrokeIndexList list;
    for (const std::string& line : SplitLines(bytes)) {
        CourseStrokeIndex entry;
        if (ParseStrokeIndexLine(line, entry)) {
            list.push_back(entry);
        }
    }
    return list;
}

StrokeIndexList LoadStrokeIndexes(FileFailure& failure) {
    std::string bytes;
    const int16_t code = ReadStrokeIndexFile(bytes);
    failure = code == ErrorCode::FileNotFound ? FileFailure{} : ToldStep(code);
    if (code == ErrorCode::FileNotFound || failure.code != 0) {
        return {};
    }
    // Past the most that is read, the lines read are used and the cut one left out.
    return ParseStrokeIndexFile(std::string_view(bytes).substr(
        0, bytes.size() > kMostBytes ? bytes.rfind('\n', kMostBytes) + 1 : bytes.size()));
}

StrokeIndexList LoadStrokeIndexes() {
    FileFailure failure;
    return LoadStrokeIndexes(failure);
}

const StrokeIndex* FindStrokeIndex(const StrokeIndexList& list, const std::string& courseName) {
    const std::string name = NameAsFileHoldsIt(courseName);
    for (const CourseStrokeIndex& entry : list) {
        if (entry.courseName == name) {
            return &entry.strokeIndex;
        }
    }
    return nullptr;
}

std::string StrokeIndexFileWith(std::string_view bytes, const CourseStrokeIndex& entry) {
    std::vector<std::string> lines = SplitLines(bytes);
    ReplaceLine(lines, entry);
    return Joined(lines);
}

std::string StrokeIndexFileWithout(std::string_view bytes, const std::string& courseName) {
    std::vector<std::string> lines = SplitLines(bytes);
    RemoveLines(lines, courseName);
    return Joined(lines);
}

StrokeIndexStore StoreStrokeIndex(const CourseStrokeIndex& entry) {
    std::vector<std::string> lines;
    if (FileFailure failure = ReadLines(lines); failure.code != 0) {
        return {failure};
    }
    ReplaceLine(lines, entry);
    const std::string bytes = Joined(lines);
    // Written longer than is read, the file would be refused by every later reading.
    if (bytes.size() > kMostBytes) {
        return {.failure = {}, .full = true};
    }
    return {ToldStep(WriteWholeFile(kStrokeIndexFile, bytes))};
}

FileFailure WriteCourseListRemovingStrokeIndex(const std::string& courseName) {
    std::vector<FileChange> change = {{kCourseListFile, CourseListBytes()}};
    std::vector<std::string> lines;
    // A file that cannot be read has been told; the list is written without it, and the line
    // left for a course no longer listed is never used.
    if (ReadLines(lines).code == 0 && RemoveLines(lines, courseName)) {
        change.push_back({kStrokeIndexFile, Joined(lines)});
    }
    FileErrorFlag = 0;
    return ToldStep(ChangeFiles(change));
}

FileFailure RemoveStrokeIndex(const std::string& courseName) {
    std::vector<std::string> lines;
    if (FileFailure failure = ReadLines(lines); failure.code != 0) {
        return failure;
    }
    if (!RemoveLines(lines, courseName)) {
        return {};
    }
    return ToldStep(WriteWholeFile(kStrokeIndexFile, Joined(lines)));
}

}  // namespace tlh
