// The printer port over the printer setting: a character device, a file, or a command run for
// each report with its output taken by the program. Between reports it keeps only what
// PrinterPortState holds: the commands given up on, still to be reaped, and a FIFO held open
// from the readiness test to its job. No wait blocks for ever: every one polls to a deadline.
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/cp437.h"
#include "platform/error_codes.h"
#include "platform/exit.h"
#include "platform/machine.h"
#include "platform/output.h"

namespace tlh {

namespace {

constexpr uint8_t kFormFeed = 12;
constexpr int kCannotRun = 127;  // the shell's status for a command it could not start

const std::string& Target() {
    return ActiveMachine().config.printer;
}

bool IsCommand(const std::string& target) {
    return !target.empty() && target[0] == '|';
}

std::string PrinterPath() {
    const PlatformConfig& config = ActiveMachine().config;
    return config.printer.empty() ? config.dataDirectory + "/" + kDefaultPrinterFile
                                  : config.printer;
}

// Notes why the job failed for the line the program leaves if the user gives up on it.
int16_t Failed(int16_t code, const std::string& cause) {
    DosState& dos = ActiveMachine().dos;
    dos.stepFile = Target().empty() ? kDefaultPrinterFile : Target();
    dos.stepCause = cause;
    return code;
}

int16_t FailedWithErrno(int16_t code) {
    const char* reason = ::strerrordesc_np(errno);
    return Failed(code, reason != nullptr ? reason : "error " + std::to_string(errno));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// ---- Whether a command can start ------------------------------------------------------------

// Words the shell runs itself, which no search of PATH finds: its builtins and the words that
// begin its compound commands.
constexpr std::array<std::string_view, 44> kShellWords = {
    ".",    ":",        "[",        "{",       "(",     "!",     "alias", "break",  "case",
    "cd",   "command",  "continue", "echo",    "eval",  "exec",  "exit",  "export", "false",
    "for",  "getopts",  "hash",     "if",      "jobs",  "kill",  "local", "printf", "pwd",
    "read", "readonly", "return",   "set",     "shift", "test",  "times", "trap",   "true",
    "type", "ulimit",   "umask",    "unalias", "unset", "until", "wait",  "while"};

bool IsSetting(std::string_view word) {
    const size_t equals = word.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return false;
    }
    return std::all_of(word.begin(), word.begin() + static_cast<long>(equals), [](char c) {
        return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               (c >= '0' && c <= '9');
    });
}

// The program a command line starts: its first word after any NAME=value settings.
std::string ProgramOf(std::string_view command) {
    constexpr std::string_view kBlanks = " \t";
    while (true) {
        const size_t start = command.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) {
            return {};
        }
        command.remove_prefix(start);
        const size_t end = std::min(command.find_first_of(kBlanks), command.size());
        const std::string_view word = command.substr(0, end);
        if (!IsSetting(word)) {
            return std::string(word);
        }
        command.remove_prefix(end);
    }
}

bool IsRunnable(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool CanStart(std::string_view command) {
    const std::string program = ProgramOf(command);
    if (program.empty()) {
        return false;
    }
    const bool quoted = std::string_view("'\"$\\`").find(program[0]) != std::string_view::npos;
    if (quoted || std::find(kShellWords.begin(), kShellWords.end(), program) != kShellWords.end()) {
        return true;  // the shell's own business: it reports what it cannot do
    }
    if (program.find('/') != std::string::npos) {
        return IsRunnable(program);
    }
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const size_t colon = std::min(dirs.find(':'), dirs.size());
        const std::string dir(dirs.substr(0, colon));
        if (IsRunnable((dir.empty() ? "." : dir) + "/" + program)) {
            return true;
        }
        if (colon == dirs.size()) {
            return false;
        }
        dirs.remove_prefix(colon + 1);
    }
}

// ---- Waiting for the printer ---------------------------------------------------------------

int PrinterWaitMs() {
    return std::max(0, ActiveMachine().config.printerWaitMilliseconds);
}

// "10 seconds", "200 milliseconds": how long the printer was given, for the exit line.
std::string WaitText(int ms) {
    if (ms % 1000 != 0) {
        return std::to_string(ms) + " milliseconds";
    }
    return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
}

int TimeoutUntil(int64_t deadlineMs) {
    return static_cast<int>(std::clamp<int64_t>(deadlineMs - SteadyClockMs(), 0, INT_MAX));
}

// Waits in poll until the descriptor is ready for the events or the deadline has passed;
// false at the deadline.
bool WaitReady(int fd, short events, int64_t deadlineMs) {
    while (true) {
        pollfd entry{fd, events, 0};
        const int n = ::poll(&entry, 1, TimeoutUntil(deadlineMs));
        if (n > 0) {
            return true;
        }
        if (n == 0 || errno != EINTR) {
            return false;
        }
    }
}

// A reader that goes away must not end the program: while a job writes, a write to a pipe
// nobody reads fails (EPIPE) instead.
class SigpipeIgnored {
public:
    SigpipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &previous);
    }
    ~SigpipeIgnored() { ::sigaction(SIGPIPE, &previous, nullptr); }
    SigpipeIgnored(const SigpipeIgnored&) = delete;
    SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

