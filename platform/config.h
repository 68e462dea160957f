// The platform's configuration from the user's environment.
#pragma once

#include "platform/machine.h"

namespace tlh {

// Reads TALLYHOLM_DATA (the data directory; unset or empty: the current directory),
// TALLYHOLM_PRINTER, TALLYHOLM_DRIVE_A and TALLYHOLM_DRIVE_B; the program directory is the one
// the running program lives in, the shared directory the installed share/tallyholm beside it.
PlatformConfig ConfigFromEnvironment();

// Whether the user asked for no colour (NO_COLOR set and not empty).
bool NoColourRequested();

}  // namespace tlh
