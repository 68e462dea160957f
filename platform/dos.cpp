// DOS files and drives over the data directory and the user's settings.
#include "platform/dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <utility>

#include "platform/claim.h"
#include "platform/dos_files.h"
#include "platform/exit.h"
#include "platform/machine.h"

namespace tlh {

namespace dosfiles {

struct ErrnoCode {
    int error;
    int16_t code;
};

constexpr std::array kErrnoCodes = {
    ErrnoCode{ENOENT, ErrorCode::FileNotFound},
    ErrnoCode{ENOTDIR, ErrorCode::PathNotFound},
    ErrnoCode{ENOSPC, ErrorCode::DiskFull},
    ErrnoCode{EDQUOT, ErrorCode::DiskFull},
    ErrnoCode{EFBIG, ErrorCode::DiskFull},
    ErrnoCode{EACCES, ErrorCode::PermissionDenied},
    ErrnoCode{EPERM, ErrorCode::PermissionDenied},
    ErrnoCode{EROFS, ErrorCode::PermissionDenied},
    ErrnoCode{ETXTBSY, ErrorCode::PermissionDenied},
    ErrnoCode{EEXIST, ErrorCode::PermissionDenied},
    ErrnoCode{EMFILE, ErrorCode::TooManyFiles},
    ErrnoCode{ENFILE, ErrorCode::TooManyFiles},
    ErrnoCode{EIO, ErrorCode::DeviceIoError},
    ErrnoCode{ENXIO, ErrorCode::DeviceUnavailable},
    ErrnoCode{ENODEV, ErrorCode::DeviceUnavailable},
    ErrnoCode{EPIPE, ErrorCode::DeviceFault},
    ErrnoCode{ETIMEDOUT, ErrorCode::DeviceTimeout},
    ErrnoCode{EISDIR, ErrorCode::PathFileAccessError},
    ErrnoCode{EBUSY, ErrorCode::PathFileAccessError},
    ErrnoCode{ELOOP, ErrorCode::PathFileAccessError},
    ErrnoCode{ENAMETOOLONG, ErrorCode::BadFileName},
    ErrnoCode{EINVAL, ErrorCode::BadFileName},
    ErrnoCode{EBADF, ErrorCode::BadFileNumber},
    ErrnoCode{ENOMEDIUM, ErrorCode::DiskNotReady},
    ErrnoCode{EAGAIN, ErrorCode::DiskNotReady},
};

PlatformConfig& Config() {
    return ActiveMachine().config;
}

std::string DriveDirectory(char letter) {
    switch (letter) {
    case 'A': return Config().driveA;
    case 'B': return Config().driveB;
    case 'C': return Config().dataDirectory;
    default: return {};
    }
}

// Only a plain file name in a drive's directory is reachable: no separators, no parent.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 79) {
        return false;
    }
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') {
            return false;
        }
    }
    return true;
}

// The file a step works on, as the user knows it: its name in the data directory, its path on
// a backup drive.
void NoteStep(const Located& where) {
    DosState& dos = ActiveMachine().dos;
    dos.stepFile = where.directory == Config().dataDirectory || where.directory.empty()
                       ? where.name
                       : where.directory + "/" + where.name;
    dos.stepCause.clear();
}

Located Locate(std::string_view dosName) {
    Located where;
    std::string_view rest = dosName;
    char drive = 'C';
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = static_cast<char>(rest[0] & ~0x20);
        rest.remove_prefix(2);
        if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
            rest.remove_prefix(1);
        }
    }
    where.directory = DriveDirectory(drive);
    where.name = DiskFileName(rest);
    where.valid = !where.directory.empty() && IsPlainName(where.name);
    NoteStep(where);
    return where;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(x) != lower(y)) {
            return false;
        }
    }
    return true;
}

