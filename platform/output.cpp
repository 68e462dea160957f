// Output the user names by its path on the command line (-o PATH): what stands there decides
// how it is written, as a shell redirection would write it, except that a regular file is
// replaced whole and the program's own data files are never written over.
#include "platform/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dos_files.h"
#include "platform/error_codes.h"
#include "platform/machine.h"
#include "platform/user_paths.h"

namespace tlh {

using namespace dosfiles;

namespace {

namespace fs = std::filesystem;

// The files of a data directory that are the program's: its lists, settings, round and
// history files, the screen library and its own bookkeeping.
bool IsProgramFileName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array kNames = {"course.lst", "golfer.lst", "default.dft",
                                   "select.dft", "course.hcp", "tlh.hlp"};
    // Every file the program keeps for its own bookkeeping begins so: the journals, the change
    // lock, the claim's holder, the web page's ids and pairing addresses, the temporary files
    // of rewrites and the sample's marker.
    constexpr std::string_view kBookkeeping = ".tallyholm";
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end() ||
           (name.size() > 4 && (name.ends_with(".glf") || name.ends_with(".glh"))) ||
           name.starts_with(kBookkeeping);
}

// Where a chain of links ends: the path of the last one's target, which need not exist.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            break;
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            break;
        }
        path = (target.is_absolute() ? target : fs::path(path).parent_path() / target).string();
    }
    return path;
}

bool InDataDirectory(const std::string& path) {
    std::error_code error;
    const fs::path directory = fs::weakly_canonical(fs::absolute(path, error).parent_path(), error);
    const fs::path data = fs::weakly_canonical(fs::absolute(Config().dataDirectory, error), error);
    return !error && directory == data;
}

}  // namespace

OutputPlace LookAtOutput(const std::string& path) {
    const std::string target = FollowLinks(path);
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        return {OutputKind::EndlessLinks, target};  // followed as far as links are followed
    }
    if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return {OutputKind::Directory, target};
    }
    if (IsProgramFileName(fs::path(target).filename().string()) && InDataDirectory(target)) {
        return {OutputKind::ProgramFile, target};
    }
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return {OutputKind::Stream, target};
    }
    return {OutputKind::File, target};
}

int16_t WriteOutput(const OutputPlace& place, std::string_view bytes) {
    ActiveMachine().dos.stepCause.clear();
    switch (place.kind) {
    case OutputKind::Directory: return ErrorCode::PathFileAccessError;
    case OutputKind::EndlessLinks:
        ActiveMachine().dos.stepCause = kEndlessLinksText;
        return ErrorCode::PathFileAccessError;
    case OutputKind::ProgramFile: return ErrorCode::PermissionDenied;
    case OutputKind::File: return WritePathFile(place.path, bytes);
    case OutputKind::Stream: break;
    }
    const int fd = ::open(place.path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    const bool written = WriteAll(fd, bytes);
    int16_t code = written ? int16_t{0} : LastError();
    if (::close(fd) != 0 && code == 0) {
        code = LastError();
    }
    return code;
}

int16_t KeepStandardInput(size_t maxBytes, std::string& path) {
    ActiveMachine().dos.stepCause.clear();
    const char* directory = std::getenv("TMPDIR");
    const int fd = ::open(directory != nullptr && *directory != '\0' ? directory : "/tmp",
                          O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        return LastError();
    }
    char block[65536];
    size_t kept = 0;
    while (kept <= maxBytes) {
        const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 || (n > 0 && !WriteAll(fd, std::string_view(block, static_cast<size_t>(n))))) {
            const int16_t code = LastError();
            ::close(fd);
            return code;
        }
        if (n == 0) {
            break;
        }
        kept += static_cast<size_t>(n);
    }
    // Left open for the run: the file lives as long as its descriptor.
    path = "/proc/self/fd/" + std::to_string(fd);
    return 0;
}

}  // namespace tlh
