// The rescue: gives the terminal back from a signal handler when a signal ends the program, and
// around a stop for Ctrl-Z. State: the saved and running terminal modes, the bytes to send, the
// handlers the program had before; all in plain memory prepared before any handler needs it.
#include "platform/terminal_rescue.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace tlh {

namespace {

// Every signal whose default action ends the process, but SIGKILL, which cannot be caught, and
// SIGXFSZ, which the machine ignores so that a write past the file-size limit fails instead.
// A piped print job ignores SIGPIPE while it writes, so a printer command that goes away
// cannot end the program, and puts the rescue's handler back afterwards.
constexpr std::array kFatalSignals = {SIGTERM, SIGHUP,  SIGINT,   SIGQUIT, SIGSEGV, SIGABRT,
                                      SIGBUS,  SIGFPE,  SIGILL,   SIGTRAP, SIGSYS,  SIGXCPU,
                                      SIGUSR1, SIGUSR2, SIGALRM,  SIGPIPE, SIGPROF, SIGVTALRM,
                                      SIGIO,   SIGPWR,  SIGSTKFLT};

// Everything a handler needs is here beforehand, so that it only calls write, tcsetattr,
// sigaction, sigprocmask and raise.
struct Rescue {
    volatile std::sig_atomic_t armed = 0;
    int outFd = -1;
    std::array<char, 512> bytes{};
    size_t length = 0;
    std::array<int, 2> ttyFds = {-1, -1};
    std::array<termios, 2> saved{};
    int wakeFd = -1;
    std::array<struct sigaction, kFatalSignals.size()> previous{};
    std::array<bool, kFatalSignals.size()> installed{};
    struct sigaction previousWinch {};
};
Rescue rescue;

// What a stop for Ctrl-Z or SIGTSTP needs beside the rescue's own.
struct Suspension {
    std::array<char, 256> resumeBytes{};
    size_t resumeLength = 0;
    std::array<termios, 2> running{};  // the modes the console runs the terminal in
    struct sigaction previous {};
    bool installed = false;
};
Suspension suspension;

// Sets each side that is a terminal to its modes of `modes`; the handlers call it too.
void SetModes(const std::array<termios, 2>& modes) {
    for (size_t i = 0; i < rescue.ttyFds.size(); ++i) {
        if (rescue.ttyFds[i] >= 0) {
            ::tcsetattr(rescue.ttyFds[i], TCSANOW, &modes[i]);
        }
    }
}

void RescueTerminal() {
    if (rescue.armed == 0) {
        return;
    }
    rescue.armed = 0;
    WriteAll(rescue.outFd, std::string_view(rescue.bytes.data(), rescue.length));
    SetModes(rescue.saved);
}

void OnFatalSignal(int signal) {
    RescueTerminal();
    for (size_t i = 0; i < kFatalSignals.size(); ++i) {
        if (kFatalSignals[i] == signal) {
            ::sigaction(signal, &rescue.previous[i], nullptr);
        }
    }
    // Delivered as soon as this handler returns, with the action the program had before.
    ::raise(signal);
}

void OnWindowChange(int) {
    const int savedErrno = errno;
    if (rescue.wakeFd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(rescue.wakeFd, "w", 1);
    }
    errno = savedErrno;
}

// The terminal is given back as on the way out, the program stops, and when the shell continues
// it the program's modes and screens come back; the main loop then redraws everything, woken
// through the resize pipe.
void OnSuspend(int) {
    const int savedErrno = errno;
    const bool active = rescue.armed != 0;
    if (active) {
        WriteAll(rescue.outFd, std::string_view(rescue.bytes.data(), rescue.length));
        SetModes(rescue.saved);
    }
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction mine {};
    ::sigaction(SIGTSTP, &stop, &mine);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    ::raise(SIGTSTP);  // stopped here until the shell continues the program
    ::sigprocmask(SIG_BLOCK, &tstp, nullptr);
    ::sigaction(SIGTSTP, &mine, nullptr);
    if (active) {
        SetModes(suspension.running);
        WriteAll(rescue.outFd,
                 std::string_view(suspension.resumeBytes.data(), suspension.resumeLength));
        if (rescue.wakeFd >= 0) {
            [[maybe_unused]] const ssize_t n = ::write(rescue.wakeFd, "c", 1);
        }
    }
    errno = savedErrno;
}

struct sigaction HandlerAction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return action;
}

}  // namespace

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void SaveTerminalModes(int inFd, int outFd) {
    const std::array<int, 2> fds = {inFd, outFd};
    for (size_t i = 0; i < fds.size(); ++i) {
        const bool repeat = i == 1 && fds[1] == fds[0];
        rescue.ttyFds[i] = !repeat && ::tcgetattr(fds[i], &rescue.saved[i]) == 0 ? fds[i] : -1;
    }
}

