// Course.hcp and the commands on the small database: one they cannot read (a directory, a FIFO,
// one past the 64 KiB the program reads, one without permission) leaves the stroke indexes out
// with one warning, and the rest of the golf is reported, exported and imported as ever; an
// import never writes over such a file, nor writes one past what is read.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/strokeindex.h"
#include "tests/cli/cli_fixture.h"

namespace tlh {
namespace {

using namespace tlh::testing;
namespace fs = std::filesystem;

const std::string kPars = "4,4,3,4,5,4,3,4,5,4,4,3,4,5,4,3,4,5";
const std::string kByHole = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18";

CourseStrokeIndex ByHole(const std::string& name) {
    CourseStrokeIndex entry{Field(name, 20), {}};
    for (int16_t h = 1; h <= 18; ++h) {
        entry.strokeIndex[static_cast<size_t>(h)] = h;
    }
    return entry;
}

// A line of no course, kept byte for byte by every rewrite: the size a hand edit gave the file.
std::string KeptLine(size_t bytes) {
    return "\"ZZ NOTES\",\"" + std::string(bytes - 15, 'x') + "\"\r\n";
}

class CourseHcpCommandTest : public HeadlessTest {
protected:
    CourseHcpCommandTest() { WriteSmallGolf(data); }

    std::string Csv(const std::string& text) {
        data.Write("c.csv", text);
        return data.File("c.csv");
    }
};

enum class Form { Directory, Fifo, File, FileWithoutPermission };

struct UnreadableCase {
    const char* name;
    Form form;
    std::string bytes;  // of a file
    std::string why;    // what the warning says of it
};

std::string Warning(const std::string& command, const std::string& why) {
    return "tallyholm: " + command + ": warning: Course.hcp: " + why +
           "; going on without stroke indexes\n";
}

// Each file holds RIVER's stroke index first, which would fill its export columns were the
// file read.
TEST_F(CourseHcpCommandTest, ShouldGoOnWithoutStrokeIndexesWhenCourseHcpCannotBeRead) {
    const std::string river = StrokeIndexLine(ByHole("RIVER"));
    const UnreadableCase cases[] = {
        {"a directory", Form::Directory, "", "Path/File access error"},
        {"a FIFO", Form::Fifo, "", "Path/File access error"},
        {"longer than is read", Form::File, river + KeptLine(kStrokeIndexFileBytes),
         "longer than the 64 KiB the program reads"},
        {"without permission", Form::FileWithoutPermission, river, "Permission denied"},
    };
    const fs::path hcp = data.Path() / "Course.hcp";
    for (const UnreadableCase& c : cases) {
        if (c.form == Form::FileWithoutPermission && ::geteuid() == 0) {
            continue;  // the superuser reads a file of any permission
        }
        fs::remove_all(data.Path());
        fs::create_directory(data.Path());
        WriteSmallGolf(data);
        if (c.form == Form::Directory) {
            fs::create_directory(hcp);
        } else if (c.form == Form::Fifo) {
            ASSERT_EQ(::mkfifo(hcp.c_str(), 0644), 0);
        } else {
            data.Write("Course.hcp", c.bytes);
        }
        if (c.form == Form::FileWithoutPermission) {
            fs::permissions(hcp, fs::perms::none);
        }

        CommandRun run = RunLine({"export", "--only", "courses"}, data);
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.out, kCoursesCsv) << c.name << ": the stroke-index columns empty";
        EXPECT_EQ(run.err, Warning("export", c.why)) << c.name;

        run = RunLine({"export", "-o", data.File("out")}, data);
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.err, Warning("export", c.why)) << c.name;
        EXPECT_EQ(data.Read("out/courses.csv"), kCoursesCsv) << c.name;
        EXPECT_EQ(data.Read("out/golfers.csv"), kGolfersCsv) << c.name;
        EXPECT_EQ(data.Read("out/rounds.csv"), kRoundsCsv) << c.name;

        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"handicap", "--golfer", "ann"},
              std::vector<std::string>{"report", "Course Listing"}}) {
            run = RunLine(args, data);
            EXPECT_EQ(run.status, 0) << c.name << ": " << args[0];
            EXPECT_FALSE(run.out.empty()) << c.name << ": " << args[0];
            EXPECT_EQ(run.err, Warning(args[0], c.why)) << c.name;
        }

        // A new course's stroke index would have to go into the file: refused, nothing
        // imported. Without one the course needs no line there, and is imported.
        const std::string courses = data.Read("Course.lst");
        const std::string file =
            Csv(kCoursesCsvHeader + "OAKS,18," + kPars + ",70,120," + kByHole + "\n");
        run = RunLine({"import", file}, data);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, Warning("import", c.why) + "tallyholm: import: " + file +
                               " line 2: the stroke index cannot be added: Course.hcp: " + c.why +
                               "\ntallyholm: import: nothing was imported: 1 row refused\n")
            << c.name;
        EXPECT_EQ(data.Read("Course.lst"), courses) << c.name;
        run = RunLine({"import", Csv(kCoursesCsvHeader + "OAKS,18," + kPars + ",70,120" +
                                     std::string(18, ',') + "\n")},
                      data);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.err, Warning("import", c.why)) << c.name;
        EXPECT_EQ(data.Read("Course.lst").size(), courses.size() + kCourseRecordSize) << c.name;

        // The file itself is as it was.
        struct stat info {};
        ASSERT_EQ(::lstat(hcp.c_str(), &info), 0) << c.name;
        EXPECT_EQ(S_ISDIR(info.st_mode), c.form == Form::Directory) << c.name;
        EXPECT_EQ(S_ISFIFO(info.st_mode), c.form == Form::Fifo) << c.name;
        if (S_ISREG(info.st_mode)) {
            fs::permissions(hcp, fs::perms::owner_all);
            EXPECT_EQ(data.Read("Course.hcp"), c.bytes) << c.name;
        }
    }
}

// Kept lines of a hand edit may fill Course.hcp: a new course's stroke index is imported
// while the file stays within the 64 KiB the program reads, and one that would pass it refuses
// the row, so that nothing is imported and the file stays as it was.
TEST_F(CourseHcpCommandTest, ShouldRefuseAStrokeIndexThatWouldPassTheMostThatIsRead) {
    const std::string line = StrokeIndexLine(ByHole("OAKS"));
    const struct {
        const char* name;
        size_t kept;  // bytes of the file before
        bool imported;
    } cases[] = {
        {"filled to the byte", kStrokeIndexFileBytes - line.size(), true},
        {"one byte past", kStrokeIndexFileBytes - line.size() + 1, false},
    };
    for (const auto& c : cases) {
        WriteSmallGolf(data);
        const std::string before = KeptLine(c.kept);
        data.Write("Course.hcp", before);
        const std::string courses = data.Read("Course.lst");
        const std::string file =
            Csv(kCoursesCsvHeader + "OAKS,18," + kPars + ",70,120," + kByHole + "\n");
        const CommandRun run = RunLine({"import", file}, data);
        if (c.imported) {
            EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
            EXPECT_EQ(data.Read("Course.hcp"), line + before) << c.name;
            continue;
        }
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, "tallyholm: import: " + file +
                               " line 2: the stroke index would make Course.hcp longer than "
                               "the 64 KiB the program reads\n"
                               "tallyholm: import: nothing was imported: 1 row refused\n");
        EXPECT_EQ(data.Read("Course.hcp"), before) << c.name;
        EXPECT_EQ(data.Read("Course.lst"), courses) << c.name;
    }
}

}  // namespace
}  // namespace tlh
