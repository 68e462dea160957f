// The tallyholm program on the user's terminal: settings from the environment, the terminal
// console, and the way out that gives the terminal back before anything is printed.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/config.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/exit.h"
#include "platform/machine.h"
#include "platform/terminal.h"
#include "shell/tlhs.h"

namespace {

constexpr const char* kUsage =
    "Usage: tallyholm [--help | --version]\n"
    "\n"
    "Tallyholm keeps golfers, courses and rounds hole by hole, and shows statistics,\n"
    "handicaps, graphs and reports on an 80 x 25 terminal screen.\n"
    "\n"
    "All data lives in the current directory: Course.lst, Golfer.lst, one .GLF round\n"
    "file per golfer, default.dft and Select.dft. Start it in the directory that holds\n"
    "your golf. The help library tlh.hlp is read from there, else from beside the program.\n"
    "\n"
    "Settings:\n"
    "  TALLYHOLM_PRINTER   file or device reports are appended to, or |command to pipe\n"
    "                      each report to (for example |lp); unset: tallyholm.prn in the\n"
    "                      data directory\n"
    "  TALLYHOLM_DRIVE_A   directory standing in for backup drive A\n"
    "  TALLYHOLM_DRIVE_B   directory standing in for backup drive B\n"
    "  NO_COLOR            draw in monochrome\n";

// Answers the command line; -1 when the program should start.
int HandleArguments(int argc, char** argv) {
    if (argc <= 1) {
        return -1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tallyholm %s\n\n%s", TLH_VERSION, kUsage);
        return 0;
    }
    std::fprintf(stderr, "tallyholm: unknown argument '%s' (try tallyholm --help)\n", argv[1]);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int answer = HandleArguments(argc, argv); answer >= 0) {
        return answer;
    }
    tlh::TerminalConsole console;
    tlh::Machine machine(console, tlh::ConfigFromEnvironment());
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
    console.Restore();
    if (!line.empty()) {
        std::puts(tlh::Cp437ToUtf8(line).c_str());
    }
    return exitCode;
}
