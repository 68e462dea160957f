// The printer port over the printer setting: a character device, a file, or a command run for
// each report with its output taken by the program. Keeps no state between reports.
#include "platform/printer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/machine.h"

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

// Words the shell runs itself, which no search of PATH finds.
constexpr std::array<std::string_view, 9> kShellWords = {"exec", "eval", "command", ".",     "{",
                                                         "(",    "if",   "set",     "export"};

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

// ---- The three printers ----------------------------------------------------------------------

int16_t PrintToDevice(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return FailedWithErrno(ErrorCode::DeviceUnavailable);
    }
    const bool ok = WriteAll(fd, bytes);
    const int16_t result = ok ? int16_t{0} : FailedWithErrno(ErrorCode::DeviceIoError);
    ::close(fd);
    return result;
}

// The report goes on the end of the file in one piece: one that cannot be written whole is
// taken off again, so the file never ends in half a report.
int16_t PrintToFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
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
std::string FirstLine(int fd) {
    std::array<char, 1024> buffer{};
    ::lseek(fd, 0, SEEK_SET);
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    std::string_view text(buffer.data(), n > 0 ? static_cast<size_t>(n) : 0);
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(start);
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// The job's end by the command's status and error output.
int16_t JudgeCommand(int status, int errorFd, bool tookAll) {
    const std::string complaint = FirstLine(errorFd);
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
// program's files for its outputs, and a session of its own, so that it cannot reach the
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

int16_t PrintToCommand(const std::string& command, std::string_view bytes) {
    std::array<int, 2> input = {-1, -1};
    const int output = ::memfd_create("tallyholm-printer-output", MFD_CLOEXEC);
    const int error = ::memfd_create("tallyholm-printer-errors", MFD_CLOEXEC);
    if (output < 0 || error < 0 || ::pipe2(input.data(), O_CLOEXEC) != 0) {
        const int16_t result = FailedWithErrno(ErrorCode::DeviceUnavailable);
        for (const int fd : {output, error, input[0], input[1]}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        return result;
    }
    // A command that stops reading must not end the program: the write then fails instead.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction previous {};
    ::sigaction(SIGPIPE, &ignore, &previous);
    const pid_t child = ::fork();
    if (child == 0) {
        StartCommand(command.c_str(), input[0], output, error);
    }
    ::close(input[0]);
    int16_t result = 0;
    if (child < 0) {
        result = FailedWithErrno(ErrorCode::DeviceUnavailable);
        ::close(input[1]);
    } else {
        const bool tookAll = WriteAll(input[1], bytes);
        ::close(input[1]);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        result = JudgeCommand(status, error, tookAll);
    }
    ::sigaction(SIGPIPE, &previous, nullptr);
    ::close(output);
    ::close(error);
    return result;
}

bool IsCharacterDevice(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

}  // namespace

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

int16_t PrinterReady(int16_t port) {
    if (port != 1) {
        return 0;
    }
    if (ActiveMachine().dos.printerCapture) {
        return -1;
    }
    if (IsCommand(Target())) {
        return CanStart(std::string_view(Target()).substr(1)) ? int16_t{-1} : int16_t{0};
    }
    const std::string path = PrinterPath();
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return !S_ISDIR(info.st_mode) && ::access(path.c_str(), W_OK) == 0 ? int16_t{-1}
                                                                           : int16_t{0};
    }
    const size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    return ::access(directory.c_str(), W_OK) == 0 ? int16_t{-1} : int16_t{0};
}

int16_t PrintReport(std::string_view report) {
    if (std::optional<std::string>& capture = ActiveMachine().dos.printerCapture) {
        capture->append(report);
        return 0;
    }
    if (IsCommand(Target())) {
        return PrintToCommand(Target().substr(1), PrinterBytes(report, false));
    }
    const std::string path = PrinterPath();
    const bool device = IsCharacterDevice(path);
    const std::string bytes = PrinterBytes(report, device);
    return device ? PrintToDevice(path, bytes) : PrintToFile(path, bytes);
}

}  // namespace tlh
