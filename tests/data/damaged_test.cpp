// Damaged and odd list and round files: empty records in the middle of a file, files that are
// no files (a FIFO, a device, a directory) and files longer than their table. Each is loaded
// with what the user is told, and no record the file holds is lost by the next write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "data/files.h"
#include "tests/data/record_bytes.h"
#include "ui/state.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;
using namespace tlh::testing;

// One kind of file with its loader and writer, and the records a test puts in it: the used
// record i, told apart by its key `Key(i)` (a name, or a round's date), and an empty record.
struct FileKind {
    const char* file;
    size_t recordSize;
    std::function<void()> load;
    std::function<void()> write;
    std::function<int16_t()> count;
    std::function<std::string(size_t slot)> slotKey;
    std::function<std::string(int i)> key;
    std::function<std::string(const std::string& key)> record;
    std::string empty;

    std::string Used(int i) const { return record(key(i)); }
};

std::string Padded(int i) {
    return (i < 10 ? "0" : "") + std::to_string(i);
}

const FileKind kCourses{
    "Course.lst",
    kCourseRecordSize,
    LoadCourseList,
    WriteCourseList,
    CourseCount,
    [](size_t slot) { return CourseTable[slot].name; },
    [](int i) { return Field("COURSE " + Padded(i), 20); },
    [](const std::string& name) { return CourseBytes(name); },
    CourseBytes(""),
};

const FileKind kGolfers{
    "Golfer.lst",
    kGolferRecordSize,
    LoadGolferList,
    WriteGolferList,
    GolferCount,
    [](size_t slot) { return GolferTable[slot].name; },
    [](int i) { return Field("GOLFER " + Padded(i), 20); },
    [](const std::string& name) { return GolferBytes(name, name.substr(7, 3) + ".GLF"); },
    GolferBytes("", "LOST.GLF"),
};

// An empty round is one without a golfer: it still has a course and a date.
const FileKind kRounds{
    "ANN.GLF",
    kRoundRecordSize,
    [] { LoadRoundFile("ANN     .GLF"); },
    [] {
        CurrentSelection.golferFile = "ANN     .GLF";
        WriteRoundFile();
    },
    RoundCount,
    [](size_t slot) { return RoundTable[slot].date; },
    [](int i) { return Padded(i % 100) + "-01-01"; },
    [](const std::string& date) { return RoundBytes("AUGUSTA", date, "ANN"); },
    RoundBytes("AUGUSTA", "99-12-31", ""),
};

const FileKind* const kKinds[] = {&kCourses, &kGolfers, &kRounds};

// The file's bytes from a layout: a letter is a used record, "_" an empty one, "0" a record of
// zero bytes, as a damaged disk gives (its name is all control characters, so blank too).
std::string FileBytes(const FileKind& kind, std::string_view layout) {
    std::string bytes;
    for (char c : layout) {
        bytes += c == '_'   ? kind.empty
                 : c == '0' ? std::string(kind.recordSize, '\0')
                            : kind.Used(c - 'A');
    }
    return bytes;
}

// The used records of a layout, in their order.
std::vector<int> UsedOf(std::string_view layout) {
    std::vector<int> used;
    for (char c : layout) {
        if (c != '_' && c != '0') {
            used.push_back(c - 'A');
        }
    }
    return used;
}

std::string Notice(const char* file) {
    return std::string("Empty Records Skipped In ") + file + " - Press Any Key:";
}

class DamagedFilesTest : public DataTest {};

// An empty record is a free slot: the loader closes the gap, the user is told once which file
// held one, and the next write holds every used record, in order.
TEST_F(DamagedFilesTest, ShouldCloseUpEmptyRecordsAndWriteEveryUsedOne) {
    const struct {
        const char* what;
        const char* layout;
    } layouts[] = {
        {"an empty record in the middle", "AB_CD"},
        {"several, one of zero bytes", "_A__B0C_"},
        {"the last record empty", "ABC_"},
        {"every record empty", "__0"},
    };
    for (const FileKind* kind : kKinds) {
        for (const auto& layout : layouts) {
            const std::string what = std::string(kind->file) + ", " + layout.what;
            ResetDataStore();
            shown.clear();
            const std::string before = FileBytes(*kind, layout.layout);
            data.Write(kind->file, before);
            StayNoting(1);
            kind->load();
            EXPECT_EQ(shown, std::vector<std::string>{Notice(kind->file)}) << what;
            EXPECT_EQ(console.ScriptLeft(), 0U) << what;
            EXPECT_EQ(FileErrorFlag, 0) << what;
            EXPECT_EQ(data.Read(kind->file), before) << what << ": the load changed the file";

            std::vector<std::string> keys;
            for (size_t slot = 1; slot <= static_cast<size_t>(kind->count()); ++slot) {
                keys.push_back(kind->slotKey(slot));
            }
            std::vector<std::string> expectedKeys;
            std::string expectedBytes;
            for (int i : UsedOf(layout.layout)) {
                expectedKeys.push_back(kind->key(i));
                expectedBytes += kind->Used(i);
            }
            EXPECT_EQ(keys, expectedKeys) << what;

            kind->write();
            EXPECT_EQ(data.Read(kind->file), expectedBytes) << what;
            shown.clear();
            kind->load();
            EXPECT_TRUE(shown.empty()) << what << ": the written file still held empty records";
        }
    }
}

