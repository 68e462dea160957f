// DOS files, drives and printer over a temporary data directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/dos.h"
#include "platform/machine.h"
#include "tests/testing/headless_fixture.h"

namespace tlh {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessTest;
using testing::TempDir;

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ErrorCodes, ShouldMapSystemErrorsToTheClassicNumbers) {
    const std::pair<int, int16_t> cases[] = {
        {ENOENT, 53}, {ENOSPC, 61}, {EDQUOT, 61}, {EMFILE, 67}, {EACCES, 70},
        {EROFS, 70},  {ENOTDIR, 76}, {EIO, 57},   {ENXIO, 68},  {EISDIR, 75},
        {ENAMETOOLONG, 64}, {EPROTO, 57},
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
    EXPECT_EQ(FileExists("golfer.LST"), -1);
    // Rewriting keeps the spelling on disk instead of adding a second file.
    EXPECT_EQ(WriteWholeFile("Golfer.lst", "xyz"), 0);
    EXPECT_EQ(Entries(data.Path()), std::vector<std::string>{"GOLFER.LST"});
    EXPECT_EQ(data.Read("GOLFER.LST"), "xyz");
}

TEST_F(DosTest, ShouldGiveANewFileTheProgramsSpellingWithoutFillingBlanks) {
    EXPECT_EQ(WriteWholeFile("Course.lst", ""), 0);
    EXPECT_EQ(WriteWholeFile("SMITH   .GLF", "r"), 0);
    EXPECT_EQ(Entries(data.Path()), (std::vector<std::string>{"Course.lst", "SMITH.GLF"}));
    EXPECT_EQ(FileExists("SMITH   .GLF"), -1);
}

TEST_F(DosTest, ShouldNeverReachOutsideTheDataDirectory) {
    const std::string hostile[] = {"../escape.GLF", "a/b.GLF", "..", "x\\y", ""};
    for (const std::string& name : hostile) {
        EXPECT_EQ(DiskPath(name), "") << name;
        EXPECT_NE(WriteWholeFile(name, "x"), 0) << name;
        EXPECT_EQ(FileExists(name), 0) << name;
    }
    EXPECT_FALSE(fs::exists(data.Path().parent_path() / "escape.GLF"));
    EXPECT_TRUE(Entries(data.Path()).empty());
}

TEST_F(DosTest, ShouldReportMissingFilesAndDirectories) {
    std::string bytes;
    EXPECT_EQ(ReadWholeFile("none.lst", bytes, 100), ErrorCode::FileNotFound);
    EXPECT_EQ(DeleteFile("none.lst"), ErrorCode::FileNotFound);
    fs::create_directory(data.Path() / "DIR.LST");
    EXPECT_EQ(ReadWholeFile("dir.lst", bytes, 100), ErrorCode::PathFileAccessError);
    EXPECT_EQ(FileExists("dir.lst"), 0);
}

TEST_F(DosTest, ShouldLeaveTheOldFileWholeWhenAnyStepOfARewriteFails) {
    for (const char* failing : {"create", "write", "sync", "close", "rename"}) {
        data.Write("Golfer.lst", "old contents");
        machine.dos.failStep = [failing](std::string_view step) {
            return step == failing ? ENOSPC : 0;
        };
        EXPECT_EQ(WriteWholeFile("Golfer.lst", "new"), ErrorCode::DiskFull) << failing;
        EXPECT_EQ(data.Read("Golfer.lst"), "old contents") << failing;
        EXPECT_EQ(Entries(data.Path()), std::vector<std::string>{"Golfer.lst"}) << failing;
    }
    machine.dos.failStep = nullptr;
    EXPECT_EQ(WriteWholeFile("Golfer.lst", "new"), 0);
    EXPECT_EQ(data.Read("Golfer.lst"), "new");
}

TEST_F(DosTest, ShouldKeepTheModeOfAFileItReplaces) {
    data.Write("Select.dft", "a");
    fs::permissions(data.Path() / "Select.dft", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(WriteWholeFile("Select.dft", "b"), 0);
    EXPECT_EQ(fs::status(data.Path() / "Select.dft").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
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
    EXPECT_EQ(CopyFile("Missing.GLF", "A:Missing.GLF"), -1);
    EXPECT_EQ(CopyFile("Course.lst", "B:Course.lst"), -1);
    data.Write("Empty.GLF", "");
    EXPECT_EQ(CopyFile("Empty.GLF", "A:\\Empty.GLF"), 0);
    EXPECT_EQ(floppy.Read("Empty.GLF"), "");
}

TEST_F(DriveTest, ShouldAnswerTheDriveTestFromTheSettings) {
    machine.config.driveA = floppy.Path().string();
    machine.config.driveB = (floppy.Path() / "absent").string();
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

class PrinterTest : public HeadlessTest {};

TEST_F(PrinterTest, ShouldBeReadyOnlyOnTheFirstPortWhenTheTargetCanBeWritten) {
    EXPECT_EQ(PrinterReady(1), -1);
    EXPECT_EQ(PrinterReady(2), 0);
    EXPECT_EQ(PrinterReady(4), 0);
    machine.config.printer = (data.Path() / "no" / "such" / "printer").string();
    EXPECT_EQ(PrinterReady(1), 0);
    EXPECT_EQ(PrinterPrint("x"), ErrorCode::DeviceUnavailable);
}

TEST_F(PrinterTest, ShouldAppendEachReportAsUtf8Lines) {
    data.Write("printer.txt", "earlier\n");
    EXPECT_EQ(PrinterPrint("Tallyholm \xFA"), 0);
    EXPECT_EQ(PrinterPrint("Page", false), 0);
    EXPECT_EQ(PrinterPrint(" 1"), 0);
    EXPECT_EQ(EndPrintJob(), 0);
    EXPECT_EQ(data.Read("printer.txt"), "earlier\nTallyholm ·\nPage 1\n");
}

TEST_F(PrinterTest, ShouldPipeAJobToTheConfiguredCommand) {
    machine.config.printer = "|cat > '" + data.File("piped.txt") + "'";
    EXPECT_EQ(PrinterReady(1), -1);
    EXPECT_EQ(PrinterPrint("line one"), 0);
    EXPECT_EQ(PrinterPrint("line two"), 0);
    EXPECT_EQ(EndPrintJob(), 0);
    EXPECT_EQ(data.Read("piped.txt"), "line one\nline two\n");
    machine.config.printer = "|cat > /dev/null; exit 3";
    EXPECT_EQ(PrinterPrint("lost"), 0);
    EXPECT_EQ(EndPrintJob(), ErrorCode::DeviceIoError);
}

TEST_F(DosTest, ShouldReadByHandleAndReportAShortRead) {
    data.Write("tlh.hlp", "0123456789");
    int16_t handle = 0, error = 0, got = 0;
    OpenHandle("TLH.HLP", 0, 0, handle, error);
    ASSERT_EQ(error, 0);
    std::vector<uint8_t> buffer;
    SeekHandle(handle, 4);
    ReadHandle(handle, buffer, 2, 3, got, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(got, 3);
    EXPECT_EQ(std::string(buffer.begin() + 2, buffer.end()), "345");
    ReadHandle(handle, buffer, 0, 10, got, error);
    EXPECT_EQ(error, -1);
    EXPECT_EQ(got, 4);
    std::string record(2, ' ');
    CopyFromMemory(buffer, 0, 2, record);
    EXPECT_EQ(record, "89");
    CloseHandle(handle);
    OpenHandle("none.hlp", 0, 0, handle, error);
    EXPECT_EQ(error, 2);
}

TEST_F(DosTest, ShouldRefuseASecondCopyInTheSameDataDirectory) {
    EXPECT_TRUE(ClaimDataDirectory());
    HeadlessConsole other;
    Machine second(other, machine.config);
    MachineScope secondScope(second);
    EXPECT_FALSE(ClaimDataDirectory());
}

}  // namespace
}  // namespace tlh
