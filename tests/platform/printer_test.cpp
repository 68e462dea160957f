// The printer port: the bytes each kind of printer gets, the readiness test, the printer
// command, whose output never reaches the program's terminal and whose complaints fail the job,
// and the printers that do not take their report, which never hold the program up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/error_codes.h"
#include "platform/printer.h"
#include "platform/services.h"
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

TEST_F(PrinterTest, ShouldBeReadyForACommandOnlyWhenItsProgramCanBeStarted) {
    const std::pair<const char*, int16_t> cases[] = {
        {"|cat", -1},
        {"|  LANG=C cat -u", -1},
        {"|/bin/cat", -1},
        {"|exec cat", -1},
        {"|exit 3", -1},  // a builtin: its failure is the job's, a Device I/O Error
        {"|: ; cat", -1},
        {"|printf x", -1},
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

// A printer set to a file the program keeps in the data directory, in any letter case or
// through a link, is not ready and takes no report, and the exit line says why; the default
// printer file is the printer it always was.
TEST_F(PrinterTest, ShouldNeverWriteAReportIntoADataFile) {
    const testing::TempDir elsewhere;
    const std::vector<std::string> files = {
        "Course.lst", "Golfer.lst", "default.dft", "Select.dft",       "Course.hcp",
        "ANN.GLF",    "ANN.GLH",    "tlh.hlp",     ".tallyholm.claim", ".tallyholm.ids"};
    for (const std::string& name : files) {
        data.Write(name, "kept");
    }
    std::filesystem::create_symlink(data.File("Golfer.lst"), elsewhere.File("lp"));
    std::vector<std::string> printers;
    for (const std::string& name : files) {
        printers.push_back(data.File(name));
    }
    printers.push_back(data.File("GOLFER.LST"));
    printers.push_back(data.File("ann.glf"));
    printers.push_back(elsewhere.File("lp"));
    for (const std::string& printer : printers) {
        machine.config.printer = printer;
        machine.exitNotes.clear();
        EXPECT_EQ(PrinterReady(1), 0) << printer;
        EXPECT_EQ(PrintReport(kReport), ErrorCode::DeviceUnavailable) << printer;
        EXPECT_EQ(machine.exitNotes,
                  std::vector<std::string>{"tallyholm: " + printer +
                                           ": the printer is a file Tallyholm keeps in the data "
                                           "directory; set TALLYHOLM_PRINTER to another"})
            << printer;
    }
    for (const std::string& name : files) {
        EXPECT_EQ(data.Read(name), "kept") << name;
    }
    machine.config.printer.clear();
    EXPECT_EQ(PrinterReady(1), -1);
    EXPECT_EQ(PrintReport(kReport), 0);
    EXPECT_EQ(data.Read("tallyholm.prn"), PrinterBytes(kReport, false));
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

// ---- Printers that do not take their report ------------------------------------------------

// The waits of these tests are real ones: the printer's wait is made short.
constexpr int kWaitMs = 200;

// More than any pipe or terminal line holds, so that a printer that reads nothing is stuck.
const std::string kLongReport(size_t{1} << 20, 'x');

// What a job cost: the real time it took and the processor time the program used meanwhile.
struct JobCost {
    int64_t elapsedMs = 0;
    int64_t processorMs = 0;
};

int64_t ProcessorMs() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return int64_t{t.tv_sec} * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

JobCost Timed(const std::function<void()>& job) {
    const auto start = std::chrono::steady_clock::now();
    const int64_t processorStart = ProcessorMs();
    job();
    return {std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                  start)
                .count(),
            ProcessorMs() - processorStart};
}

// A pseudo-terminal's line, in raw mode; its master side is never read.
struct UnreadTerminal {
    UnreadTerminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(master, 0);
        ::grantpt(master);
        ::unlockpt(master);
        std::array<char, 128> name{};
        ::ptsname_r(master, name.data(), name.size());
        path = name.data();
        slave = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        termios modes{};
        ::tcgetattr(slave, &modes);
        ::cfmakeraw(&modes);
        ::tcsetattr(slave, TCSANOW, &modes);
    }
    ~UnreadTerminal() {
        ::close(slave);
        ::close(master);
    }
    UnreadTerminal(const UnreadTerminal&) = delete;
    UnreadTerminal& operator=(const UnreadTerminal&) = delete;
    int master = -1;
    int slave = -1;
    std::string path;
};

class PrinterWaitTest : public PrinterTest {
protected:
    PrinterWaitTest() { machine.config.printerWaitMilliseconds = kWaitMs; }

    std::string MakeFifo(const std::string& name) const {
        const std::string path = data.File(name);
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path;
    }
};

// A FIFO nobody reads is a printer that is not ready, found at once; one with a reader gets the
// report as a file does, and its reader sees no end of file between the readiness test and the
// job (a reader that prints each time its writer closes would print an empty page first).
TEST_F(PrinterWaitTest, ShouldFindAFifoWithoutAReaderNotReadyAtOnce) {
    machine.config.printer = MakeFifo("lp.fifo");
    int16_t ready = 0;
    int16_t result = 0;
    const JobCost cost = Timed([&] {
        ready = PrinterReady(1);
        result = PrintReport(kReport);
    });
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(result, ErrorCode::DeviceUnavailable);
    EXPECT_LT(cost.elapsedMs, kWaitMs);
    EXPECT_EQ(FailureLine(result), machine.config.printer + ": nothing reads from the FIFO");

    const int reader = ::open(machine.config.printer.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(PrinterReady(1), -1);
    std::array<char, 16> nothing{};
    EXPECT_EQ(::read(reader, nothing.data(), nothing.size()), -1) << "an end of file came";
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_EQ(PrintReport(kReport), 0);
    EXPECT_EQ(testing::ReadUntilQuiet(reader, 50), PrinterBytes(kReport, false));
    ::close(reader);
}

// A printer port that takes nothing, a FIFO whose reader never reads or a terminal line nobody
// reads, fails the job once it has taken nothing for the printer's wait; the wait sleeps.
TEST_F(PrinterWaitTest, ShouldFailAPrinterThatTakesNothingWithinItsWait) {
    const UnreadTerminal terminal;
    const std::string fifo = MakeFifo("stuck.fifo");
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const std::string& printer : {terminal.path, fifo}) {
        machine.config.printer = printer;
        int16_t result = 0;
        const JobCost cost = Timed([&] {
            ASSERT_EQ(PrinterReady(1), -1);
            result = PrintReport(kLongReport);
        });
        EXPECT_EQ(result, ErrorCode::DeviceIoError) << printer;
        EXPECT_EQ(FailureLine(result),
                  printer + ": the printer took nothing of the report for 200 milliseconds");
        EXPECT_GE(cost.elapsedMs, kWaitMs) << printer;
        EXPECT_LT(cost.elapsedMs, 5 * kWaitMs) << printer;
        EXPECT_LT(cost.processorMs, cost.elapsedMs / 2) << printer << ": the wait spun";
    }
    ::close(reader);
}

// The printer command has the printer's wait to take its report and finish. Past it the
// machine's question decides: Yes waits another period, No leaves the command running and the
// screens go on; without the question (the command line) the job fails. A command left
// running is reaped once it ends, at the next wait for a key or the next print.
TEST_F(PrinterWaitTest, ShouldAskAboutACommandThatDoesNotFinishAndReapItWhenLeft) {
    enum class Answer : uint8_t { None, No, Yes };
    struct Case {
        const char* what;
        std::string command;
        std::string_view report;
        Answer answer;
        int16_t result;
        const char* reason;  // the exit line's, when the job failed
        std::function<void()> reap;
    };
    const auto waitForKey = [this] {
        console.Type("k");
        int16_t ascii = 0;
        int16_t scan = 0;
        int16_t left = 0;
        int16_t right = 0;
        WaitKeyOrMouse(0, ascii, scan, left, right);
    };
    const auto nextPrint = [this] {
        machine.config.printer = data.File("after.prn");
        EXPECT_EQ(PrintReport("next\n"), 0);
    };
    const auto readinessTest = [] { EXPECT_EQ(PrinterReady(1), -1); };
    const Case cases[] = {
        {"No with the whole report: the job is not known to have failed", "sleep 30", kReport,
         Answer::No, 0, nullptr, waitForKey},
        {"No before the command took its report", "sleep 30", kLongReport, Answer::No,
         ErrorCode::DeviceIoError, "the command did not take the whole report", nextPrint},
        {"Yes until it finishes", "sleep 0.6; cat >'" + data.File("late.txt") + "'", kReport,
         Answer::Yes, 0, nullptr, nullptr},
        {"nobody to ask", "sleep 30", kReport, Answer::None, ErrorCode::DeviceIoError,
         "the command did not finish within 200 milliseconds", readinessTest},
    };
    for (const Case& c : cases) {
        machine.config.printer = "|" + c.command;
        int asked = 0;
        machine.dos.keepWaitingForPrinter = nullptr;
        if (c.answer != Answer::None) {
            machine.dos.keepWaitingForPrinter = [&] {
                ++asked;
                return c.answer == Answer::Yes;
            };
        }
        int16_t result = -1;
        const JobCost cost = Timed([&] { result = PrintReport(c.report); });
        EXPECT_EQ(result, c.result) << c.what;
        if (c.reason != nullptr) {
            EXPECT_EQ(FailureLine(result), machine.config.printer + ": " + c.reason) << c.what;
        }
        EXPECT_LT(cost.processorMs, cost.elapsedMs / 2) << c.what << ": the wait spun";
        if (c.answer == Answer::Yes) {
            EXPECT_GE(asked, 2) << c.what;
            EXPECT_GE(cost.elapsedMs, 600) << c.what;
            EXPECT_EQ(data.Read("late.txt"), PrinterBytes(kReport, false)) << c.what;
            EXPECT_TRUE(machine.dos.printer.commandsLeft.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(asked, c.answer == Answer::No ? 1 : 0) << c.what;
        EXPECT_LT(cost.elapsedMs, 1000) << c.what << ": the screens were held up";
        ASSERT_EQ(machine.dos.printer.commandsLeft.size(), 1U) << c.what;
        const pid_t command = machine.dos.printer.commandsLeft[0];
        // The command ends (its session with it); until it is reaped it is a zombie.
        ::kill(-command, SIGKILL);
        siginfo_t info{};
        ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(command), &info, WEXITED | WNOWAIT), 0);
        c.reap();
        EXPECT_TRUE(machine.dos.printer.commandsLeft.empty()) << c.what;
        EXPECT_EQ(::waitpid(command, nullptr, WNOHANG), -1) << c.what << ": not reaped";
        EXPECT_EQ(errno, ECHILD) << c.what;
    }
}

// The regular files among the program's open descriptors (a memory file is one), each with
// its descriptor and size: where a command's output kept in the program would show.
struct OpenFile {
    std::string descriptor;
    off_t size = 0;
};
std::vector<OpenFile> OpenFiles() {
    std::vector<OpenFile> files;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            files.push_back({entry.path().filename().string(), info.st_size});
        }
    }
    return files;
}

