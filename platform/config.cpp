// The user's settings for the platform, read from the environment once at start.
#include "platform/config.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tlh {

namespace {

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string RunningProgramDirectory() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) {
        return {};
    }
    path.resize(static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

PlatformConfig ConfigFromEnvironment() {
    PlatformConfig config;
    const std::string dataDirectory = Setting("TALLYHOLM_DATA");
    config.dataDirectory = dataDirectory.empty() ? "." : dataDirectory;
    config.programDirectory = RunningProgramDirectory();
    if (!config.programDirectory.empty()) {
        // Installed, the program is in bin/ and its shared files in share/tallyholm/ beside it;
        // the build tells the way from the one to the other.
        const std::filesystem::path shared =
            std::filesystem::path(config.programDirectory) / TLH_SHARE_FROM_BIN;
        config.sharedDirectory = shared.lexically_normal().string();
    }
    config.printer = Setting("TALLYHOLM_PRINTER");
    config.driveA = Setting("TALLYHOLM_DRIVE_A");
    config.driveB = Setting("TALLYHOLM_DRIVE_B");
    return config;
}

bool NoColourRequested() {
    return !Setting("NO_COLOR").empty();
}

}  // namespace tlh