private:
    struct sigaction previous {};
};

// ---- The three printers ----------------------------------------------------------------------

// Writes the report to a device or FIFO opened without blocking. A printer that takes none of
// it for the printer's wait fails the job; every piece it takes starts the wait again, so a
// slow printer on a long report is not cut off.
int16_t WriteWithin(int fd, std::string_view bytes) {
    const int period = PrinterWaitMs();
    int64_t deadline = SteadyClockMs() + period;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
            deadline = SteadyClockMs() + period;
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN) {
            return FailedWithErrno(ErrorCode::DeviceIoError);
        }
        if (!WaitReady(fd, POLLOUT, deadline)) {
            return Failed(ErrorCode::DeviceIoError,
                          "the printer took nothing of the report for " + WaitText(period));
        }
    }
    return 0;
}

// Sends the bytes through a descriptor opened without blocking and closes it; a terminal
// line's output left unsent is dropped first, so that the close does not wait for it.
int16_t SendAndClose(int fd, std::string_view bytes) {
    const SigpipeIgnored ignored;
    const int16_t result = WriteWithin(fd, bytes);
    if (result != 0 && ::isatty(fd) != 0) {
        ::tcflush(fd, TCOFLUSH);
    }
    ::close(fd);
    return result;
}

int16_t PrintToDevice(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return FailedWithErrno(ErrorCode::DeviceUnavailable);
    }
    return SendAndClose(fd, bytes);
}

// Opens a FIFO for writing without waiting for a reader: nobody reading is a printer not
// ready. -1 then, with the reason noted.
int OpenFifo(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENXIO) {
        Failed(ErrorCode::DeviceUnavailable, "nothing reads from the FIFO");
    } else if (fd < 0) {
        FailedWithErrno(ErrorCode::DeviceUnavailable);
    }
    return fd;
}

// A FIFO's reader takes the report as a file would, UTF-8 with LF: its end of file is the end
// of the job. The FIFO the readiness test opened is the one written, so that the reader has
// had a writer all along.
int16_t PrintToFifo(const std::string& path, std::string_view bytes, int held) {
    const int fd = held >= 0 ? held : OpenFifo(path);
    if (fd < 0) {
        return ErrorCode::DeviceUnavailable;
    }
    return SendAndClose(fd, bytes);
}

// The report goes on the end of the file in one piece: one that cannot be written whole is
// taken off again, so the file never ends in half a report. Opened without blocking, so that
// a FIFO put in the file's place meanwhile fails the job instead of holding it up.
int16_t PrintToFile(const std::string& path, std::string_view bytes) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return FailedWithErrno(ErrorCode::DeviceUnavailable);
    }
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    int16_t result = 0;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        result = FailedWithErrno(ErrorCode::DeviceIoError);
        if (sized) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
        }
    }
    if (::close(fd) != 0 && result == 0) {
        result = FailedWithErrno(ErrorCode::DeviceIoError);
    }
    return result;
}