// What stands under a file's name, to tell that a load left it as it was: the kind of entry,
// where a link points, and a regular file's size and (when small) its bytes.
std::string Signature(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    std::string text = std::to_string(static_cast<int>(status.type()));
    if (fs::is_symlink(status)) {
        text += " -> " + fs::read_symlink(path).string();
    } else if (fs::is_regular_file(status)) {
        const auto size = fs::file_size(path);
        text += " " + std::to_string(size);
        if (size < 65536) {
            // Through a string stream: GCC 12 at -O3 wrongly warns of a null dereference in
            // the iterator form, which the Release build turns into an error.
            std::ifstream in(path, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            text += bytes.str();
        }
    }
    return text;
}

std::string Repeated(const FileKind& kind, int records) {
    std::string bytes;
    for (int i = 0; i < records; ++i) {
        bytes += kind.Used(i);
    }
    return bytes;
}

constexpr const char* kCannotRead = "Device I/O Error - Return to DOS? (Yes/no)";
constexpr const char* kTooLong = "Disk Error - Return to DOS? (Yes/no)";

// A file that is no regular file is refused at once with the prompt, never waited on or read
// for ever; a file longer than its table is read no further than one record past it, loaded
// as far as the table holds and reported. Each is left as it is.
TEST_F(DamagedFilesTest, ShouldReportOddAndOverlongFilesAndLeaveThemAsTheyAre) {
    const struct {
        const char* what;
        const FileKind& kind;
        std::function<void(const fs::path&)> make;
        std::vector<std::string> messages;
        int16_t loaded;
    } cases[] = {
        {"a FIFO",
         kGolfers,
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         {kCannotRead},
         0},
        {"a FIFO",
         kRounds,
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         {kCannotRead},
         0},
        {"a link to /dev/zero",
         kCourses,
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         {kCannotRead},
         0},
        {"a directory",
         kRounds,
         [](const fs::path& p) { fs::create_directory(p); },
         {kCannotRead},
         0},
        {"65 courses",
         kCourses,
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << Repeated(kCourses, 65); },
         {kTooLong},
         64},
        {"120 golfers",
         kGolfers,
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << Repeated(kGolfers, 120); },
         {kTooLong},
         96},
        {"100 rounds, one of them empty",
         kRounds,
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary)
                 << Repeated(kRounds, 50) + kRounds.empty + Repeated(kRounds, 49);
         },
         {Notice("ANN.GLF"), kTooLong},
         99},
        // Zero bytes as far as the reader goes: every record it takes is empty.
        {"64 MiB of zeros",
         kCourses,
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary).close();
             fs::resize_file(p, 64ULL << 20);
         },
         {Notice("Course.lst"), kTooLong},
         0},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.kind.file) + ", " + c.what;
        ResetDataStore();
        FileErrorFlag = 0;
        shown.clear();
        const fs::path path = data.Path() / c.kind.file;
        c.make(path);
        const std::string before = Signature(path);
        StayNoting(static_cast<int>(c.messages.size()));
        c.kind.load();
        EXPECT_EQ(shown, c.messages) << what;
        EXPECT_EQ(console.ScriptLeft(), 0U) << what;
        EXPECT_EQ(FileErrorFlag, 1) << what;
        EXPECT_EQ(c.kind.count(), c.loaded) << what;
        EXPECT_EQ(Signature(path), before) << what << ": the load changed the file";
        fs::remove_all(path);
    }
    EXPECT_EQ(CourseTable[65].name, std::string(20, ' '));
    EXPECT_EQ(GolferTable[97].name, std::string(20, ' '));
    EXPECT_EQ(RoundTable[100].golfer, std::string(20, ' '));
}

}  // namespace
}  // namespace tlh