// The largest of the regular files open now that were not open before: a log the tests'
// output goes to, inherited from whoever runs them, grows on its own and is no file of ours.
off_t LargestNewFile(const std::vector<OpenFile>& before) {
    off_t largest = 0;
    for (const OpenFile& file : OpenFiles()) {
        const bool old = std::any_of(before.begin(), before.end(), [&](const OpenFile& o) {
            return o.descriptor == file.descriptor;
        });
        if (!old) {
            largest = std::max(largest, file.size);
        }
    }
    return largest;
}

// A command that writes 200 MB, half on each output: the program reads them as they come and
// keeps only the start of the error output, so nothing it holds grows with them, and the
// complaint still names the job's failure. Its descriptors all go with the job.
TEST_F(PrinterWaitTest, ShouldKeepOnlyTheStartOfACommandsOutputsWhateverItWrites) {
    machine.config.printerWaitMilliseconds = 50;
    machine.config.printer =
        "|cat >/dev/null; head -c 100000000 /dev/zero; "
        "yes 'lp: out of toner' | head -c 100000000 >&2";
    const std::vector<OpenFile> before = OpenFiles();
    off_t largest = 0;
    int asked = 0;
    machine.dos.keepWaitingForPrinter = [&] {
        ++asked;
        largest = std::max(largest, LargestNewFile(before));
        return true;
    };
    const int16_t result = PrintReport(kReport);
    EXPECT_EQ(result, ErrorCode::DeviceIoError);
    EXPECT_EQ(FailureLine(result), machine.config.printer + ": lp: out of toner");
    EXPECT_GE(asked, 1) << "the command ended before it could be looked at";
    EXPECT_LT(largest, off_t{1} << 20);
    EXPECT_EQ(OpenFiles().size(), before.size());
    EXPECT_TRUE(machine.dos.printer.commandsLeft.empty());
}