// The first line the command wrote on its error output, empty when it wrote none.
std::string FirstLine(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(start);
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// The job's end by the command's status and error output.
int16_t JudgeCommand(int status, std::string_view errors, bool tookAll) {
    const std::string complaint = FirstLine(errors);
    if (!complaint.empty()) {
        return Failed(ErrorCode::DeviceIoError, Utf8ToCp437(complaint));
    }
    if (WIFSIGNALED(status)) {
        return Failed(ErrorCode::DeviceIoError,
                      "the command ended by signal " + std::to_string(WTERMSIG(status)));
    }
    if (WEXITSTATUS(status) != 0) {
        return Failed(ErrorCode::DeviceIoError,
                      "the command exited with status " + std::to_string(WEXITSTATUS(status)));
    }
    if (!tookAll) {
        return Failed(ErrorCode::DeviceIoError, "the command did not take the whole report");
    }
    return 0;
}

// In the child, between fork and exec: the command gets the report on its input and the
// program's pipes for its outputs, and a session of its own, so that it cannot reach the
// terminal either.
[[noreturn]] void StartCommand(const char* command, int input, int output, int error) {
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(error, STDERR_FILENO);
    ::setsid();
    ::signal(SIGPIPE, SIG_DFL);
    ::execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
    ::_exit(kCannotRun);
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// A kernel without process descriptors has no event for a child's end: the wait then looks
// again after this long.
constexpr int kNoPidFdRecheckMs = 50;

// Of the command's error output only the start is kept, enough for the line that names its
// complaint; the rest, and all of its standard output, is read and dropped as it comes.
constexpr size_t kKeptErrorBytes = 4096;
// How much of an output one look takes before the wait goes on, so that a command that never
// stops writing cannot keep the job from its deadline.
constexpr int kReadsPerLook = 16;

// Opens a pipe whose read end is the program's, without blocking; false with errno on failure.
bool OpenOutputPipe(int& readEnd, int& writeEnd) {
    std::array<int, 2> ends = {-1, -1};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        return false;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    ::fcntl(readEnd, F_SETFL, O_NONBLOCK);
    return true;
}

// Reads what the pipe holds now, up to kReadsPerLook blocks, into `kept` until it holds
// `keep` bytes; closes the pipe at its end.
void TakeOutput(int& fd, std::string& kept, size_t keep) {
    std::array<char, 65536> block{};
    for (int reads = 0; fd >= 0 && reads < kReadsPerLook; ++reads) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n > 0) {
            const size_t room = keep - std::min(keep, kept.size());
            kept.append(block.data(), std::min(room, static_cast<size_t>(n)));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n == 0 || errno != EAGAIN) {
            CloseIfOpen(fd);  // its end, or a pipe that cannot be read
        }
        return;
    }
}

// One run of the printer command: its process, the pipe its report goes through and the pipes
// its outputs come back through. However the job ends (an answer of No, a question that ends
// the program) every descriptor is closed, so a command that goes on writing ends on a broken
// pipe, and a command still running is left to be reaped once it ends.
class CommandJob {
public:
    explicit CommandJob(PrinterPortState& portIn) : port(portIn) {}
    ~CommandJob() {
        CloseIfOpen(input);
        if (!Ended()) {
            port.commandsLeft.push_back(child);
        }
        CloseIfOpen(pidFd);
        CloseIfOpen(output);
        CloseIfOpen(error);
    }
    CommandJob(const CommandJob&) = delete;
    CommandJob& operator=(const CommandJob&) = delete;

    // 0 when the command runs, else DeviceUnavailable with the reason noted.
    int16_t Start(const std::string& command) {
        std::array<int, 2> pipe = {-1, -1};
        int outputEnd = -1;
        int errorEnd = -1;
        if (!OpenOutputPipe(output, outputEnd) || !OpenOutputPipe(error, errorEnd) ||
            ::pipe2(pipe.data(), O_CLOEXEC) != 0) {
            const int openError = errno;
            CloseIfOpen(outputEnd);
            CloseIfOpen(errorEnd);
            errno = openError;
            return FailedWithErrno(ErrorCode::DeviceUnavailable);
        }
        input = pipe[1];
        ::fcntl(input, F_SETFL, O_NONBLOCK);
        child = ::fork();
        if (child == 0) {
            StartCommand(command.c_str(), pipe[0], outputEnd, errorEnd);
        }
        const int forkError = errno;
        ::close(pipe[0]);
        ::close(outputEnd);
        ::close(errorEnd);
        if (child < 0) {
            errno = forkError;
            return FailedWithErrno(ErrorCode::DeviceUnavailable);
        }
        pidFd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
        return 0;
    }

