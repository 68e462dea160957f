// The files of the drives by DOS name, read and replaced whole, and the steps every file service
// shares: only regular files are read, a new file is written beside the old one and renamed over
// it, and the temporary files of rewrites have names of their own.
#include "platform/whole_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <limits>
#include <string>

#include "platform/dos.h"
#include "platform/dos_files.h"
#include "platform/error_codes.h"
#include "platform/machine.h"
#include "platform/user_paths.h"

namespace tlh {

namespace dosfiles {

// While the files are only read (DosState::readOnly), a step that would change one is refused
// and noted for the failure line.
bool ReadOnlyRefuses() {
    DosState& dos = ActiveMachine().dos;
    if (dos.readOnly) {
        dos.stepCause = "left as it is: this command only reads the data files";
    }
    return dos.readOnly;
}

// Writes all of the bytes, going on after short writes.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Reads to the end of the file or until maxBytes are in, whichever comes first.
bool ReadAll(int fd, std::string& out, size_t maxBytes) {
    char block[4096];
    while (out.size() < maxBytes) {
        const size_t wanted = std::min(sizeof block, maxBytes - out.size());
        const ssize_t n = ::read(fd, block, wanted);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        out.append(block, static_cast<size_t>(n));
    }
    return true;
}

// Opens a file for reading, or gives the error code why not. Only a regular file (or a link
// to one) is ever opened: a FIFO would wait for a writer for ever and a device such as
// /dev/zero never ends, so both, and directories, are refused as a path/file access error.
// The type is looked at before opening, so that no device is opened at all, and again on
// the open file, which is the one that counts. O_NONBLOCK keeps a FIFO put there in between
// from holding up the open; on a regular file it changes nothing.
int OpenForReading(const std::string& path, int16_t& code) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        code = ErrorCode::PathFileAccessError;
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        code = LastError();
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        code = ErrorCode::PathFileAccessError;
        return -1;
    }
    code = 0;
    return fd;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A failure a test asked for at this step of a rewrite: sets errno and answers true.
bool Injected(const char* step) {
    const auto& failStep = ActiveMachine().dos.failStep;
    if (!failStep) {
        return false;
    }
    const int error = failStep(step);
    if (error != 0) {
        errno = error;
    }
    return error != 0;
}

// The new file of a rewrite is written under this name, ".tallyholm-" and six letters or
// digits, until it is whole; only a kill in between leaves one behind.
constexpr std::string_view kTempPrefix = ".tallyholm-";

constexpr size_t kTempLetters = 6;

bool IsTempFileName(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempLetters || !name.starts_with(kTempPrefix)) {
        return false;
    }
    const std::string_view letters = name.substr(kTempPrefix.size());
    return std::all_of(letters.begin(), letters.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Calls `found` with the directory's descriptor and the name of each temporary file of a
// rewrite in it, regular ones only (a link of that name is not followed); it answers whether
// to go on.
template <class Found>
void ForEachTempFile(const std::string& directory, Found found) {
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    while (dirent* entry = ::readdir(dir)) {
        struct stat info {};
        if (IsTempFileName(entry->d_name) &&
            ::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && !found(dirFd, entry->d_name)) {
            break;
        }
    }
    ::closedir(dir);
}

bool HasTempFiles(const std::string& directory) {
    bool any = false;
    ForEachTempFile(directory, [&](int, const char*) { return !(any = true); });
    return any;
}

// Removes what a copy of the program killed during a rewrite left in the directory: its own
// temporary files, and only regular ones.
void RemoveLeftoverTempFiles(const std::string& directory) {
    ForEachTempFile(directory, [](int dirFd, const char* name) {
        ::unlinkat(dirFd, name, 0);
        return true;
    });
}

// A file the user has made read-only is not replaced, as DOS refused to write a file marked
// read-only: one without any write permission (which counts even for a user the system lets
// write anything), or one this user may not write, with the system's reason ("Read-only file
// system" for a file system mounted so). 0, or 70.
int16_t ReadOnlyRefusal(const std::string& path, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return ErrorCode::PermissionDenied;
    }
    if (Injected("access") || ::access(path.c_str(), W_OK) != 0) {
        LastError();
        return ErrorCode::PermissionDenied;
    }
    return 0;
}

// Writes the bytes to a new temporary file in the directory and flushes it to the disk; 0 with
// `temp` its path, or an error code with nothing left behind. The file gets `mode`, and the
// times of `keepTimes` when it is given.
int16_t WriteTempFile(const std::string& directory, std::string_view bytes, mode_t mode,
                      const struct stat* keepTimes, std::string& temp) {
    temp = directory + "/" + std::string(kTempPrefix) + std::string(kTempLetters, 'X');
    const int fd = Injected("create") ? -1 : ::mkstemp(temp.data());
    if (fd < 0) {
        return LastError();
    }
    bool ok = ::fchmod(fd, mode) == 0 && !Injected("write") && WriteAll(fd, bytes);
    if (ok && keepTimes != nullptr) {
        const timespec times[2] = {keepTimes->st_atim, keepTimes->st_mtim};
        ok = ::futimens(fd, times) == 0;
    }
    ok = ok && !Injected("sync") && ::fsync(fd) == 0;
    int16_t error = ok ? int16_t{0} : LastError();
    if ((::close(fd) != 0 || Injected("close")) && ok) {
        ok = false;
        error = LastError();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return error != 0 ? error : ErrorCode::DeviceIoError;
    }
    return 0;
}

// The mode a file replacing `path` gets: the old one's permissions when a regular file stands
// there (looked at itself, not followed: a link to /dev/null must not hand its 0666 on), never
// more than a new file may have. 70 for a file the user has made read-only.
int16_t ReplacingMode(const std::string& path, mode_t& mode) {
    struct stat old {};
    const bool replacesFile = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (const int16_t code = replacesFile ? ReadOnlyRefusal(path, old) : int16_t{0}; code != 0) {
        return code;
    }
    mode = replacesFile ? (old.st_mode & NewFileMode()) : NewFileMode();
    return 0;
}

// Replaces `path` by the bytes through a temporary file in the same directory: the old file
// stays whole until the new one is complete on the disk.
int16_t ReplaceFile(const std::string& directory, const std::string& path, std::string_view bytes,
                    const struct stat* keepTimes) {
    mode_t mode = 0;
    if (const int16_t code = ReplacingMode(path, mode); code != 0) {
        return code;
    }
    std::string temp;
    if (const int16_t code = WriteTempFile(directory, bytes, mode, keepTimes, temp); code != 0) {
        return code;
    }
    if (Injected("rename") || ::rename(temp.c_str(), path.c_str()) != 0) {
        const int16_t error = LastError();
        ::unlink(temp.c_str());
        return error;
    }
    // The file is replaced by now; a test may only stop here, never fail the step.
    Injected("directory");
    SyncDirectory(directory);
    return 0;
}

}  // namespace dosfiles

