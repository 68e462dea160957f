// DOS files, drives and printer over a temporary data directory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/change.h"
#include "platform/claim.h"
#include "platform/dos.h"
#include "platform/error_codes.h"
#include "platform/handles.h"
#include "platform/machine.h"
#include "platform/user_paths.h"
#include "platform/whole_files.h"
#include "tests/testing/headless_fixture.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessTest;
using testing::TempDir;

// Exercises the file, drive and handle services against real temporary directories: `data` stands
// for the program's directory, and a second one, where needed, for backup drive A. The services
// act on the current machine, so a test sets them up through machine.config and machine.dos before
// it calls them. Results are then checked twice, by the code returned and by what is on disk.
// Comparing the whole directory listing also catches a temporary file left behind or a second
// spelling of a name.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, so the names are sorted before tests compare them with
    // fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

// A regular file of the mode, holding the bytes.
void MakeFile(const fs::path& path, mode_t mode, const std::string& bytes = "old") {
    {
        // The inner block closes the stream, and so writes the bytes out, before the mode is set;
        // a mode without write permission would otherwise have to be set around an open file.
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    // chmod is not subject to the umask, so the file gets exactly the mode asked for, including
    // 0666 and the set-user-id bit.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

TEST(ErrorCodes, ShouldMapSystemErrorsToTheClassicNumbers) {
    // Different system errors may share a number: a full disk and a used-up quota both give 61,
    // and EACCES and EROFS both give 70.
    const std::pair<int, int16_t> cases[] = {
        {ENOENT, 53},  {ENOSPC, 61}, {EDQUOT, 61}, {EMFILE, 67}, {EACCES, 70},       {EROFS, 70},
        {ENOTDIR, 76}, {EIO, 57},    {ENXIO, 68},  {EISDIR, 75}, {ENAMETOOLONG, 64}, {EPROTO, 57},
    };
    for (auto [error, code] : cases) {
        EXPECT_EQ(ErrorCodeFromErrno(error), code) << "errno " << error;
    }
}

class DosTest : public HeadlessTest {};

TEST_F(DosTest, ShouldFindAFileWhateverTheCaseOfItsName) {
    data.Write("GOLFER.LST", "abc");
    std::string bytes;
    EXPECT_EQ(ReadWholeFile("Golfer.lst", bytes, 100), 0);
    EXPECT_EQ(bytes, "abc");
    // FileExists answers with -1 for yes and 0 for no, so a test for 1 would fail on a file that
    // is there.
    EXPECT_EQ(FileExists("golfer.LST"), -1);
    // Rewriting keeps the spelling on disk instead of adding a second file.
    EXPECT_EQ(WriteWholeFile("Golfer.lst", "xyz"), 0);
    EXPECT_EQ(Entries(data.Path()), std::vector<std::string>{"GOLFER.LST"});
    EXPECT_EQ(data.Read("GOLFER.LST"), "xyz");
}

TEST_F(DosTest, ShouldGiveANewFileTheProgramsSpellingWithoutFillingBlanks) {
    EXPECT_EQ(WriteWholeFile("Course.lst", ""), 0);
    // The name is filled with blanks to eight characters before the dot. They are dropped on disk,
    // giving SMITH.GLF, and the filled name must still find that file afterwards.
    EXPECT_EQ(WriteWholeFile("SMITH   .GLF", "r"), 0);
    EXPECT_EQ(Entries(data.Path()), (std::vector<std::string>{"Course.lst", "SMITH.GLF"}));
    EXPECT_EQ(FileExists("SMITH   .GLF"), -1);
}

TEST_F(DosTest, ShouldNeverReachOutsideTheDataDirectory) {
    // The names try a parent directory, a subdirectory, the parent itself, a backslash and no name
    // at all. DiskPath answers each with an empty path, and the write must then fail without
    // creating anything.
    const std::string hostile[] = {"../escape.GLF", "a/b.GLF", "..", "x\\y", ""};
    for (const std::string& name : hostile) {
        EXPECT_EQ(DiskPath(name), "") << name;
        EXPECT_NE(WriteWholeFile(name, "x"), 0) << name;
        EXPECT_EQ(FileExists(name), 0) << name;
    }
    // The first name would have landed here, next to the data directory, where the listing below
    // would not show it.
    EXPECT_FALSE(fs::exists(data.Path().parent_path() / "escape.GLF"));
    EXPECT_TRUE(Entries(data.Path()).empty());
}

TEST_F(DosTest, ShouldReportMissingFilesAndDirectories) {
    std::string bytes;
    EXPECT_EQ(ReadWholeFile("none.lst", bytes, 100), ErrorCode::FileNotFound);
    EXPECT_EQ(DeleteFile("none.lst"), ErrorCode::FileNotFound);
    // The directory takes a name a data file could have. Reading it gives an access error rather
    // than "not found", yet FileExists says no, since there is no file to read.
    fs::create_directory(data.Path() / "DIR.LST");
    EXPECT_EQ(ReadWholeFile("dir.lst", bytes, 100), ErrorCode::PathFileAccessError);
    EXPECT_EQ(FileExists("dir.lst"), 0);
}

// The commands that only read run on a machine whose drives cannot change, whatever the steps
// they run try; the files the user names on the command line stay writable.
TEST_F(DosTest, ShouldChangeNoFileOfADriveWhileOnlyReading) {
    data.Write("Golfer.lst", "old");
    machine.dos.readOnly = true;
    EXPECT_EQ(WriteWholeFile("ANN.GLF", ""), ErrorCode::PermissionDenied);
    EXPECT_EQ(FailureLine(ErrorCode::PermissionDenied),
              "ANN.GLF: left as it is: this command only reads the data files");
    EXPECT_EQ(WriteWholeFile("Golfer.lst", "new"), ErrorCode::PermissionDenied);
    EXPECT_EQ(DeleteFile("Golfer.lst"), ErrorCode::PermissionDenied);
    EXPECT_EQ(CopyFile("Golfer.lst", "Course.lst"), ErrorCode::PermissionDenied);
    EXPECT_EQ(Entries(data.Path()), std::vector<std::string>{"Golfer.lst"});
    EXPECT_EQ(data.Read("Golfer.lst"), "old");
    EXPECT_EQ(WritePathFile(data.File("out.csv"), "x"), 0);
    EXPECT_EQ(data.Read("out.csv"), "x");
}

TEST_F(DosTest, ShouldLeaveTheOldFileWholeWhenAnyStepOfARewriteFails) {
    // These are the steps of a rewrite as the hook hears them. The last one, the rename, is what
    // puts the new contents under the name, so a failure up to and including it must leave the old
    // contents readable.
    for (const char* failing : {"create", "write", "sync", "close", "rename"}) {
        data.Write("Golfer.lst", "old contents");
        // The hook returns the errno to fail with, or 0 to let the step go ahead. ENOSPC comes out
        // of WriteWholeFile as DiskFull.
        machine.dos.failStep = [failing](std::string_view step) {
            return step == failing ? ENOSPC : 0;
        };
        EXPECT_EQ(WriteWholeFile("Golfer.lst", "new"), ErrorCode::DiskFull) << failing;
        EXPECT_EQ(data.Read("Golfer.lst"), "old contents") << failing;
        // One entry means that the temporary file was removed as well, whichever step failed.
        EXPECT_EQ(Entries(data.Path()), std::vector<std::string>{"Golfer.lst"}) << failing;
    }
    machine.dos.failStep = nullptr;
    EXPECT_EQ(WriteWholeFile("Golfer.lst", "new"), 0);
    EXPECT_EQ(data.Read("Golfer.lst"), "new");
}

TEST_F(DosTest, ShouldKeepTheModeOfAFileItReplaces) {
    data.Write("Select.dft", "a");
    // Owner-only is narrower than what a new file gets under a common umask such as 022, so a
    // rewrite that forgot the old mode would show as 0644.
    fs::permissions(data.Path() / "Select.dft", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(WriteWholeFile("Select.dft", "b"), 0);
    EXPECT_EQ(fs::status(data.Path() / "Select.dft").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// What a file service makes of a name that is no regular file: a refusal at once, never a wait
// on a FIFO or an endless read of a device.
TEST_F(DosTest, ShouldReadOnlyRegularFilesAndRefuseTheRestAtOnce) {
    TempDir floppy;
    machine.config.driveA = floppy.Path().string();
    data.Write("real.lst", "abc");
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link to a FIFO",
         [](const fs::path& p) {
             ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0644), 0);
             fs::create_symlink(p.filename().string() + ".fifo", p);
         }},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        c.make(data.Path() / "ODD.LST");
        std::string bytes;
        EXPECT_EQ(ReadWholeFile("odd.lst", bytes, 100), ErrorCode::PathFileAccessError) << c.what;
        EXPECT_EQ(FileExists("odd.lst"), 0) << c.what;
        EXPECT_EQ(CopyFile("odd.lst", "A:odd.lst"), ErrorCode::PathFileAccessError) << c.what;
        int16_t handle = 0;
        int16_t error = 0;
        OpenHandle("odd.lst", 0, 0, handle, error);
        EXPECT_EQ(error, 5) << c.what;
        fs::remove_all(data.Path() / "ODD.LST");
        fs::remove(data.Path() / "ODD.LST.fifo");
    }
    EXPECT_TRUE(fs::is_empty(floppy.Path()));
    // A link to a regular file is read like the file.
    fs::create_symlink("real.lst", data.Path() / "link.lst");
    std::string bytes;
    EXPECT_EQ(ReadWholeFile("link.lst", bytes, 100), 0);
    EXPECT_EQ(bytes, "abc");
}

TEST_F(DosTest, ShouldReadNoMoreThanItIsAskedFor) {
    data.Write("Course.lst", "0123456789");
    std::string bytes;
    EXPECT_EQ(ReadWholeFile("Course.lst", bytes, 4), 0);
    EXPECT_EQ(bytes, "0123");
    // A limit of 0 succeeds and must clear the four characters left in `bytes` by the read before.
    EXPECT_EQ(ReadWholeFile("Course.lst", bytes, 0), 0);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(ReadWholeFile("Course.lst", bytes, 100), 0);
    EXPECT_EQ(bytes, "0123456789");
}

// Sets the umask for the life of the object.
class UmaskScope {
public:
    // umask sets the new mask and returns the old one in a single call, which is the only way to
    // learn the value to put back.
    explicit UmaskScope(mode_t mask) : previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous); }
    // A copy would restore the mask a second time, at the end of its own life, so copying is ruled
    // out.
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t previous;
};