// The spelling on disk of a name in a directory: the exact one if it exists, else the first
// entry that matches without regard to case, else the name as given.
std::string FindEntry(const std::string& directory, const std::string& name) {
    struct stat info {};
    if (::lstat((directory + "/" + name).c_str(), &info) == 0) {
        return name;
    }
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return name;
    }
    std::string found = name;
    while (dirent* entry = ::readdir(dir)) {
        if (SameIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// While the files are only read (DosState::readOnly), a step that would change one is refused
// and noted for the failure line.
bool ReadOnlyRefuses() {
    DosState& dos = ActiveMachine().dos;
    if (dos.readOnly) {
        dos.stepCause = "left as it is: this command only reads the data files";
    }
    return dos.readOnly;
}

// Why a name could not be located: its drive stands for no directory, or it is no plain name.
int16_t LocateError(const Located& where) {
    return where.directory.empty() ? ErrorCode::PathNotFound : ErrorCode::BadFileName;
}

std::string PathOf(const Located& where) {
    return where.directory + "/" + FindEntry(where.directory, where.name);
}

// The classic code of the failure in errno, its reason noted for the exit line.
int16_t LastError() {
    const int error = errno;
    const char* reason = ::strerrordesc_np(error);
    ActiveMachine().dos.stepCause = reason != nullptr ? reason : "error " + std::to_string(error);
    return ErrorCodeFromErrno(error);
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

// The DOS error of a failed open: 2 file not found, 4 too many open files, else 5 access
// denied (a directory, a FIFO or a device among them).
int16_t DosOpenError(int16_t code) {
    switch (code) {
    case ErrorCode::FileNotFound: return 2;
    case ErrorCode::TooManyFiles: return 4;
    default: return 5;
    }
}

// Gives the open file the next DOS handle.
int16_t AddHandle(int fd) {
    DosState& dos = ActiveMachine().dos;
    const int16_t handle = dos.nextHandle++;
    dos.handles[handle] = fd;
    return handle;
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

int TakeDirectoryClaim(const std::string& directory,
                       std::chrono::steady_clock::time_point deadline) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return kNoDirectory;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return kClaimHeld;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fd;
}

// A file the user has made read-only is not replaced, as DOS refused to write a file marked
// read-only: one without any write permission (which counts even for a user the system lets
// write anything), or one this user may not write.
bool IsReadOnly(const std::string& path, const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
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
    if (replacesFile && IsReadOnly(path, old)) {
        return ErrorCode::PermissionDenied;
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

namespace {

struct CodeText {
    int16_t code;
    const char* text;
};

// The messages of the classic error numbers.
constexpr std::array kCodeTexts = {
    CodeText{ErrorCode::DeviceTimeout, "Device timeout"},
    CodeText{ErrorCode::DeviceFault, "Device fault"},
    CodeText{ErrorCode::OutOfPaper, "Out of paper"},
    CodeText{ErrorCode::BadFileNumber, "Bad file name or number"},
    CodeText{ErrorCode::FileNotFound, "File not found"},
    CodeText{ErrorCode::DeviceIoError, "Device I/O error"},
    CodeText{ErrorCode::DiskFull, "Disk full"},
    CodeText{ErrorCode::InputPastEnd, "Input past end of file"},
    CodeText{ErrorCode::BadRecordNumber, "Bad record number"},
    CodeText{ErrorCode::BadFileName, "Bad file name"},
    CodeText{ErrorCode::TooManyFiles, "Too many files"},
    CodeText{ErrorCode::DeviceUnavailable, "Device unavailable"},
    CodeText{ErrorCode::PermissionDenied, "Permission denied"},
    CodeText{ErrorCode::DiskNotReady, "Disk not ready"},
    CodeText{ErrorCode::DiskMediaError, "Disk-media error"},
    CodeText{ErrorCode::PathFileAccessError, "Path/File access error"},
    CodeText{ErrorCode::PathNotFound, "Path not found"},
};

}  // namespace

std::string ErrorCodeText(int16_t code) {
    for (const CodeText& entry : kCodeTexts) {
        if (entry.code == code) {
            return entry.text;
        }
    }
    return "Error " + std::to_string(code);
}

std::string FailureCause(int16_t code) {
    const DosState& dos = ActiveMachine().dos;
    return dos.stepCause.empty() ? ErrorCodeText(code) : dos.stepCause;
}

std::string FailureLine(int16_t code) {
    const DosState& dos = ActiveMachine().dos;
    const std::string cause = FailureCause(code);
    return dos.stepFile.empty() ? cause : dos.stepFile + ": " + cause;
}

void NoteFileFailure(std::string_view file, std::string_view cause) {
    Locate(file);  // names the file as every step does
    ActiveMachine().dos.stepCause = cause;
}

int16_t ErrorCodeFromErrno(int error) {
    for (const ErrnoCode& entry : kErrnoCodes) {
        if (entry.error == error) {
            return entry.code;
        }
    }
    return ErrorCode::DeviceIoError;
}

std::string DiskFileName(std::string_view name) {
    std::string text(name);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    size_t start = text.find_first_not_of(' ');
    text = start == std::string::npos ? std::string() : text.substr(start);
    const size_t dot = text.rfind('.');
    if (dot != std::string::npos) {
        size_t baseEnd = dot;
        while (baseEnd > 0 && text[baseEnd - 1] == ' ') {
            --baseEnd;
        }
        text.erase(baseEnd, dot - baseEnd);
    }
    return text;
}

// ---- Version and drives ------------------------------------------------------------------------

void DosVersion(int16_t& major, int16_t& minor) {
    major = static_cast<int16_t>(Config().dosMajor == 0 ? 1 : Config().dosMajor);
    minor = static_cast<int16_t>(Config().dosMinor);
}

void CurrentDrive(std::string& text) {
    if (!text.empty()) {
        text[0] = 'C';
    }
}

int16_t DriveReady(const std::string& drive) {
    if (drive.empty()) {
        return 3;
    }
    const int number = (static_cast<unsigned char>(drive[0]) & 0x1F) - 1;
    if (number < 0 || number > 1) {
        return 3;  // only the floppy drives A and B are tested
    }
    const std::string directory = number == 0 ? Config().driveA : Config().driveB;
    if (directory.empty()) {
        return 3;
    }
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return 2;
    }
    return ::access(directory.c_str(), W_OK) == 0 ? int16_t{0} : int16_t{1};
}

// ---- Files -------------------------------------------------------------------------------------

std::string DiskPath(std::string_view name) {
    const Located where = Locate(name);
    return where.valid ? PathOf(where) : std::string();
}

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
    const std::string from = DiskPath(source);
    const Located to = Locate(destination);
    if (from.empty() || !to.valid || ReadOnlyRefuses()) {
        return -1;
    }
    int16_t code = 0;
    const int fd = OpenForReading(from, code);
    if (fd < 0) {
        return -1;
    }
    std::string bytes;
    struct stat info {};
    const bool read =
        ::fstat(fd, &info) == 0 && ReadAll(fd, bytes, std::numeric_limits<size_t>::max());
    ::close(fd);
    if (!read) {
        return -1;
    }
    return ReplaceFile(to.directory, PathOf(to), bytes, &info) == 0 ? int16_t{0} : int16_t{-1};
}

int16_t ReadWholeFile(std::string_view name, std::string& bytes, size_t maxBytes) {
    bytes.clear();
    const Located where = Locate(name);
    if (!where.valid) {
        return LocateError(where);
    }
    return ReadPathFile(PathOf(where), bytes, maxBytes);
}

int16_t WriteWholeFile(std::string_view name, std::string_view bytes) {
    const Located where = Locate(name);
    if (!where.valid) {
        return LocateError(where);
    }
    if (ReadOnlyRefuses()) {
        return ErrorCode::PermissionDenied;
    }
    if (const int16_t code = FinishChangeBeforeWriting(where.directory); code != 0) {
        return code;
    }
    return ReplaceFile(where.directory, PathOf(where), bytes, nullptr);
}

int16_t ReadPathFile(const std::string& path, std::string& bytes, size_t maxBytes) {
    bytes.clear();
    int16_t code = 0;
    const int fd = OpenForReading(path, code);
    if (fd < 0) {
        return code;
    }
    const bool ok = ReadAll(fd, bytes, maxBytes);
    const int16_t error = ok ? int16_t{0} : LastError();
    ::close(fd);
    return error;
}

int OpenPathForReading(const std::string& path, int16_t& code) {
    DosState& dos = ActiveMachine().dos;
    dos.stepFile = path;
    dos.stepCause.clear();
    return OpenForReading(path, code);
}

int16_t ReadPathBlock(int fd, std::span<char> block, size_t& got) {
    got = 0;
    while (true) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n >= 0) {
            got = static_cast<size_t>(n);
            return 0;
        }
        if (errno != EINTR) {
            return LastError();
        }
    }
}

void ClosePath(int fd) {
    ::close(fd);
}

int16_t WritePathFile(const std::string& path, std::string_view bytes) {
    const size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return ErrorCode::PathFileAccessError;
    }
    return ReplaceFile(directory, path, bytes, nullptr);
}

