// The user's settings for the platform, read from the environment once at start, and the home
// of the data files.
#include "platform/config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tlh {

namespace {

namespace fs = std::filesystem;

// The lists that make a directory a Tallyholm database, matched as the program matches names.
constexpr std::array<std::string_view, 2> kDatabaseLists = {"Course.lst", "Golfer.lst"};

// The directory under the user's data home that the data lives in when nothing else says where.
constexpr const char* kDataHomeName = "tallyholm";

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

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Whether the directory holds a course or golfer list as a file, in any letter case.
bool HoldsDatabase(const std::string& directory) {
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        for (std::string_view list : kDatabaseLists) {
            std::error_code typeError;
            if (SameLetters(name, list) && it->is_regular_file(typeError)) {
                return true;
            }
        }
    }
    return false;
}

bool IsAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// The data directory when neither the option nor TALLYHOLM_DATA names one. Empty without a home.
std::string DataHome(const Environment& environment) {
    const std::string xdg = environment("XDG_DATA_HOME");
    if (IsAbsolute(xdg)) {
        return (fs::path(xdg) / kDataHomeName).string();
    }
    const std::string home = environment("HOME");
    if (IsAbsolute(home)) {
        return (fs::path(home) / ".local" / "share" / kDataHomeName).string();
    }
    return {};
}

}  // namespace

Environment ProcessEnvironment() {
    return [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::string(value) : std::string();
    };
}

PlatformConfig ConfigFromEnvironment() {
    return ConfigFromEnvironment(ProcessEnvironment(), ".");
}

PlatformConfig ConfigFromEnvironment(const Environment& environment,
                                     const std::string& currentDirectory) {
    PlatformConfig config;
    // The DOS program kept its files where it was started; a user who starts it beside a
    // database gets that one, and everybody else one known home of the data.
    const std::string named = environment("TALLYHOLM_DATA");
    const std::string home = DataHome(environment);
    if (!named.empty()) {
        config.dataDirectory = named;
    } else if (home.empty() || HoldsDatabase(currentDirectory)) {
        config.dataDirectory = currentDirectory;
    } else {
        config.dataDirectory = home;
        config.makeDataDirectory = true;
    }
    config.programDirectory = RunningProgramDirectory();
    if (!config.programDirectory.empty()) {
        // Installed, the program is in bin/ and its shared files in share/tallyholm/ beside it;
        // the build tells the way from the one to the other.
        const fs::path shared = fs::path(config.programDirectory) / TLH_SHARE_FROM_BIN;
        config.sharedDirectory = shared.lexically_normal().string();
    }
    config.printer = environment("TALLYHOLM_PRINTER");
    config.driveA = environment("TALLYHOLM_DRIVE_A");
    config.driveB = environment("TALLYHOLM_DRIVE_B");
    config.home = environment("HOME");
    return config;
}

std::string MakeDataDirectory(const PlatformConfig& config) {
    if (!config.makeDataDirectory) {
        return {};
    }
    const fs::path directory(config.dataDirectory);
    std::error_code error;
    fs::create_directories(directory.parent_path(), error);
    if (error) {
        return error.message();
    }
    // The golf of one user, as the other homes of user data are.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::strerror(errno);
    }
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0) {
        return std::strerror(errno);
    }
    return S_ISDIR(info.st_mode) ? std::string() : std::strerror(ENOTDIR);
}

std::string PathShown(const std::string& path, std::string home) {
    std::error_code error;
    std::string shown = fs::absolute(path, error).lexically_normal().string();
    if (shown.size() > 1 && shown.back() == '/') {
        shown.pop_back();
    }
    while (home.size() > 1 && home.back() == '/') {
        home.pop_back();
    }
    if (IsAbsolute(home) && home != "/" &&
        (shown == home || (shown.starts_with(home) && shown[home.size()] == '/'))) {
        shown.replace(0, home.size(), "~");
    }
    return shown;
}

std::string DataDirectoryShown(const PlatformConfig& config, const Environment& environment) {
    return PathShown(config.dataDirectory, environment("HOME"));
}

bool NoColourRequested() {
    return !ProcessEnvironment()("NO_COLOR").empty();
}

}  // namespace tlh
