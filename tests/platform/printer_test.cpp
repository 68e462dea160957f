// The printer port: the bytes each kind of printer gets, the readiness test, and the printer
// command, whose output never reaches the program's terminal and whose complaints fail the job.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/dos.h"
#include "platform/printer.h"
#include "tests/testing/headless_fixture.h"

namespace tlh {
namespace {

using testing::HeadlessTest;

// A report of two lines and a page end, with a code page 437 box corner and a middle dot.
constexpr std::string_view kReport = "\xC9 Tallyholm \xFA\n\f\nPage 2\n";

TEST(PrinterBytesTest, ShouldGiveADeviceCodePage437WithCrLfAndOthersUtf8WithLf) {
    EXPECT_EQ(PrinterBytes(kReport, true), "\xC9 Tallyholm \xFA\r\n\f\r\nPage 2\r\n");
    EXPECT_EQ(PrinterBytes(kReport, false), "╔ Tallyholm ·\n\f\nPage 2\n");
}

class PrinterTest : public HeadlessTest {};

TEST_F(PrinterTest, ShouldBeReadyOnlyOnTheFirstPortWhenTheTargetCanBeWritten) {
    EXPECT_EQ(PrinterReady(1), -1);
    EXPECT_EQ(PrinterReady(2), 0);
    EXPECT_EQ(PrinterReady(4), 0);
    machine.config.printer = (data.Path() / "no" / "such" / "printer").string();
    EXPECT_EQ(PrinterReady(1), 0);
    EXPECT_EQ(PrintReport("x\n"), ErrorCode::DeviceUnavailable);
    EXPECT_EQ(FailureLine(ErrorCode::DeviceUnavailable),
              machine.config.printer + ": No such file or directory");
}

// The command line's report command takes the reports the program prints; nothing reaches
// the printer setting's target, even one that is not ready.
TEST_F(PrinterTest, ShouldKeepCapturedReportsAndSendNothing) {
    machine.config.printer = (data.Path() / "no" / "such" / "printer").string();
    machine.dos.printerCapture = std::string();
    EXPECT_EQ(PrinterReady(1), -1);
    EXPECT_EQ(PrintReport(kReport), 0);
    EXPECT_EQ(PrintReport("x\n"), 0);
    EXPECT_EQ(*machine.dos.printerCapture, std::string(kReport) + "x\n");
    machine.config.printer.clear();
    EXPECT_EQ(PrintReport("y\n"), 0);
    EXPECT_FALSE(data.Has("tallyholm.prn"));
}

TEST_F(PrinterTest, ShouldBeReadyForACommandOnlyWhenItsProgramCanBeStarted) {
    const std::pair<const char*, int16_t> cases[] = {
        {"|cat", -1},
        {"|  LANG=C cat -u", -1},
        {"|/bin/cat", -1},
        {"|exec cat", -1},
        {"|", 0},
        {"|   ", 0},
        {"|no-such-printer-command-here -d lp0", 0},
        {"|/no/such/lp", 0},
        {"|/etc/passwd", 0},  // there, but no program
    };
    for (const auto& [command, ready] : cases) {
        machine.config.printer = command;
        EXPECT_EQ(PrinterReady(1), ready) << command;
    }
}

TEST_F(PrinterTest, ShouldAppendEachReportWholeToAFileAsUtf8) {
    data.Write("printer.txt", "earlier\n");
    EXPECT_EQ(PrintReport(kReport), 0);
    EXPECT_EQ(PrintReport("next\n"), 0);
    EXPECT_EQ(data.Read("printer.txt"), "earlier\n╔ Tallyholm ·\n\f\nPage 2\nnext\n");
}

TEST_F(PrinterTest, ShouldSendACharacterDeviceTheBytesOfADosPrinter) {
    // A pseudo-terminal in raw mode stands in for the printer port: it passes bytes unchanged.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    std::array<char, 128> name{};
    ASSERT_EQ(::ptsname_r(master, name.data(), name.size()), 0);
    const int slave = ::open(name.data(), O_RDWR | O_NOCTTY);
    termios modes{};
    ::tcgetattr(slave, &modes);
    ::cfmakeraw(&modes);
    ::tcsetattr(slave, TCSANOW, &modes);
    machine.config.printer = name.data();

    EXPECT_EQ(PrintReport(kReport), 0);
    EXPECT_EQ(testing::ReadUntilQuiet(master, 100), PrinterBytes(kReport, true));
    ::close(slave);
    ::close(master);
}

// Runs a report through the printer command with the test's own standard output and error
// output caught in a file, as the terminal would have shown them; answers what reached them.
std::string PrintCatchingOwnOutput(int16_t& result) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE* caught = std::tmpfile();
    const int savedOut = ::dup(STDOUT_FILENO);
    const int savedErr = ::dup(STDERR_FILENO);
    ::dup2(::fileno(caught), STDOUT_FILENO);
    ::dup2(::fileno(caught), STDERR_FILENO);
    result = PrintReport(kReport);
    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    ::close(savedOut);
    ::close(savedErr);
    std::string text;
    std::rewind(caught);
    for (int c = std::fgetc(caught); c != EOF; c = std::fgetc(caught)) {
        text.push_back(static_cast<char>(c));
    }
    std::fclose(caught);
    return text;
}

TEST_F(PrinterTest, ShouldPipeTheReportToTheCommandAsUtf8) {
    machine.config.printer = "|cat > '" + data.File("piped.txt") + "'; echo request id is lp-1";
    int16_t result = -1;
    EXPECT_EQ(PrintCatchingOwnOutput(result), "") << "the command's output is the program's";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(data.Read("piped.txt"), PrinterBytes(kReport, false));
}

TEST_F(PrinterTest, ShouldFailTheJobOnTheCommandsErrorOutputOrStatusAndKeepItOffTheTerminal) {
    struct Case {
        const char* command;
        const char* line;  // the exit line's reason
    };
    const Case cases[] = {
        {"cat >/dev/null; echo request id is lp-7; echo 'lp: printer on fire' >&2; exit 1",
         "lp: printer on fire"},
        {"cat >/dev/null; echo 'lp: warning only' >&2", "lp: warning only"},
        {"cat >/dev/null; exit 3", "the command exited with status 3"},
        {"echo on the screen >/dev/tty; cat >/dev/null", nullptr},  // no terminal to reach
        {"no-such-printer-command-here", nullptr},
    };
    for (const Case& c : cases) {
        machine.config.printer = std::string("|") + c.command;
        int16_t result = 0;
        EXPECT_EQ(PrintCatchingOwnOutput(result), "") << c.command;
        EXPECT_EQ(result, ErrorCode::DeviceIoError) << c.command;
        if (c.line != nullptr) {
            EXPECT_EQ(FailureLine(result), machine.config.printer + ": " + c.line) << c.command;
        }
    }
}

}  // namespace
}  // namespace tlh
