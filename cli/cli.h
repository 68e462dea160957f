// The command line: the data-directory option, and the commands (a row each in
// cli/cli_registry.cpp), which work on the data files without a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace tlh {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitDataError = 1;   // a data file or an I/O step failed
inline constexpr int kExitUsageError = 2;  // the command line asked for what is not there

// What a command wrote to its standard output and standard error, UTF-8.
struct CommandOutput {
    std::string out;
    std::string err;
};

// Takes --data-dir DIR (or --data-dir=DIR), which overrides TALLYHOLM_DATA, out of the
// arguments into the configuration and runs a command if the first argument left names one.
// The exit status when the command line is done with: a command ran, or the data directory
// is wrong. -1 when it is not: the screens start (no arguments left), or the program's own
// options are in the arguments left.
int RunCommandLine(std::vector<std::string>& args, PlatformConfig& config, CommandOutput& output);

// Runs the command named by args[0] on the active machine. The exit status.
int RunCommand(const std::vector<std::string>& args, CommandOutput& output);

// The commands with their forms, as `tallyholm help` and the program's --help list them.
std::string CommandsOverview();

}  // namespace tlh
