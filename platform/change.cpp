// Changes of several files of the data directory as one: the journal that names their renames
// and deletions, the change lock that readers wait on, and the finishing of a change cut short.
#include "platform/change.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos_files.h"
#include "platform/error_codes.h"
#include "platform/machine.h"
#include "platform/user_paths.h"

namespace tlh {

using namespace dosfiles;

namespace {

// The journal of a change in progress, and the lock a change holds from its journal to its end.
// Neither name is a temporary file's, so the clean-up of leftovers never takes them.
constexpr std::string_view kJournalName = ".tallyholm.change";
constexpr std::string_view kChangeLockName = ".tallyholm.lock";
// The journal of a change of files the user names (an export's), wherever it is made: a name
// of its own, so that an export into the data directory never takes the data files' journal.
constexpr std::string_view kPathJournalName = ".tallyholm.export";
constexpr std::string_view kJournalHeader = "tallyholm change";
constexpr size_t kMostJournalBytes = size_t{64} * 1024;

std::string PathIn(const std::string& directory, std::string_view name) {
    return directory + "/" + std::string(name);
}

std::string DataPath(std::string_view name) {
    return PathIn(Config().dataDirectory, name);
}

// Whether the directory is the data directory, under whatever path it is named.
bool IsDataDirectory(const std::string& directory) {
    struct stat one {};
    struct stat other {};
    return ::stat(directory.c_str(), &one) == 0 &&
           ::stat(Config().dataDirectory.c_str(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

// A name in a journal line: every byte that is no visible ASCII, and "%", as %XX.
std::string JournalName(std::string_view name) {
    std::string text;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte >= 0x7F || byte == '%') {
            constexpr std::string_view kHex = "0123456789ABCDEF";
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        } else {
            text += c;
        }
    }
    return text;
}

bool FromJournalName(std::string_view text, std::string& name) {
    name.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            name += text[i];
            continue;
        }
        unsigned value = 0;
        for (size_t k = 1; k <= 2; ++k) {
            const char h = i + k < text.size() ? text[i + k] : '\0';
            const int digit = h >= '0' && h <= '9'   ? h - '0'
                              : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                return false;
            }
            value = value * 16 + static_cast<unsigned>(digit);
        }
        name += static_cast<char>(value);
        i += 2;
    }
    return true;
}

// One step of a change: a temporary file renamed over its file, or a file deleted.
struct ChangeStep {
    std::string temp;  // the temporary file's name; empty for a deletion
    std::string file;  // the name of the file in the data directory, as it is spelled on disk
};

// A file a change may name: a plain name, none of the program's own bookkeeping.
bool IsChangeableName(const std::string& name) {
    return IsPlainName(name) && !IsTempFileName(name) && name != kJournalName &&
           name != kPathJournalName && name != kChangeLockName && name != kClaimHolderName;
}

std::string JournalText(const std::vector<ChangeStep>& steps) {
    std::string text = std::string(kJournalHeader) + "\n";
    for (const ChangeStep& step : steps) {
        text += step.temp.empty()
                    ? "remove " + JournalName(step.file) + "\n"
                    : "rename " + JournalName(step.temp) + " " + JournalName(step.file) + "\n";
    }
    return text + "end\n";
}

// The steps of a journal; false when it is not whole (or not one the program wrote), and then
// `steps` holds the temporary files it names, for removal.
bool ParseJournal(std::string_view text, std::vector<ChangeStep>& steps) {
    steps.clear();
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return false;  // the last line is cut
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.size() < 2 || lines.front() != kJournalHeader || lines.back() != "end") {
        return false;
    }
    bool whole = true;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
        ChangeStep step;
        if (word == "rename") {
            const size_t between = rest.find(' ');
            whole = whole && between != std::string_view::npos &&
                    FromJournalName(rest.substr(0, between), step.temp) &&
                    FromJournalName(rest.substr(between + 1), step.file) &&
                    IsTempFileName(step.temp) && IsChangeableName(step.file);
        } else if (word == "remove") {
            whole = whole && FromJournalName(rest, step.file) && IsChangeableName(step.file);
        } else {
            whole = false;
        }
        if (step.temp.empty() || IsTempFileName(step.temp)) {
            steps.push_back(step);
        }
    }
    return whole;
}

// The change lock, taken as a writer (exclusive) or a reader (shared) within a deadline.
class ChangeLock {
public:
    ChangeLock() = default;
    ~ChangeLock() {
        if (fd >= 0) {
            ::close(fd);  // drops the lock
        }
    }
    ChangeLock(const ChangeLock&) = delete;
    ChangeLock& operator=(const ChangeLock&) = delete;