mode_t ModeOf(const fs::path& path) {
    // lstat looks at the name itself. With stat, a link left in place would pass for the regular
    // file it points at.
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    EXPECT_TRUE(S_ISREG(info.st_mode)) << path << " is no regular file";
    // The mask 07777 keeps the set-user-id, set-group-id and sticky bits, so a set-user-id bit
    // carried over would fail the comparison.
    return info.st_mode & 07777;
}

// A rewrite, and a backup copy, keep the permissions of the regular file they replace, but
// never more than the umask lets a new file have; whatever a link points at hands nothing on.
TEST_F(DosTest, ShouldGiveAReplacedFileItsOldModeWithinTheUmaskAndNeverALinksTarget) {
    TempDir floppy;
    machine.config.driveA = floppy.Path().string();
    data.Write("Course.lst", "course");
    TempDir elsewhere;
    elsewhere.Write("private", "p");
    fs::permissions(elsewhere.Path() / "private", fs::perms::owner_read | fs::perms::owner_write);
    // A new file gets 0666 less the umask; a replaced regular file gets only those of its old bits
    // that a new file could have. So 04755 under 022 gives 0644, losing the execute and
    // set-user-id bits, and 0640 under 077 gives 0600. A link counts as no file: under 002 the
    // result is 0664, although its target is 0600.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;  // what stands under the name before
        mode_t umask;
        mode_t mode;  // of the file after
    } cases[] = {
        {"no file", [](const fs::path&) {}, 022, 0644},
        {"a file of mode 0600", [](const fs::path& p) { MakeFile(p, 0600); }, 022, 0600},
        {"a file of mode 0666", [](const fs::path& p) { MakeFile(p, 0666); }, 022, 0644},
        {"a set-user-id file of mode 4755", [](const fs::path& p) { MakeFile(p, 04755); }, 022,
         0644},
        {"a file of mode 0640 under umask 077", [](const fs::path& p) { MakeFile(p, 0640); }, 077,
         0600},
        {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, 022,
         0644},
        {"a link to a file of mode 0600",
         [&](const fs::path& p) { fs::create_symlink(elsewhere.Path() / "private", p); }, 002,
         0664},
    };
    for (const auto& c : cases) {
        for (const bool copy : {false, true}) {
            const fs::path path = (copy ? floppy.Path() : data.Path()) / "Select.dft";
            c.make(path);
            // The mask is set after the old file is made and lasts to the end of this pass, so it
            // covers the rewrite or copy and nothing of the next case.
            UmaskScope mask(c.umask);
            ASSERT_EQ(
                copy ? CopyFile("Course.lst", "A:Select.dft") : WriteWholeFile("Select.dft", "new"),
                0)
                << c.what;
            EXPECT_EQ(ModeOf(path), c.mode) << c.what << (copy ? ", a backup copy" : "");
            fs::remove(path);
        }
    }
    // The links themselves were replaced: the device is still a device, and the private file keeps
    // both its contents and its mode.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(elsewhere.Read("private"), "p");
    EXPECT_EQ(ModeOf(elsewhere.Path() / "private"), 0600);
}