using namespace dosfiles;

int16_t FileExists(const std::string& name) {
    const std::string path = DiskPath(name);
    if (path.empty()) {
        return 0;
    }
    int16_t code = 0;
    const int fd = OpenForReading(path, code);
    if (fd < 0) {
        return 0;
    }
    ::close(fd);
    return -1;
}

int16_t CopyFile(const std::string& source, const std::string& destination) {
    const Located from = Locate(source);
    const Located to = Locate(destination);
    if (!from.valid || !to.valid) {
        return LocateError(from.valid ? to : from);
    }
    if (ReadOnlyRefuses()) {
        return ErrorCode::PermissionDenied;
    }
    int16_t code = 0;
    const int fd = OpenForReading(PathOf(from), code);
    if (fd < 0) {
        return code;
    }
    std::string bytes;
    struct stat info {};
    const bool read =
        ::fstat(fd, &info) == 0 && ReadAll(fd, bytes, std::numeric_limits<size_t>::max());
    code = read ? int16_t{0} : LastError();
    ::close(fd);
    if (!read) {
        return code != 0 ? code : ErrorCode::DeviceIoError;
    }
    return ReplaceFile(to.directory, PathOf(to), bytes, &info);
}

int16_t ReadWholeFile(std::string_view name, std::string& bytes, size_t maxBytes) {
    bytes.clear();
    const Located where = Locate(name);
    if (!where.valid) {
        return LocateError(where);
    }
    return ReadPathFile(PathOf(where), bytes, maxBytes);
}

namespace {

// The steps before a file is changed: its name located, a machine that only reads refused, and
// a change cut short in its directory finished. 0 with `where` set, or an error code.
int16_t PrepareToChange(std::string_view name, Located& where) {
    where = Locate(name);
    if (!where.valid) {
        return LocateError(where);
    }
    if (ReadOnlyRefuses()) {
        return ErrorCode::PermissionDenied;
    }
    return FinishChangeBeforeWriting(where.directory);
}

}  // namespace

int16_t WriteWholeFile(std::string_view name, std::string_view bytes) {
    Located where;
    if (const int16_t code = PrepareToChange(name, where); code != 0) {
        return code;
    }
    return ReplaceFile(where.directory, PathOf(where), bytes, nullptr);
}

int16_t DeleteFile(std::string_view name) {
    Located where;
    if (const int16_t code = PrepareToChange(name, where); code != 0) {
        return code;
    }
    if (::unlink(PathOf(where).c_str()) != 0) {
        return LastError();
    }
    SyncDirectory(where.directory);
    return 0;
}

}  // namespace tlh