int16_t MakeDirectory(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? int16_t{0} : ErrorCode::PathNotFound;
    }
    return ::mkdir(path.c_str(), 0777) == 0 ? int16_t{0} : LastError();
}

int16_t DirectoryReady(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? ErrorCode::PathNotFound : LastError();
    }
    return S_ISDIR(info.st_mode) ? int16_t{0} : ErrorCode::PathNotFound;
}

int16_t DeleteFile(std::string_view name) {
    const Located where = Locate(name);
    if (!where.valid) {
        return LocateError(where);
    }
    if (ReadOnlyRefuses()) {
        return ErrorCode::PermissionDenied;
    }
    if (const int16_t code = FinishChangeBeforeWriting(where.directory); code != 0) {
        return code;
    }
    if (::unlink(PathOf(where).c_str()) != 0) {
        return LastError();
    }
    SyncDirectory(where.directory);
    return 0;
}

void OpenHandle(const std::string& name, int16_t, int16_t, int16_t& handle, int16_t& error) {
    handle = 0;
    const std::string path = DiskPath(name);
    if (path.empty()) {
        error = 3;  // DOS: path not found
        return;
    }
    // Only reading is ever asked for: the screen library is read-only.
    int16_t code = 0;
    const int fd = OpenForReading(path, code);
    if (fd < 0) {
        error = DosOpenError(code);
        return;
    }
    handle = AddHandle(fd);
    error = 0;
}