// A file the user has made read-only is not replaced, as DOS refused to write one.
TEST_F(DosTest, ShouldRefuseToReplaceAReadOnlyFile) {
    TempDir floppy;
    machine.config.driveA = floppy.Path().string();
    data.Write("Golfer.lst", "golfers");
    for (const mode_t mode : {0444U, 0400U, 0U}) {
        MakeFile(data.Path() / "Course.lst", mode, "courses");
        MakeFile(floppy.Path() / "Golfer.lst", mode, "old copy");
        EXPECT_EQ(WriteWholeFile("Course.lst", "new"), ErrorCode::PermissionDenied) << mode;
        EXPECT_EQ(CopyFile("Golfer.lst", "A:Golfer.lst"), ErrorCode::PermissionDenied) << mode;
        EXPECT_EQ(data.Read("Course.lst"), "courses") << mode;
        EXPECT_EQ(floppy.Read("Golfer.lst"), "old copy") << mode;
        EXPECT_EQ(Entries(data.Path()), (std::vector<std::string>{"Course.lst", "Golfer.lst"}));
        EXPECT_EQ(Entries(floppy.Path()), std::vector<std::string>{"Golfer.lst"});
        fs::remove(data.Path() / "Course.lst");
        fs::remove(floppy.Path() / "Golfer.lst");
    }
}

