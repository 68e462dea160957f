// Where the hardening tests run the program: under one root, the data directory "data", the
// backup drive A "driveA" and the printer's file "printer.txt"; the screen library is the one
// the build wrote.
#pragma once

#include <filesystem>

#include "platform/machine.h"

namespace tlh::hardening {

inline PlatformConfig RunConfig(const std::filesystem::path& root) {
    PlatformConfig config;
    config.dataDirectory = (root / "data").string();
    config.programDirectory = TLH_BUILD_DIR;
    config.printer = (root / "printer.txt").string();
    config.driveA = (root / "driveA").string();
    return config;
}

}  // namespace tlh::hardening