    // Hands the command its report and waits for its end, a period of the printer's wait at a
    // time; after each period the machine's question decides whether to wait another.
    int16_t Run(std::string_view rest) {
        const std::function<bool()>& keepWaiting = ActiveMachine().dos.keepWaitingForPrinter;
        const int period = PrinterWaitMs();
        int64_t deadline = SteadyClockMs() + period;
        while (true) {
            Feed(rest);
            TakeOutputs();
            if (Ended()) {
                TakeOutputs();  // what it wrote before it ended is in the pipes by now
                break;
            }
            if (SteadyClockMs() < deadline) {
                WaitForEvent(deadline);
                continue;
            }
            if (!keepWaiting) {
                return GiveUp("the command did not finish within " + WaitText(period));
            }
            if (keepWaiting()) {
                // The question has been put away; the screen shows that while the job waits
                // on, as it would at a wait for a key.
                ActiveMachine().Present();
                deadline = SteadyClockMs() + period;
            } else if (!Ended()) {
                // Not known to have failed: with its whole report it may yet print it.
                return GiveUp(rest.empty() ? "" : "the command did not take the whole report");
            }
        }
        return JudgeCommand(status, errors, rest.empty());
    }

private:
    // Writes what the pipe takes now; once the report is all written, closes the pipe, which
    // is the end of the command's input. A command that stopped reading ends the writing.
    void Feed(std::string_view& rest) {
        while (input >= 0 && !rest.empty()) {
            const ssize_t n = ::write(input, rest.data(), rest.size());
            if (n > 0) {
                rest.remove_prefix(static_cast<size_t>(n));
            } else if (n < 0 && errno == EAGAIN) {
                return;
            } else if (n < 0 && errno != EINTR) {
                CloseIfOpen(input);
            }
        }
        CloseIfOpen(input);
    }

    // Whether the command has ended; it is reaped then, its status kept.
    bool Ended() {
        if (child < 0) {
            return true;
        }
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno == ECHILD)) {
            child = -1;
            return true;
        }
        return false;
    }

    void TakeOutputs() {
        std::string dropped;
        TakeOutput(output, dropped, 0);
        TakeOutput(error, errors, kKeptErrorBytes);
    }

    // Sleeps in poll until the command ends, its pipe takes more, it writes, or the deadline
    // comes.
    void WaitForEvent(int64_t deadline) {
        std::array<pollfd, 4> events = {pollfd{pidFd, POLLIN, 0}, pollfd{input, POLLOUT, 0},
                                        pollfd{output, POLLIN, 0}, pollfd{error, POLLIN, 0}};
        const int timeout = TimeoutUntil(deadline);
        ::poll(events.data(), events.size(),
               pidFd >= 0 ? timeout : std::min(timeout, kNoPidFdRecheckMs));
    }

    // Leaves the command to finish on its own; "" means the job has not failed.
    int16_t GiveUp(const std::string& reason) {
        CloseIfOpen(input);
        port.commandsLeft.push_back(child);
        child = -1;
        return reason.empty() ? int16_t{0} : Failed(ErrorCode::DeviceIoError, reason);
    }

    PrinterPortState& port;
    pid_t child = -1;
    int pidFd = -1;
    int input = -1;
    int output = -1;  // the read ends of the command's standard output and error output
    int error = -1;
    std::string errors;  // the start of its error output
    int status = 0;
};

int16_t PrintToCommand(const std::string& command, std::string_view bytes) {
    const SigpipeIgnored ignored;
    CommandJob job(ActiveMachine().dos.printer);
    if (const int16_t code = job.Start(command); code != 0) {
        return code;
    }
    return job.Run(bytes);
}

