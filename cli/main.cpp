// The tallyholm program on the user's terminal: the command line, the look at the terminal
// before anything is drawn, settings from the environment, the terminal console, and the way
// out that gives the terminal back before anything is printed.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "platform/config.h"
#include "platform/cp437.h"
#include "platform/exit.h"
#include "platform/handles.h"
#include "platform/machine.h"
#include "platform/terminal.h"
#include "shell/tlhs.h"

namespace {

constexpr const char* kUsage =
    "Usage: tallyholm [--data-dir DIR] [-h | --help | --version | COMMAND ...]\n"
    "\n"
    "Tallyholm keeps golfers, courses and rounds hole by hole, and shows statistics,\n"
    "handicaps, graphs and reports on an 80 x 25 terminal screen.\n"
    "\n"
    "The terminal must be at least 80 columns wide and 25 rows high; many terminal\n"
    "windows open at 80 x 24, one row short. Quit with the Quit menu: Esc, then Y.\n"
    "While the terminal is too small, Esc, q or Ctrl-C quits at once. Ctrl-Z\n"
    "suspends Tallyholm; fg brings it back.\n"
    "\n"
    "All data lives in the data directory: Course.lst, Golfer.lst, one .GLF round\n"
    "file per golfer, default.dft and Select.dft, and Course.hcp once a stroke\n"
    "index has been entered. The data directory is the first of: the one\n"
    "--data-dir names; the one TALLYHOLM_DATA names; the current directory, when\n"
    "it holds Course.lst or Golfer.lst; $XDG_DATA_HOME/tallyholm, by default\n"
    "~/.local/share/tallyholm, made on first use. The help library tlh.hlp is read\n"
    "from there, else from the installed share/tallyholm, else from beside the\n"
    "program.\n"
    "\n"
    "Settings:\n"
    "  TALLYHOLM_DATA      the data directory\n"
    "  XDG_DATA_HOME       where the data directory is made when nothing names one\n"
    "  TALLYHOLM_PRINTER   where reports go: a file or device each report is appended\n"
    "                      to, or |command to pipe each report to (for example |lp);\n"
    "                      unset: tallyholm.prn in the data directory. A character\n"
    "                      device (a printer port such as /dev/usb/lp0) receives\n"
    "                      code page 437 with CR LF line ends; a file or a command\n"
    "                      receives UTF-8 with LF line ends. Pages end with a form\n"
    "                      feed.\n"
    "  TALLYHOLM_DRIVE_A   directory standing in for backup drive A\n"
    "  TALLYHOLM_DRIVE_B   directory standing in for backup drive B\n"
    "  NO_COLOR            draw in monochrome\n";

// Answers the program's own options; -1 when the program should start. The help names the
// data directory the screens and the commands would work on.
int HandleArguments(const std::vector<std::string>& args, const tlh::PlatformConfig& config) {
    if (args.empty()) {
        return -1;
    }
    const bool help = args[0] == "--help" || args[0] == "-h";
    if (args.size() == 1 && help) {
        std::printf("%s\nData directory in use: %s\n\n%s", kUsage,
                    tlh::EscapedText(tlh::DataDirectoryShown(config)).c_str(),
                    tlh::CommandsOverview().c_str());
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("tallyholm %s\n", TLH_VERSION);
        return 0;
    }
    std::fprintf(stderr, "tallyholm: unknown argument '%s' (try tallyholm --help)\n",
                 args[0].c_str());
    return 2;
}

// What a command wrote reaches standard output whole, or the command fails: a full disk or a
// device that refuses it is status 1 with the system's reason. A reader that went away (a
// pipe to `head`) ends it quietly, as it ends other tools.
int Deliver(const tlh::CommandOutput& output, int status) {
    errno = 0;
    bool written =
        std::fwrite(output.out.data(), 1, output.out.size(), stdout) == output.out.size();
    written = std::fflush(stdout) == 0 && written;
    int error = errno;
    if (std::fclose(stdout) != 0 && written && !(errno == EBADF && output.out.empty())) {
        written = false;
        error = errno;
    }
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    if (written || error == EPIPE) {
        return status;
    }
    std::fprintf(stderr, "tallyholm: write error: %s\n", std::strerror(error));
    return 1;
}

// The commands answer with whatever they wrote; the screens write nothing before they start.
int RunCommands(std::vector<std::string>& args, tlh::PlatformConfig& config) {
    tlh::CommandOutput output;
    const int status = tlh::RunCommandLine(args, config, output);
    if (status < 0) {
        return status;  // the screens start: nothing was said
    }
    return Deliver(output, status);
}

void PrintForUser(const std::string& cp437) {
    std::fprintf(stderr, "%s\n", tlh::Cp437ToUtf8(cp437).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    tlh::PlatformConfig config = tlh::ConfigFromEnvironment();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (const int status = RunCommands(args, config); status >= 0) {
        return status;
    }
    if (const int answer = HandleArguments(args, config); answer >= 0) {
        return answer;
    }
    if (const std::string problem = tlh::TerminalProblem(); !problem.empty()) {
        std::fprintf(stderr, "tallyholm: %s\n", problem.c_str());
        return 1;
    }
    std::unique_ptr<tlh::TerminalConsole> console;
    try {
        console = std::make_unique<tlh::TerminalConsole>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tallyholm: %s\n", error.what());
        return 1;
    }
    tlh::Machine machine(*console, config);
    tlh::MachineScope scope(machine);
    int exitCode = 0;
    std::string line;
    try {
        tlh::RunTallyholm();
    } catch (const tlh::ProgramEnd& end) {
        exitCode = end.exitCode;
        line = end.consoleLine;
    }
    machine.Present();
    tlh::CloseAllFiles();
    console->Restore();
    for (const std::string& note : machine.exitNotes) {
        PrintForUser(note);
    }
    // A note that says what the last line says is not said twice.
    if (!line.empty() && std::find(machine.exitNotes.begin(), machine.exitNotes.end(), line) ==
                             machine.exitNotes.end()) {
        PrintForUser(line);
    }
    return exitCode;
}