// Lowers the file-size limit for the life of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit lowered = previous;
        // Only the soft limit is lowered. A process may raise that back up to its hard limit
        // without privileges, which the destructor relies on.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &previous); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
};

// Past the limit the write fails as on a full disk, instead of the program being ended.
TEST_F(DosTest, ShouldFailARewritePastTheFileSizeLimitLikeAFullDisk) {
    data.Write("ANN.GLF", std::string(3000, 'r'));
    {
        // 5000 bytes pass the limit of 4096 and the five of "small" do not, so the second write
        // shows that the failure left the program able to save. By default the system ends a
        // process that passes this limit, with the signal SIGXFSZ; here the write has to return an
        // error instead.
        FileSizeLimit limit(4096);
        EXPECT_EQ(WriteWholeFile("ANN.GLF", std::string(5000, 'n')), ErrorCode::DiskFull);
        EXPECT_EQ(WriteWholeFile("Select.dft", "small"), 0);
    }
    EXPECT_EQ(data.Read("ANN.GLF"), std::string(3000, 'r'));
    EXPECT_EQ(Entries(data.Path()), (std::vector<std::string>{"ANN.GLF", "Select.dft"}));
}

// A copy killed in the middle of a rewrite leaves its temporary file; the next copy to claim
// the directory removes it, and nothing but the program's own regular temporary files. It
// does so under the change lock, which is made for it.
TEST_F(DosTest, ShouldRemoveLeftoverTempFilesWhenItClaimsTheDirectory) {
    data.Write(".tallyholm-Ab12Cd", "half a file");
    data.Write(".tallyholm-XXXXXX", "another");
    const std::vector<std::string> kept = {
        ".tallyholm-12345", ".tallyholm-123456.bak", ".tallyholm-DIR123", ".tallyholm-LNK123",
        ".tallyholm.claim", ".tallyholm.lock",       "Golfer.lst",        "tallyholm-123456",
    };
    data.Write(".tallyholm-12345", "");
    data.Write(".tallyholm-123456.bak", "");
    fs::create_directory(data.Path() / ".tallyholm-DIR123");
    data.Write("Golfer.lst", "golfers");
    fs::create_symlink("Golfer.lst", data.Path() / ".tallyholm-LNK123");
    data.Write("tallyholm-123456", "");
    EXPECT_TRUE(ClaimDataDirectory(ClaimRole::Screens));
    EXPECT_EQ(Entries(data.Path()), kept);
    EXPECT_EQ(data.Read("Golfer.lst"), "golfers");

    // A second copy, refused, leaves the first one's files alone.
    data.Write(".tallyholm-Zz99Zz", "being written");
    HeadlessConsole other;
    Machine second(other, machine.config);
    MachineScope secondScope(second);
    EXPECT_FALSE(ClaimDataDirectory(ClaimRole::Screens));
    EXPECT_TRUE(data.Has(".tallyholm-Zz99Zz"));
}