bool IsFifo(const struct stat& info) {
    return S_ISFIFO(info.st_mode);
}

// A file the program keeps in the data directory is never a printer, in any letter case or
// through a link (a report appended to Golfer.lst would damage it), as it is never a command's
// output: the printer is then not ready, and the exit line says why.
bool RefusesDataFile(const std::string& path) {
    if (LookAtOutput(path).kind != OutputKind::ProgramFile) {
        return false;
    }
    Failed(ErrorCode::DeviceUnavailable,
           "the printer is a file Tallyholm keeps in the data directory; set TALLYHOLM_PRINTER "
           "to another");
    NoteAtExit("tallyholm: " + FailureLine(ErrorCode::DeviceUnavailable));
    return true;
}

}  // namespace

PrinterPortState::~PrinterPortState() {
    ReleaseFifo();
    ReapCommandsLeft();
}

void PrinterPortState::ReapCommandsLeft() {
    std::erase_if(commandsLeft, [](int pid) {
        const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

void PrinterPortState::ReleaseFifo() {
    CloseIfOpen(heldFifo);
    heldFifoPath.clear();
}

std::string PrinterBytes(std::string_view report, bool device) {
    std::string bytes;
    bytes.reserve(report.size() + report.size() / 8);
    for (const char c : report) {
        const auto byte = static_cast<uint8_t>(c);
        if (c == '\n') {
            bytes += device ? "\r\n" : "\n";
        } else if (device || byte == kFormFeed || c == '\r') {
            bytes.push_back(c);
        } else {
            AppendUtf8(bytes, kCp437ToUnicode[byte]);
        }
    }
    return bytes;
}

std::string PrinterShown() {
    if (IsCommand(Target())) {
        return Target();
    }
    return PathShown(PrinterPath(), ActiveMachine().config.home);
}

int16_t PrinterReady(int16_t port) {
    PrinterPortState& state = ActiveMachine().dos.printer;
    state.ReapCommandsLeft();
    if (port != 1) {
        return 0;
    }
    if (IsCommand(Target())) {
        return CanStart(std::string_view(Target()).substr(1)) ? int16_t{-1} : int16_t{0};
    }
    const std::string path = PrinterPath();
    if (RefusesDataFile(path)) {
        state.ReleaseFifo();
        return 0;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && IsFifo(info)) {
        // Opened before the one held is let go, so that a reader never sees the end of file.
        const int fd = OpenFifo(path);
        state.ReleaseFifo();
        state.heldFifo = fd;
        state.heldFifoPath = fd >= 0 ? path : "";
        return fd >= 0 ? int16_t{-1} : int16_t{0};
    }
    state.ReleaseFifo();
    if (::stat(path.c_str(), &info) == 0) {
        return !S_ISDIR(info.st_mode) && ::access(path.c_str(), W_OK) == 0 ? int16_t{-1}
                                                                           : int16_t{0};
    }
    const size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    return ::access(directory.c_str(), W_OK) == 0 ? int16_t{-1} : int16_t{0};
}

int16_t PrintReport(std::string_view report) {
    DosState& dos = ActiveMachine().dos;
    dos.printer.ReapCommandsLeft();
    if (IsCommand(Target())) {
        dos.printer.ReleaseFifo();
        return PrintToCommand(Target().substr(1), PrinterBytes(report, false));
    }
    const std::string path = PrinterPath();
    int held = -1;
    if (dos.printer.heldFifoPath == path) {
        held = std::exchange(dos.printer.heldFifo, -1);
    }
    dos.printer.ReleaseFifo();
    if (RefusesDataFile(path)) {
        CloseIfOpen(held);
        return ErrorCode::DeviceUnavailable;
    }
    struct stat info {};
    const bool there = ::stat(path.c_str(), &info) == 0;
    if (there && S_ISCHR(info.st_mode)) {
        CloseIfOpen(held);
        return PrintToDevice(path, PrinterBytes(report, true));
    }
    if (held >= 0 || (there && IsFifo(info))) {
        return PrintToFifo(path, PrinterBytes(report, false), held);
    }
    return PrintToFile(path, PrinterBytes(report, false));
}

}  // namespace tlh