namespace {

// The directories the program's own files are looked for in after the data directory: the
// installed share directory, then the program's own directory (a build tree).
std::vector<std::string> ProgramFileDirectories() {
    std::vector<std::string> directories;
    for (const std::string* directory : {&Config().sharedDirectory, &Config().programDirectory}) {
        if (!directory->empty()) {
            directories.push_back(*directory);
        }
    }
    return directories;
}

}  // namespace

std::vector<std::string> ProgramFilePlaces(const std::string& name) {
    std::vector<std::string> places = {Config().dataDirectory};
    for (const std::string& directory : ProgramFileDirectories()) {
        places.push_back(directory);
    }
    for (std::string& place : places) {
        std::error_code ignored;
        const std::filesystem::path full = std::filesystem::absolute(place, ignored) / name;
        place = full.lexically_normal().string();
    }
    return places;
}

void OpenProgramFile(const std::string& name, int16_t& handle, int16_t& error) {
    OpenHandle(name, 0, 0, handle, error);
    if (error == 0 || !IsPlainName(DiskFileName(name))) {
        return;
    }
    for (const std::string& directory : ProgramFileDirectories()) {
        const std::string path = directory + "/" + FindEntry(directory, DiskFileName(name));
        int16_t code = 0;
        const int fd = OpenForReading(path, code);
        if (fd >= 0) {
            handle = AddHandle(fd);
            error = 0;
            return;
        }
    }
    // The data directory's error stands.
}

void ReadHandle(int16_t handle, std::vector<uint8_t>& buffer, size_t offset, int16_t count,
                int16_t& bytesRead, int16_t& error) {
    bytesRead = 0;
    error = 0;
    if (count <= 0) {
        return;
    }
    DosState& dos = ActiveMachine().dos;
    auto it = dos.handles.find(handle);
    if (it == dos.handles.end()) {
        error = 6;  // DOS: invalid handle
        return;
    }
    const auto wanted = static_cast<size_t>(count);
    if (buffer.size() < offset + wanted) {
        buffer.resize(offset + wanted);
    }
    size_t got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(it->second, buffer.data() + offset + got, wanted - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = 5;  // DOS: access denied
            break;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    bytesRead = static_cast<int16_t>(got);
    if (error == 0 && got < wanted) {
        error = -1;
    }
}

void SeekHandle(int16_t handle, int32_t position) {
    DosState& dos = ActiveMachine().dos;
    auto it = dos.handles.find(handle);
    if (it != dos.handles.end()) {
        ::lseek(it->second, static_cast<off_t>(position) - 1, SEEK_SET);
    }
}

void CloseHandle(int16_t handle) {
    DosState& dos = ActiveMachine().dos;
    auto it = dos.handles.find(handle);
    if (it != dos.handles.end()) {
        ::close(it->second);
        dos.handles.erase(it);
    }
}

void CopyFromMemory(const std::vector<uint8_t>& buffer, size_t offset, int16_t recordNumber,
                    std::string& text) {
    const size_t length = text.size();
    const size_t start = offset + static_cast<size_t>(recordNumber - 1) * length;
    for (size_t i = 0; i < length; ++i) {
        text[i] = start + i < buffer.size() ? static_cast<char>(buffer[start + i]) : ' ';
    }
}

void CloseAllFiles(Machine& machine) {
    for (auto& [handle, fd] : machine.dos.handles) {
        ::close(fd);
    }
    machine.dos.handles.clear();
}

void CloseAllFiles() {
    CloseAllFiles(ActiveMachine());
}

bool ClaimDataDirectory(ClaimRole role) {
    DosState& dos = ActiveMachine().dos;
    if (dos.dataDirectoryLock >= 0) {
        FinishInterruptedChange();  // one this run could not finish
        return true;
    }
    const int fd = TakeDirectoryClaim(Config().dataDirectory, std::chrono::steady_clock::now());
    if (fd == kNoDirectory) {
        return true;  // nothing to share: the data steps report the directory themselves
    }
    if (fd == kClaimHeld) {
        return false;
    }
    dos.dataDirectoryLock = fd;
    NameClaimHolder(fd, role);
    // Only now, with no other copy at work here, can a change be finished and a temporary file
    // be nobody's; the change first, as its journal names temporary files.
    FinishInterruptedChange();
    TidyClaimedDirectory(Config().dataDirectory);
    if (std::string line = NotAChangeJournal(); !line.empty()) {
        NoteAtExit("tallyholm: " + line);  // the screens say it once they are left
    }
    return true;
}

}  // namespace tlh
