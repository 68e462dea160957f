// Files and directories the user names by their path on the command line, outside the drives.
#include "platform/user_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos_files.h"
#include "platform/error_codes.h"
#include "platform/machine.h"

namespace tlh {

using namespace dosfiles;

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

}  // namespace tlh
