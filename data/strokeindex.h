// Course.hcp: the stroke index of every hole of a course, which the course record has no room
// for. One line per course, its name and 18 stroke indexes as quoted fields ended by CR LF, as
// the other settings files are written. The file is optional: a course without a line simply
// has no stroke index. No state: the file is read whenever its indexes are needed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace tlh {

inline constexpr const char* kStrokeIndexFile = "Course.hcp";
// The most of the file that is read: a line per course is some 120 bytes, so this holds every
// course many times over, and a file of any size is never taken in whole.
inline constexpr size_t kStrokeIndexFileBytes = size_t{64} * 1024;

// Holes 1 to 18 (element 0 unused). On an eighteen-hole course the numbers 1 to 18, each once;
// a nine-hole course numbers its nine 1 to 9 and, as with its pars, holes 10 to 18 repeat them.
using StrokeIndex = std::array<int16_t, 19>;

struct CourseStrokeIndex {
    std::string courseName;  // 20 characters, as the course list holds it
    StrokeIndex strokeIndex{};
};

// The lines of the file that name a course and hold a usable stroke index, in file order.
using StrokeIndexList = std::vector<CourseStrokeIndex>;

// Whether the numbers are a stroke index for a course of that many holes (9 or 18).
bool IsStrokeIndexFor(const StrokeIndex& strokeIndex, int16_t holes);

// One line of the file: the name and the 18 numbers, quoted, then CR LF.
std::string StrokeIndexLine(const CourseStrokeIndex& entry);
// The course and stroke index a line holds; false for a line that holds no usable one (too few
// fields, a number out of 1..18, a number used twice).
bool ParseStrokeIndexLine(std::string_view line, CourseStrokeIndex& entry);
// Every usable line of the file's bytes; the others are passed over.
StrokeIndexList ParseStrokeIndexFile(std::string_view bytes);

// The file's usable lines; an absent file is an empty list. A file that cannot be read is told
// as a failure (platform/failure.h), given in `failure`, and gives an empty list; of a file
// longer than 64 KiB the lines in its first 64 KiB are used. The form without `failure` is for
// the callers that go on the same either way.
StrokeIndexList LoadStrokeIndexes(FileFailure& failure);
StrokeIndexList LoadStrokeIndexes();

// The stroke index of the course (20 characters), or nullptr when the list has none.
const StrokeIndex* FindStrokeIndex(const StrokeIndexList& list, const std::string& courseName);

// The file's bytes with the course's line replaced (or added in name order), or taken out;
// the other lines as they are (blank lines dropped). Pure.
std::string StrokeIndexFileWith(std::string_view bytes, const CourseStrokeIndex& entry);
std::string StrokeIndexFileWithout(std::string_view bytes, const std::string& courseName);

// What storing a stroke index came to: the failure told to the handler in force (none when the
// file was written or left as it was), or `full`, nothing written and nothing told, when the
// file would pass the 64 KiB that is read (lines kept from a hand edit may fill it); the
// caller tells the user of that.
struct StrokeIndexStore {
    FileFailure failure;
    bool full = false;
};

// Replaces the course's line (or adds one in name order) and writes the whole file. Lines of
// other courses, and lines this program cannot read, are kept as they are. A file that is
// there but cannot be read, or is longer than 64 KiB, is not written over: the failure is
// told instead.
StrokeIndexStore StoreStrokeIndex(const CourseStrokeIndex& entry);
// Takes the course's line out; the file is rewritten only when it held one. The failure told,
// or nothing.
FileFailure RemoveStrokeIndex(const std::string& courseName);
// Course.lst written as WriteCourseList writes it and, in the same change, the course's line of
// Course.hcp removed: both or neither, even across a kill. The failure of the change, or
// nothing; a Course.hcp that cannot be read has been told and the list is written without it.
FileFailure WriteCourseListRemovingStrokeIndex(const std::string& courseName);

}  // namespace tlh
