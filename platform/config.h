// The platform's configuration from the user's environment.
#pragma once

#include <functional>
#include <string>

#include "platform/machine.h"

namespace tlh {

// The environment as the configuration reads it: a variable's value, empty when it is unset.
using Environment = std::function<std::string(const char* name)>;

// The process's own environment.
Environment ProcessEnvironment();

// The configuration from the process's environment, in the current directory.
PlatformConfig ConfigFromEnvironment();

// Reads TALLYHOLM_PRINTER, TALLYHOLM_DRIVE_A and TALLYHOLM_DRIVE_B, and chooses the data
// directory: TALLYHOLM_DATA when it is set and not empty; else `currentDirectory` when it holds
// a database (Course.lst or Golfer.lst, in any letter case); else $XDG_DATA_HOME/tallyholm, or
// $HOME/.local/share/tallyholm when XDG_DATA_HOME is not an absolute path, which is marked to
// be made on its first use; without an absolute HOME either, `currentDirectory`. The program
// directory is the one the running program lives in, the shared directory the installed
// share/tallyholm beside it.
PlatformConfig ConfigFromEnvironment(const Environment& environment,
                                     const std::string& currentDirectory);

// Makes the data directory when the configuration marks it to be made and it is missing: its
// parents as needed, the directory itself readable by its owner only. Empty when it is there
// now, else the system's reason ("Not a directory").
std::string MakeDataDirectory(const PlatformConfig& config);

// A path as the user is told it: absolute, without a trailing "/", the home directory (when
// absolute) shown as "~" (~/golf/tallyholm.prn).
std::string PathShown(const std::string& path, std::string home);

// The data directory as the user is told it: an absolute path, the home directory (HOME) shown
// as "~" (~/.local/share/tallyholm).
std::string DataDirectoryShown(const PlatformConfig& config,
                               const Environment& environment = ProcessEnvironment());

// Whether the user asked for no colour (NO_COLOR set and not empty).
bool NoColourRequested();

}  // namespace tlh
