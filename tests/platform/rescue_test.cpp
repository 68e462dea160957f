// Every signal that ends the program gives the terminal back first: a child process runs the
// terminal console on a pseudo-terminal and is sent the signal; the test plays the terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/terminal.h"

namespace tlh {
namespace {

struct Pty {
    int master = -1;
    int slave = -1;
    Pty() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        std::array<char, 128> name{};
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0 &&
            ::ptsname_r(master, name.data(), name.size()) == 0) {
            slave = ::open(name.data(), O_RDWR | O_NOCTTY);
        }
    }
    ~Pty() {
        ::close(slave);
        ::close(master);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
};

// Runs the console in a child until it raises the signal; answers how the child ended and
// collects what it sent to the terminal.
int RunConsoleUntil(int signal, const Pty& pty, std::string& output) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);  // the signals that dump core must not leave one here
        std::signal(signal, SIG_DFL);       // as a shell starts the program, whatever ran the test
        std::FILE* out = ::fdopen(::dup(pty.slave), "w");
        TerminalConsole console(pty.slave, out, "xterm-256color");
        ::raise(signal);
        ::_exit(99);  // the signal did not end the process
    }
    int status = 0;
    std::array<char, 4096> buffer{};
    while (::waitpid(child, &status, WNOHANG) == 0) {
        pollfd fd{pty.master, POLLIN, 0};
        if (::poll(&fd, 1, 20) > 0) {
            const ssize_t n = ::read(pty.master, buffer.data(), buffer.size());
            if (n > 0) {
                output.append(buffer.data(), static_cast<size_t>(n));
            }
        }
    }
    pollfd fd{pty.master, POLLIN, 0};
    while (::poll(&fd, 1, 20) > 0) {
        const ssize_t n = ::read(pty.master, buffer.data(), buffer.size());
        if (n <= 0) {
            break;
        }
        output.append(buffer.data(), static_cast<size_t>(n));
    }
    return status;
}

TEST(TerminalRescue, EverySignalThatEndsTheProgramGivesTheTerminalBackFirst) {
    const struct {
        const char* name;
        int signal;
    } cases[] = {
        {"SIGUSR1", SIGUSR1}, {"SIGUSR2", SIGUSR2},     {"SIGALRM", SIGALRM},
        {"SIGPIPE", SIGPIPE}, {"SIGVTALRM", SIGVTALRM}, {"SIGPROF", SIGPROF},
        {"SIGXCPU", SIGXCPU}, {"SIGSYS", SIGSYS},       {"SIGIO", SIGIO},
        {"SIGPWR", SIGPWR},   {"SIGTRAP", SIGTRAP},     {"SIGSTKFLT", SIGSTKFLT},
        {"SIGTERM", SIGTERM},
    };
    for (const auto& c : cases) {
        Pty pty;
        ASSERT_GE(pty.slave, 0);
        termios before{};
        ASSERT_EQ(::tcgetattr(pty.slave, &before), 0);
        std::string output;
        const int status = RunConsoleUntil(c.signal, pty, output);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal)
            << c.name << ": the child ended with status " << status;
        // The modes were raw while the console ran; they are as before again.
        termios after{};
        ASSERT_EQ(::tcgetattr(pty.slave, &after), 0);
        EXPECT_EQ(after.c_lflag, before.c_lflag) << c.name;
        EXPECT_EQ(after.c_iflag, before.c_iflag) << c.name;
        // The mouse off and the normal screen back, after the console turned them on.
        const size_t mouseOn = output.find("\x1b[?1000h");
        const size_t mouseOff = output.rfind("\x1b[?1000l");
        ASSERT_NE(mouseOn, std::string::npos) << c.name;
        EXPECT_NE(mouseOff, std::string::npos) << c.name;
        EXPECT_GT(mouseOff, mouseOn) << c.name;
        const size_t normalScreen = output.rfind("\x1b[?1049l");
        ASSERT_NE(normalScreen, std::string::npos) << c.name;
        EXPECT_GT(normalScreen, output.find("\x1b[?1049h")) << c.name;
    }
}

}  // namespace
}  // namespace tlh