TEST_F(DosTest, ShouldNameTheFileAndTheReasonOfTheLastFailedStep) {
    TempDir floppy;
    machine.config.driveA = floppy.Path().string();
    fs::create_directory(data.Path() / "Course.lst");
    struct Case {
        const char* what;
        std::function<int16_t()> step;
        std::string line;
    };
    const Case cases[] = {
        {"a write the disk refused",
         [this] {
             machine.dos.failStep = [](std::string_view s) { return s == "write" ? ENOSPC : 0; };
             return WriteWholeFile("Golfer.lst", "x");
         },
         "Golfer.lst: No space left on device"},
        {"a backup drive's file, by its path",
         [this] {
             machine.dos.failStep = [](std::string_view s) { return s == "create" ? EROFS : 0; };
             return WriteWholeFile("A:GOLFER.LST", "x");
         },
         floppy.File("GOLFER.LST") + ": Read-only file system"},
        {"a file on a file system mounted read-only",
         [this] {
             data.Write("Golfer.lst", "golfers");
             machine.dos.failStep = [](std::string_view s) { return s == "access" ? EROFS : 0; };
             return WriteWholeFile("Golfer.lst", "x");
         },
         "Golfer.lst: Read-only file system"},
        {"a file of a change on a file system mounted read-only",
         [this] {
             machine.dos.failStep = [](std::string_view s) { return s == "access" ? EROFS : 0; };
             return ChangeFiles({{"Golfer.lst", "x"}, {"ANN.GLF", std::nullopt}});
         },
         "Golfer.lst: Read-only file system"},
        {"a failure with no system reason",
         [] {
             std::string bytes;
             return ReadWholeFile("Course.lst", bytes, 4096);
         },
         "Course.lst: Path/File access error"},
        {"a failure the program found, by the file's name on disk",
         [] { return NoteFileFailure("ANN     .GLF", "damaged"), ErrorCode::InputPastEnd; },
         "ANN.GLF: damaged"},
    };
    for (const Case& c : cases) {
        const int16_t code = c.step();
        machine.dos.failStep = nullptr;
        EXPECT_NE(code, 0) << c.what;
        EXPECT_EQ(FailureLine(code), c.line) << c.what;
    }
}

