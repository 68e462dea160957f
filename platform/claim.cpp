// The name of the data directory's claim holder: the holder file it writes while it holds the
// claim, and its reading by a copy refused the claim.
#include "platform/claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/change.h"
#include "platform/dos_files.h"
#include "platform/exit.h"
#include "platform/machine.h"

namespace tlh {

using namespace dosfiles;

namespace {

// The longest holder file read: a role's word and a process id, with room to spare.
constexpr size_t kMostHolderBytes = 64;

// Whether what stands at the holder file's name in the directory may be written as the holder
// file: nothing, or a regular file (never a link, a FIFO or a device someone put there).
bool HolderFileWritable(int directoryFd) {
    struct stat info {};
    return ::fstatat(directoryFd, kClaimHolderName.data(), &info, AT_SYMLINK_NOFOLLOW) != 0
               ? errno == ENOENT
               : S_ISREG(info.st_mode);
}

}  // namespace

std::string ClaimHolderText(const ClaimHolder& holder) {
    std::string_view word;
    for (const ClaimRoleWord& entry : kClaimRoleWords) {
        if (entry.role == holder.role) {
            word = entry.word;
        }
    }
    return std::string(word) + " " + std::to_string(holder.processId) + "\n";
}

std::optional<ClaimHolder> ParseClaimHolder(std::string_view text) {
    // Only a whole line counts: a file read while it is written may hold the beginning of one.
    if (!text.ends_with('\n')) {
        return std::nullopt;
    }
    text.remove_suffix(1);
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view word = text.substr(0, blank);
    const std::string_view digits = text.substr(blank + 1);
    ClaimHolder holder;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), holder.processId);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9' || error != std::errc() ||
        end != digits.data() + digits.size() || holder.processId <= 0) {
        return std::nullopt;
    }
    for (const ClaimRoleWord& entry : kClaimRoleWords) {
        if (entry.word == word) {
            holder.role = entry.role;
            return holder;
        }
    }
    return std::nullopt;
}

namespace dosfiles {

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

void NameClaimHolder(int directoryFd, ClaimRole role) {
    const std::string text = ClaimHolderText({role, ::getpid()});
    bool named = false;
    if (HolderFileWritable(directoryFd)) {
        const int fd =
            ::openat(directoryFd, kClaimHolderName.data(),
                     O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat info {};
            named = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && WriteAll(fd, text);
            ::close(fd);
        }
    }
    // Without a name of this run's, none of an earlier holder's may stand either: the claim
    // goes on, its holder unnamed.
    if (!named && HolderFileWritable(directoryFd)) {
        ::unlinkat(directoryFd, kClaimHolderName.data(), 0);
    }
}

}  // namespace dosfiles

std::optional<ClaimHolder> DataDirectoryHolder() {
    const std::string path = Config().dataDirectory + "/" + std::string(kClaimHolderName);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::array<char, kMostHolderBytes> bytes{};
    struct stat info {};
    const ssize_t got = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                            ? ::read(fd, bytes.data(), bytes.size())
                            : -1;
    ::close(fd);
    if (got <= 0) {
        return std::nullopt;
    }
    return ParseClaimHolder(std::string_view(bytes.data(), static_cast<size_t>(got)));
}

namespace {

// The data directory's claim, waited for while the web page's server holds it (it stores a
// round and lets go) or a holder has not yet named itself; any other holder refuses at once.
int TakeClaimWaitingForServe() {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const int fd = TakeDirectoryClaim(Config().dataDirectory, std::chrono::steady_clock::now());
        if (fd != kClaimHeld) {
            return fd;
        }
        const std::optional<ClaimHolder> holder = DataDirectoryHolder();
        const int waitMs = !holder                            ? kUnnamedClaimWaitMs
                           : holder->role == ClaimRole::Serve ? Config().serveClaimWaitMilliseconds
                                                              : 0;
        if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(waitMs)) {
            return kClaimHeld;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

bool ClaimDataDirectory(ClaimRole role) {
    DosState& dos = ActiveMachine().dos;
    if (dos.dataDirectoryLock >= 0) {
        FinishInterruptedChange();  // one this run could not finish
        return true;
    }
    const int fd = TakeClaimWaitingForServe();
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

void ReleaseDataDirectory(Machine& machine) {
    DosState& dos = machine.dos;
    if (dos.dataDirectoryLock < 0) {
        return;
    }
    // The name goes first, while the claim still keeps any other copy from writing its own.
    if (HolderFileWritable(dos.dataDirectoryLock)) {
        ::unlinkat(dos.dataDirectoryLock, kClaimHolderName.data(), 0);
    }
    ::close(dos.dataDirectoryLock);
    dos.dataDirectoryLock = -1;
}

}  // namespace tlh