    // Opens the directory's lock file, making it when a writer asks; 0, 53 when a reader finds
    // none, or an error code. Only a regular file is used: a FIFO put there must not hold
    // anyone up.
    int16_t Open(bool writer, const std::string& directory = Config().dataDirectory) {
        const int flags =
            (writer ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        fd = ::open(PathIn(directory, kChangeLockName).c_str(), flags, NewFileMode());
        if (fd < 0) {
            return errno == ENOENT ? ErrorCode::FileNotFound : LastError();
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            fd = -1;
            return ErrorCode::PathFileAccessError;
        }
        return 0;
    }

    // Takes the lock, waiting until the deadline at most. Waits in short sleeps: a lock held
    // by another process gives no event to wait on. It is taken in turn: a writer first takes
    // the turn and holds it while it waits for the readers that have the lock, and a reader
    // passes through the turn, so that one who comes while a writer waits waits behind it.
    // Without the turn, readers in a tight loop would keep a writer out for good.
    bool Take(bool writer, std::chrono::steady_clock::time_point deadline) const {
        if (!SetTurn(writer ? F_WRLCK : F_RDLCK, deadline)) {
            return false;
        }
        const int operation = (writer ? LOCK_EX : LOCK_SH) | LOCK_NB;
        bool taken = true;
        while (::flock(fd, operation) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() >= deadline) {
                taken = false;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        SetTurn(F_UNLCK, deadline);
        return taken;
    }

private:
    // The turn is a lock of the lock file's first byte, of the open file as the lock itself is
    // (so threads and processes alike take turns); it is apart from the lock, which locks the
    // whole file. `type` is F_WRLCK for a writer, F_RDLCK for a reader, F_UNLCK to let it go.
    bool SetTurn(short type, std::chrono::steady_clock::time_point deadline) const {
        struct flock turn {};
        turn.l_type = type;
        turn.l_whence = SEEK_SET;
        turn.l_start = 0;
        turn.l_len = 1;
        while (::fcntl(fd, F_OFD_SETLK, &turn) != 0) {
            if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
                return true;  // a file system without such locks: no turns, as before them
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    int fd = -1;
};

std::chrono::steady_clock::time_point ChangeDeadline() {
    return std::chrono::steady_clock::now() +
           std::chrono::milliseconds(std::max(0, Config().changeWaitMilliseconds));
}

// Takes the writer's lock of the directory; a reader holds it only while it reads, so the wait
// is short.
int16_t TakeWriterLock(ChangeLock& lock, const std::string& directory = Config().dataDirectory) {
    if (const int16_t code = lock.Open(true, directory); code != 0) {
        NoteStep(Located{directory, std::string(kChangeLockName), true});
        return code;
    }
    if (!lock.Take(true, ChangeDeadline())) {
        NoteStep(Located{directory, std::string(kChangeLockName), true});
        ActiveMachine().dos.stepCause = "held by another command for too long";
        return ErrorCode::DiskNotReady;
    }
    return 0;
}

bool JournalThere(const std::string& directory = Config().dataDirectory,
                  std::string_view journal = kJournalName) {
    struct stat info {};
    return ::lstat(PathIn(directory, journal).c_str(), &info) == 0;
}

bool JournalIsFile(const std::string& directory, std::string_view journal) {
    struct stat info {};
    return ::lstat(PathIn(directory, journal).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// What stands at a journal's name when it is no regular file, said in one line with what to do
// about it; empty for a file or nothing. Nothing the program makes is ever there but a file, so
// it is left as it is, and every change waits until the user has moved it away.
std::string NotAJournal(const std::string& directory, std::string_view journal) {
    struct stat info {};
    if (::lstat(PathIn(directory, journal).c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return {};
    }
    const char* kind = S_ISDIR(info.st_mode)    ? "a directory"
                       : S_ISFIFO(info.st_mode) ? "a FIFO"
                       : S_ISLNK(info.st_mode)  ? "a link"
                       : S_ISSOCK(info.st_mode) ? "a socket"
                                                : "a device";
    const std::string name =
        directory == Config().dataDirectory ? std::string(journal) : PathIn(directory, journal);
    return name + " is " + kind + ", not a change Tallyholm made: move it away";
}

// Notes the line of NotAJournal as the failure, when there is one to say.
bool NoteNotAJournal(const std::string& directory, std::string_view journal) {
    std::string line = NotAJournal(directory, journal);
    if (line.empty()) {
        return false;
    }
    DosState& dos = ActiveMachine().dos;
    dos.stepFile.clear();
    dos.stepCause = std::move(line);
    return true;
}

// The temporary file of a step that is gone before its rename, in the run that wrote it: only
// another program can have taken it, and the change is not what it was meant to be.
int16_t TempFileGone(const std::string& directory, const ChangeStep& step) {
    NoteStep(Located{directory, step.file, true});
    ActiveMachine().dos.stepCause =
        "its new version was removed by another program before it was put in place";
    return ErrorCode::FileNotFound;
}

// Does the renames and deletions of a change, in order. A later run finishing a change cut
// short passes over a step done already (its temporary file gone, its file deleted), so the
// change may be done again; to the run that wrote them, a missing temporary file is an error.
int16_t DoChangeSteps(const std::string& directory, const std::vector<ChangeStep>& steps,
                      std::string_view journal, bool wroteTemps) {
    for (const ChangeStep& step : steps) {
        const std::string path = PathIn(directory, step.file);
        NoteStep(Located{directory, step.file, true});
        if (!step.temp.empty()) {
            struct stat info {};
            const std::string temp = PathIn(directory, step.temp);
            const bool there = ::lstat(temp.c_str(), &info) == 0;
            if (!there && wroteTemps) {
                return TempFileGone(directory, step);
            }
            if (there && (Injected("rename") || ::rename(temp.c_str(), path.c_str()) != 0)) {
                return LastError();
            }
        } else if ((Injected("remove") || ::unlink(path.c_str()) != 0) && errno != ENOENT) {
            return LastError();
        }
    }
    Injected("directory");
    SyncDirectory(directory);
    Injected("end");
    if (::unlink(PathIn(directory, journal).c_str()) != 0 && errno != ENOENT) {
        return LastError();
    }
    SyncDirectory(directory);
    return 0;
}

void RemoveTemps(const std::string& directory, const std::vector<ChangeStep>& steps) {
    for (const ChangeStep& step : steps) {
        if (!step.temp.empty()) {
            ::unlink(PathIn(directory, step.temp).c_str());
        }
    }
}

// Finishes the change whose journal stands in the directory, or undoes it when the journal is
// not whole: every temporary file a whole journal names was complete on the disk before the
// journal was, so the change can be done to its end; a journal that is not whole was never put
// in place by a finished write, and nothing it names has been renamed yet, so its temporary
// files go. A journal that cannot be read, or a step that fails, leaves the journal.
void FinishChangeIn(const std::string& directory, std::string_view journalName) {
    std::string text;
    const std::string journal = PathIn(directory, journalName);
    if (ReadPathFile(journal, text, kMostJournalBytes + 1) != 0) {
        return;
    }
    std::vector<ChangeStep> steps;
    if (text.size() <= kMostJournalBytes && ParseJournal(text, steps)) {
        DoChangeSteps(directory, steps, journalName, false);
        return;
    }
    RemoveTemps(directory, steps);
    ::unlink(journal.c_str());
    SyncDirectory(directory);
}

// The clean-up that only the holder of the directory's claim may do, with the change lock held
// in the data directory: an export's change cut short is finished or undone, and temporary
// files are removed while no journal stands that may name some of them.
void TidyUnderClaim(const std::string& directory) {
    if (JournalIsFile(directory, kPathJournalName)) {
        FinishChangeIn(directory, kPathJournalName);
    }
    if (!JournalThere(directory, kJournalName) && !JournalThere(directory, kPathJournalName)) {
        RemoveLeftoverTempFiles(directory);
    }
}

// Whether every temporary file of the change is there still.
bool TempFilesThere(const std::string& directory, const std::vector<ChangeStep>& steps,
                    int16_t& code) {
    for (const ChangeStep& step : steps) {
        struct stat info {};
        if (!step.temp.empty() && ::lstat(PathIn(directory, step.temp).c_str(), &info) != 0) {
            code = TempFileGone(directory, step);
            return false;
        }
    }
    return true;
}

// Makes the change in the directory, its steps' files named as they are on disk, under the
// journal of that name; `locked` holds the change lock from the journal to the end (the data
// directory's readers wait on it).
int16_t MakeChange(const std::string& directory, std::vector<ChangeStep>& steps,
                   const std::vector<FileChange>& changes, const std::vector<mode_t>& modes,
                   std::string_view journal, bool locked) {
    for (size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].bytes) {
            continue;
        }
        NoteStep(Located{directory, steps[i].file, true});
        std::string temp;
        if (const int16_t code =
                WriteTempFile(directory, *changes[i].bytes, modes[i], nullptr, temp);
            code != 0) {
            RemoveTemps(directory, steps);
            return code;
        }
        steps[i].temp = temp.substr(directory.size() + 1);
    }
    ChangeLock lock;
    std::string journalTemp;
    int16_t code = locked ? TakeWriterLock(lock) : int16_t{0};
    if (code == 0 && TempFilesThere(directory, steps, code)) {
        SyncDirectory(directory);  // the temporary files are on the disk before their journal
        NoteStep(Located{directory, std::string(journal), true});
        code = WriteTempFile(directory, JournalText(steps), NewFileMode(), nullptr, journalTemp);
    }
    if (code == 0 && (Injected("journal") ||
                      ::rename(journalTemp.c_str(), PathIn(directory, journal).c_str()) != 0)) {
        code = LastError();
        ::unlink(journalTemp.c_str());
    }
    if (code != 0) {
        RemoveTemps(directory, steps);
        return code;
    }
    SyncDirectory(directory);
    return DoChangeSteps(directory, steps, journal, true);
}

// The claim on a directory for the length of a change there, when it could be had.
class ClaimHeld {
public:
    explicit ClaimHeld(int descriptor) : fd(descriptor) {}
    ~ClaimHeld() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    ClaimHeld(const ClaimHeld&) = delete;
    ClaimHeld& operator=(const ClaimHeld&) = delete;
    bool Held() const { return fd >= 0; }

private:
    int fd;
};

}  // namespace

namespace dosfiles {

// Finishes (or undoes) the change a killed copy left in the data directory, under the change
// lock, so that no reader sees it half done.
void FinishInterruptedChange() {
    struct stat info {};
    if (::lstat(DataPath(kJournalName).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return;
    }
    ChangeLock lock;
    if (TakeWriterLock(lock) == 0) {
        FinishChangeIn(Config().dataDirectory, kJournalName);
    }
}

void TidyClaimedDirectory(const std::string& directory) {
    if (!JournalIsFile(directory, kPathJournalName) && !HasTempFiles(directory)) {
        return;
    }
    // An export beside the screens writes its temporary files under the change lock: the
    // claim alone does not make them nobody's.
    ChangeLock lock;
    if (TakeWriterLock(lock, directory) == 0) {
        TidyUnderClaim(directory);
    }
}

int16_t FinishChangeBeforeWriting(const std::string& directory) {
    if (directory != Config().dataDirectory || ActiveMachine().dos.dataDirectoryLock < 0 ||
        !JournalThere()) {
        return 0;
    }
    FinishInterruptedChange();
    if (!JournalThere()) {
        return 0;
    }
    if (!NoteNotAJournal(directory, kJournalName)) {
        NoteFileFailure(kJournalName, "an earlier change of the data files could not be finished");
    }
    return ErrorCode::PathFileAccessError;
}

}  // namespace dosfiles

int16_t ChangeFiles(const std::vector<FileChange>& changes) {
    if (ReadOnlyRefuses()) {
        return ErrorCode::PermissionDenied;
    }
    const std::string& directory = Config().dataDirectory;
    if (const int16_t code = FinishChangeBeforeWriting(directory); code != 0) {
        return code;
    }
    std::vector<ChangeStep> steps;
    std::vector<mode_t> modes;
    for (const FileChange& change : changes) {
        const Located where = Locate(change.name);
        if (!where.valid || where.directory != directory) {
            return where.valid ? ErrorCode::BadFileName : LocateError(where);
        }
        ChangeStep& step = steps.emplace_back(ChangeStep{{}, FindEntry(directory, where.name)});
        if (!IsChangeableName(step.file)) {
            return ErrorCode::BadFileName;
        }
        mode_t& mode = modes.emplace_back(0);
        if (const int16_t code =
                change.bytes ? ReplacingMode(DataPath(step.file), mode) : int16_t{0};
            code != 0) {
            return code;
        }
    }
    return MakeChange(directory, steps, changes, modes, kJournalName, true);
}

int16_t ChangePathFiles(const std::string& directory, const std::vector<FileChange>& changes) {
    // The data directory's claim is the screens' or an import's for their whole run, and an
    // export goes on beside them, under the change lock that keeps the claim's holder from
    // taking its temporary files for leftovers (and that readers there wait on). Any other
    // directory's claim is held only for a change there: it is waited for.
    const bool dataDirectory = IsDataDirectory(directory);
    const bool claimedByThisRun = dataDirectory && ActiveMachine().dos.dataDirectoryLock >= 0;
    const auto deadline = dataDirectory ? std::chrono::steady_clock::now() : ChangeDeadline();
    const ClaimHeld claim(claimedByThisRun ? kClaimHeld : TakeDirectoryClaim(directory, deadline));
    if (!dataDirectory && !claim.Held()) {
        DosState& dos = ActiveMachine().dos;
        dos.stepFile = directory;
        dos.stepCause = "another copy of Tallyholm is working in it; try again when it is done";
        return ErrorCode::DiskNotReady;
    }
    ChangeLock lock;
    if (dataDirectory) {
        if (const int16_t code = TakeWriterLock(lock, directory); code != 0) {
            return code;
        }
    }
    if (NoteNotAJournal(directory, kPathJournalName)) {
        return ErrorCode::PathFileAccessError;
    }
    // What a change cut short here left is finished or undone first, and a rewrite's leftover
    // temporary files go: nothing of an earlier run stays for good.
    if (claimedByThisRun || claim.Held()) {
        TidyUnderClaim(directory);
    }
    std::vector<ChangeStep> steps;
    std::vector<mode_t> modes;
    for (const FileChange& change : changes) {
        ChangeStep& step = steps.emplace_back(ChangeStep{{}, change.name});
        if (!IsChangeableName(step.file)) {
            return ErrorCode::BadFileName;
        }
        mode_t& mode = modes.emplace_back(0);
        if (const int16_t code =
                change.bytes ? ReplacingMode(PathIn(directory, step.file), mode) : int16_t{0};
            code != 0) {
            NoteStep(Located{directory, step.file, true});
            return code;
        }
    }
    return MakeChange(directory, steps, changes, modes, kPathJournalName, false);
}

bool ChangeLeftToFinish() {
    return JournalIsFile(Config().dataDirectory, kJournalName);
}

std::string NotAChangeJournal() {
    return NotAJournal(Config().dataDirectory, kJournalName);
}

namespace {

constexpr std::string_view kCutShort = "a change of the data files was cut short";

}  // namespace

std::string FinishCutShortChange() {
    const std::string& directory = Config().dataDirectory;
    if (!ChangeLeftToFinish()) {
        return {};
    }
    DosState& dos = ActiveMachine().dos;
    const bool held = dos.dataDirectoryLock >= 0;
    const int claim = held ? -1 : TakeDirectoryClaim(directory, std::chrono::steady_clock::now());
    if (!held && claim == kClaimHeld) {
        return std::string(kCutShort) +
               ", and another copy of Tallyholm holds the directory, which finishes it; try "
               "again when that copy has saved or ended";
    }
    if (!held && claim == kNoDirectory) {
        return std::string(kCutShort) + "; start Tallyholm on the directory, which finishes it";
    }
    std::string why;
    if (::access(directory.c_str(), W_OK) != 0) {
        why = FailureCause(LastError());  // the system's reason: "Read-only file system"
    } else {
        // As a start of the screens does: the change first, as its journal names temporary
        // files, then the leftovers of rewrites a kill cut short.
        FinishInterruptedChange();
        TidyClaimedDirectory(directory);
        why = ChangeLeftToFinish() ? FailureCause(ErrorCode::PathFileAccessError) : "";
    }
    if (!held) {
        ::close(claim);
    }
    return why.empty() ? why : std::string(kCutShort) + ", and it cannot be finished here: " + why;
}

std::string ReadBetweenChanges(const std::function<void()>& read) {
    const auto deadline = ChangeDeadline();
    bool finishTried = false;
    for (;;) {
        {
            ChangeLock lock;
            const int16_t code = lock.Open(false);
            if (code != 0 && code != ErrorCode::FileNotFound) {
                return std::string(kChangeLockName) + ": " + ErrorCodeText(code);
            }
            if (code == 0 && !lock.Take(false, deadline)) {
                return "a change of the data files is still being made; try again when it is "
                       "done";
            }
            if (const std::string notAJournal = NotAChangeJournal(); !notAJournal.empty()) {
                return notAJournal;
            }
            if (!JournalThere()) {
                read();
                if (code == 0) {
                    return {};
                }
                // Without a lock file no change had ever been made; one begun meanwhile made
                // it, and what was read may be half of that change: read again under its lock.
                ChangeLock again;
                if (again.Open(false) == ErrorCode::FileNotFound && !JournalThere()) {
                    return {};
                }
                continue;
            }
        }
        // A change a kill cut short: with the reader's lock let go, it is finished (or undone)
        // as a start of the screens would, once, and the reading starts again.
        if (finishTried) {
            return std::string(kCutShort) + "; start Tallyholm on the directory, which finishes it";
        }
        finishTried = true;
        if (std::string why = FinishCutShortChange(); !why.empty()) {
            return why;
        }
    }
}

}  // namespace tlh