class DriveTest : public HeadlessTest {
protected:
    TempDir floppy;
};

TEST_F(DriveTest, ShouldCopyAFileWithItsDateAndTime) {
    machine.config.driveA = floppy.Path().string();
    data.Write("Course.lst", std::string(128, 'c'));
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(data.Path() / "Course.lst", old);
    floppy.Write("COURSE.LST", "stale");
    EXPECT_EQ(CopyFile("Course.lst", "A:Course.lst"), 0);
    EXPECT_EQ(floppy.Read("COURSE.LST"), std::string(128, 'c'));
    EXPECT_EQ(fs::last_write_time(floppy.Path() / "COURSE.LST"), old);
    EXPECT_EQ(CopyFile("Missing.GLF", "A:Missing.GLF"), ErrorCode::FileNotFound);
    EXPECT_EQ(CopyFile("Course.lst", "B:Course.lst"), ErrorCode::PathNotFound);
    data.Write("Empty.GLF", "");
    EXPECT_EQ(CopyFile("Empty.GLF", "A:\\Empty.GLF"), 0);
    EXPECT_EQ(floppy.Read("Empty.GLF"), "");
}

TEST_F(DriveTest, ShouldAnswerTheDriveTestFromTheSettings) {
    machine.config.driveA = floppy.Path().string();
    machine.config.driveB = (floppy.Path() / "absent").string();
    // The answers are 0 for a drive whose directory is there, 2 for one set to a path that is
    // absent or no directory, and 3 for a letter with no drive to test.
    EXPECT_EQ(DriveReady("A"), 0);
    EXPECT_EQ(DriveReady("a:"), 0);
    EXPECT_EQ(DriveReady("B"), 2);
    EXPECT_EQ(DriveReady("C"), 3);  // hard disks are not tested
    machine.config.driveB.clear();
    EXPECT_EQ(DriveReady("B"), 3);
    floppy.Write("file", "");
    machine.config.driveA = floppy.File("file");
    EXPECT_EQ(DriveReady("A"), 2);
    std::string drive = "X:";
    CurrentDrive(drive);
    EXPECT_EQ(drive, "C:");
}

TEST_F(DosTest, ShouldReadByHandleAndReportAShortRead) {
    data.Write("tlh.hlp", "0123456789");
    int16_t handle = 0, error = 0, got = 0;
    OpenHandle("TLH.HLP", 0, 0, handle, error);
    ASSERT_EQ(error, 0);
    std::vector<uint8_t> buffer;
    // Positions count from 1, so 4 is the byte '3'. The three bytes go in from index 2 of the
    // buffer, which grows to five, and indexes 2 to 4 hold "345".
    SeekHandle(handle, 4);
    ReadHandle(handle, buffer, 2, 3, got, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(got, 3);
    EXPECT_EQ(std::string(buffer.begin() + 2, buffer.end()), "345");
    // Ten bytes are asked for and four are left, "6789". A short read gives error -1 but still
    // delivers the bytes and their count.
    ReadHandle(handle, buffer, 0, 10, got, error);
    EXPECT_EQ(error, -1);
    EXPECT_EQ(got, 4);
    std::string record(2, ' ');
    // Offset 2 in "6789" is '8', and the record's length of two sets how much is copied.
    CopyFromMemory(buffer, 0, 2, record);
    EXPECT_EQ(record, "89");
    CloseHandle(handle);
    OpenHandle("none.hlp", 0, 0, handle, error);
    EXPECT_EQ(error, 2);
}

TEST_F(DosTest, ShouldRefuseASecondCopyInTheSameDataDirectory) {
    EXPECT_TRUE(ClaimDataDirectory(ClaimRole::Screens));
    HeadlessConsole other;
    Machine second(other, machine.config);
    MachineScope secondScope(second);
    EXPECT_FALSE(ClaimDataDirectory(ClaimRole::Screens));
}

}  // namespace
}  // namespace tlh
