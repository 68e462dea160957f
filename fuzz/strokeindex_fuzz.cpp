// Course.hcp from raw bytes through the program's reader and writers. What must hold for any
// bytes: the reader asks nothing and leaves the file as it was; every stroke index it gives is
// for a course name as the course list holds names, numbers its holes as an eighteen- or a
// nine-hole course does, and its line written reads back to it; storing a course's index makes
// the file give that index for the course and leaves every other course's as it was, and
// removing it makes the file give none for the course, the others again as they were.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/rules.h"
#include "data/strokeindex.h"
#include "fuzz/harness.h"
#include "platform/strip.h"
#include "ui/state.h"

namespace tlh::fuzz {

namespace {

bool SameIndex(const StrokeIndex* a, const StrokeIndex* b) {
    return a == nullptr ? b == nullptr : b != nullptr && *a == *b;
}

// Whether the file gives the same index as `before` for every course of `before` but `except`.
bool OthersKept(const StrokeIndexList& before, const std::string& except) {
    const StrokeIndexList after = LoadStrokeIndexes();
    for (const CourseStrokeIndex& entry : before) {
        if (entry.courseName != except && !SameIndex(FindStrokeIndex(before, entry.courseName),
                                                     FindStrokeIndex(after, entry.courseName))) {
            return false;
        }
    }
    return true;
}

void CheckEntry(const CourseStrokeIndex& entry) {
    Require(entry.courseName.size() == static_cast<size_t>(kNameWidth) &&
                Normal(entry.courseName) == entry.courseName && !Blank(entry.courseName),
            "an index is for a course name as the course list holds it");
    Require(IsStrokeIndexFor(entry.strokeIndex, 18) || IsStrokeIndexFor(entry.strokeIndex, 9),
            "an index numbers the holes of an eighteen- or a nine-hole course");
    CourseStrokeIndex back;
    Require(ParseStrokeIndexLine(StrokeIndexLine(entry), back) &&
                back.courseName == entry.courseName && back.strokeIndex == entry.strokeIndex,
            "an index's line reads back to it");
}

}  // namespace

}  // namespace tlh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    const std::string_view input = Bytes(data, size);
    StartInput();
    WriteDataFile(kStrokeIndexFile, input);

    const StrokeIndexList before = LoadStrokeIndexes();
    Require(TakePrompts() == 0 && FileErrorFlag == 0, "a file that is there is read quietly");
    Require(ReadDataFile(kStrokeIndexFile) == input, "the reader leaves the file as it was");
    for (const CourseStrokeIndex& entry : before) {
        CheckEntry(entry);
    }

    // A course of the file, or one it lacks, gets the holes numbered from the last.
    CourseStrokeIndex stored;
    stored.courseName = before.empty() ? "FUZZ" : before.front().courseName;
    FitText(stored.courseName, kNameWidth);
    for (size_t h = 1; h <= 18; ++h) {
        stored.strokeIndex[h] = static_cast<int16_t>(19 - h);
    }
    const bool tooLong = input.size() > kStrokeIndexFileBytes;
    const bool written = !StoreStrokeIndex(stored).full;
    Require(TakePrompts() == (tooLong ? 1 : 0), "only a file longer than is read is refused");
    FileErrorFlag = 0;
    if (tooLong || !written) {
        Require(ReadDataFile(kStrokeIndexFile) == input, "a file not written over is kept");
        return 0;
    }
    const StrokeIndexList after = LoadStrokeIndexes();
    Require(SameIndex(FindStrokeIndex(after, stored.courseName), &stored.strokeIndex),
            "the stored index is the course's");
    Require(OthersKept(before, stored.courseName), "storing keeps the other courses' indexes");

    RemoveStrokeIndex(stored.courseName);
    Require(TakePrompts() == 0 && FileErrorFlag == 0, "the removal is written");
    Require(FindStrokeIndex(LoadStrokeIndexes(), stored.courseName) == nullptr,
            "a removed course has no index");
    Require(OthersKept(before, stored.courseName), "removing keeps the other courses' indexes");
    return 0;
}