void RestoreTerminalModes() {
    SetModes(rescue.saved);
}

// No signals, no flow control, no line editing, no translation of CR. Output processing is
// curses' own.
void RawInput(int fd) {
    termios modes{};
    if (::tcgetattr(fd, &modes) != 0) {
        return;
    }
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT |
                                            PARMRK | INPCK);
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &modes);
}

void SetRescueWakeFd(int fd) {
    rescue.wakeFd = fd;
}

// A signal the program ignores (SIGHUP under nohup) stays ignored.
void InstallRescueHandlers() {
    for (size_t i = 0; i < kFatalSignals.size(); ++i) {
        ::sigaction(kFatalSignals[i], nullptr, &rescue.previous[i]);
        rescue.installed[i] = rescue.previous[i].sa_handler != SIG_IGN;
        if (rescue.installed[i]) {
            const struct sigaction action = HandlerAction(OnFatalSignal);
            ::sigaction(kFatalSignals[i], &action, nullptr);
        }
    }
    const struct sigaction winch = HandlerAction(OnWindowChange);
    ::sigaction(SIGWINCH, &winch, &rescue.previousWinch);
}

void RemoveRescueHandlers() {
    for (size_t i = 0; i < kFatalSignals.size(); ++i) {
        if (rescue.installed[i]) {
            ::sigaction(kFatalSignals[i], &rescue.previous[i], nullptr);
            rescue.installed[i] = false;
        }
    }
    ::sigaction(SIGWINCH, &rescue.previousWinch, nullptr);
}

// Where SIGTSTP is ignored (a shell without job control) there is nothing to come back to, and
// Ctrl-Z does nothing.
void InstallSuspendHandler() {
    ::sigaction(SIGTSTP, nullptr, &suspension.previous);
    suspension.installed = suspension.previous.sa_handler != SIG_IGN;
    if (suspension.installed) {
        const struct sigaction action = HandlerAction(OnSuspend);
        ::sigaction(SIGTSTP, &action, nullptr);
    }
}

void RemoveSuspendHandler() {
    if (suspension.installed) {
        ::sigaction(SIGTSTP, &suspension.previous, nullptr);
        suspension.installed = false;
    }
}

void PrepareRescue(int outFd, std::string_view giveBack, std::string_view resume) {
    rescue.length = std::min(giveBack.size(), rescue.bytes.size());
    std::memcpy(rescue.bytes.data(), giveBack.data(), rescue.length);
    rescue.outFd = outFd;
    suspension.resumeLength = std::min(resume.size(), suspension.resumeBytes.size());
    std::memcpy(suspension.resumeBytes.data(), resume.data(), suspension.resumeLength);
    for (size_t i = 0; i < rescue.ttyFds.size(); ++i) {
        if (rescue.ttyFds[i] >= 0) {
            ::tcgetattr(rescue.ttyFds[i], &suspension.running[i]);
        }
    }
}

void ArmRescue() {
    rescue.armed = 1;
}

void DisarmRescue() {
    rescue.armed = 0;
}

}  // namespace tlh
