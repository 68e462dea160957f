// Course.lst, Golfer.lst or a round file (TLH_FUZZ_LIST 0, 1 or 2) from raw bytes through the
// program's own loader and writer. What must hold for any bytes: the table keeps within its
// limit with its last slot free and every used entry before the first free one; the user is
// asked exactly as often as the file gives cause (empty records once, a cut or overlong file
// once); the load leaves the file as it was; the write holds exactly the used records as the
// table normalised them, so a canonical record writes back to its own bytes; and the written
// file loads again without a prompt to the same table.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/dates.h"
#include "data/files.h"
#include "data/records.h"
#include "fuzz/harness.h"
#include "platform/failure.h"
#include "ui/state.h"

namespace tlh::fuzz {

namespace {

Canonical CanonicalCourse(std::string_view r) {
    std::string bytes = Normal(r.substr(0, 20));
    for (size_t hole = 0; hole < 18; ++hole) {
        bytes += r[20 + 2 * hole];  // the low byte of each par word is all that is read
        bytes += '\0';
    }
    bytes += r.substr(56, 8);
    return {bytes, Blank(bytes.substr(0, 20))};
}

Canonical CanonicalGolfer(std::string_view r) {
    const std::string bytes = Normal(r.substr(0, 20)) + Normal(r.substr(20, 12));
    return {bytes, Blank(bytes.substr(0, 20))};
}

constexpr const char* kRoundField = "FUZZ    .GLF";

struct ListKind {
    const char* file;
    size_t recordSize;
    int16_t limit;
    Canonical (*canonical)(std::string_view record);
    FileFailure (*load)();
    FileFailure (*write)();
    int16_t (*count)();
    // Every slot of the table as bytes, and whether the slot is free.
    std::string (*slotBytes)(size_t slot);
    bool (*slotFree)(size_t slot);
    size_t slots;
};

const std::array<ListKind, 3> kKinds = {{
    {"Course.lst", kCourseRecordSize, kMaxCourses, CanonicalCourse, LoadCourseList, WriteCourseList,
     CourseCount, [](size_t slot) { return EncodeCourseRecord(CourseTable[slot]); },
     [](size_t slot) { return IsBlankText(CourseTable[slot].name); }, CourseTable.size()},
    {"Golfer.lst", kGolferRecordSize, kMaxGolfers, CanonicalGolfer, LoadGolferList, WriteGolferList,
     GolferCount, [](size_t slot) { return EncodeGolferRecord(GolferTable[slot]); },
     [](size_t slot) { return IsBlankText(GolferTable[slot].name); }, GolferTable.size()},
    {"FUZZ.GLF", kRoundRecordSize, kMaxRounds, CanonicalRound,
     [] { return LoadRoundFile(kRoundField); },
     [] {
         CurrentSelection.golferFile = kRoundField;
         return WriteRoundFile();
     },
     RoundCount, [](size_t slot) { return EncodeRoundRecord(RoundTable[slot]); },
     [](size_t slot) { return IsBlankText(RoundTable[slot].golfer); }, RoundTable.size()},
}};

const ListKind& Kind() {
    return kKinds[TLH_FUZZ_LIST];
}

// The table's used entries as one text of record bytes, after checking its shape: used slots
// 1 to n within the limit, every slot after them free, the last slot among them.
std::string CheckedTable(const ListKind& kind) {
    const int16_t count = kind.count();
    Require(count >= 0 && count <= kind.limit, "the table holds no more than its limit");
    std::string bytes;
    for (size_t slot = 1; slot < kind.slots; ++slot) {
        const bool used = slot <= static_cast<size_t>(count);
        Require(kind.slotFree(slot) != used, "used slots come first, every slot after is free");
        if (used) {
            const std::string record = kind.slotBytes(slot);
            Require(kind.canonical(record).bytes == record, "a held record is normalised");
            bytes += record;
        }
    }
    return bytes;
}

}  // namespace

}  // namespace tlh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    const ListKind& kind = Kind();
    const std::string_view input = Bytes(data, size);
    StartInput();
    WriteDataFile(kind.file, input);

    // What the loader should make of the bytes: no more than one record past the limit is
    // read, and a table may keep `limit` of the used ones.
    const size_t most = static_cast<size_t>(kind.limit) + 1;
    const size_t read = std::min(input.size(), most * kind.recordSize);
    const size_t records = read / kind.recordSize;
    std::vector<std::string> keptRecords;
    bool emptyRecords = false;
    for (size_t i = 0; i < records; ++i) {
        const Canonical c = kind.canonical(input.substr(i * kind.recordSize, kind.recordSize));
        emptyRecords = emptyRecords || c.free;
        if (!c.free && keptRecords.size() < static_cast<size_t>(kind.limit)) {
            keptRecords.push_back(c.bytes);
        }
    }
    // Rounds are held in the calendar order of their dates, rounds of one date as in the file.
    if (&kind == &kKinds[2]) {
        std::stable_sort(keptRecords.begin(), keptRecords.end(),
                         [](const std::string& a, const std::string& b) {
                             return DateBefore(std::string_view(a).substr(20, 8),
                                               std::string_view(b).substr(20, 8));
                         });
    }
    std::string expected;
    for (const std::string& record : keptRecords) {
        expected += record;
    }
    const bool damaged = read % kind.recordSize != 0 || records == most;

    kind.load();
    Require(TakePrompts() == (emptyRecords ? 1 : 0) + (damaged ? 1 : 0),
            "the user is told once of empty records and once of a damaged file");
    Require(FileErrorFlag == (damaged ? 1 : 0), "only a damaged file leaves the error flag");
    Require(ReadDataFile(kind.file) == input, "the load leaves the file as it was");
    const std::string loaded = CheckedTable(kind);
    Require(loaded == expected,
            "the table holds the used records as the file has them, in date order");

    FileErrorFlag = 0;
    kind.write();
    Require(TakePrompts() == 0 && FileErrorFlag == 0, "the write succeeds");
    const std::string written = ReadDataFile(kind.file);
    Require(written == expected, "the file written holds exactly the used records");

    ResetDataStore();
    kind.load();
    Require(TakePrompts() == 0 && FileErrorFlag == 0, "the written file loads without a prompt");
    Require(CheckedTable(kind) == loaded, "the written file loads to the same table");
    return 0;
}