// What the question changed on the screen (it is put away at the answer) is shown while the
// job waits on after Yes, not left standing until the next wait for a key.
TEST_F(PrinterWaitTest, ShouldShowTheScreenWithoutTheQuestionWhileItWaitsOn) {
    machine.config.printer = "|cat >/dev/null; sleep 0.4";
    int asked = 0;
    machine.dos.keepWaitingForPrinter = [&] {
        ++asked;
        machine.video.Put(21, 30, Cell{'x', 7});  // the question's window taken down
        return true;
    };
    EXPECT_EQ(PrintReport(kReport), 0);
    EXPECT_GE(asked, 1);
    EXPECT_EQ(machine.video.DirtyRows(), 0U);
}

// A command left running (No) that goes on writing ends on a broken pipe, soon, and is
// reaped: nothing is left to take what it writes.
TEST_F(PrinterWaitTest, ShouldEndACommandLeftRunningThatGoesOnWriting) {
    machine.config.printer = "|cat >/dev/null; while :; do echo printing; done";
    machine.dos.keepWaitingForPrinter = [] { return false; };
    EXPECT_EQ(PrintReport(kReport), 0);
    ASSERT_EQ(machine.dos.printer.commandsLeft.size(), 1U);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!machine.dos.printer.commandsLeft.empty() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        machine.dos.printer.ReapCommandsLeft();
    }
    EXPECT_TRUE(machine.dos.printer.commandsLeft.empty()) << "the command writes on";
}

}  // namespace
}  // namespace tlh
