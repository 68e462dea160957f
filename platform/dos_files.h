// The file steps that the file services of platform/ share (DOS names, whole files, the user's
// paths, handles, the program's files, the changes of several files, output and the directory's
// claim): where a DOS name lies, how a step notes its file and its failure, how a file is read
// and a new file written beside the one it replaces. For those files only.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/claim.h"
#include "platform/machine.h"

namespace tlh::dosfiles {

// A DOS name taken apart: the directory its drive stands for and the file name in it.
struct Located {
    std::string directory;  // empty: no such drive
    std::string name;       // one path component, blanks before the extension dropped
    bool valid = false;
};

PlatformConfig& Config();
// Only a plain file name in a drive's directory is reachable: no separators, no parent.
bool IsPlainName(std::string_view name);
// Takes a DOS name apart, and notes its file as the step's.
Located Locate(std::string_view dosName);
// Notes the file a step works on, as the user knows it.
void NoteStep(const Located& where);
// Why a name could not be located: its drive stands for no directory, or it is no plain name.
int16_t LocateError(const Located& where);
// The path on disk of a located name, in the spelling the disk has.
std::string PathOf(const Located& where);
// The spelling on disk of a name in a directory, whatever its letter case.
std::string FindEntry(const std::string& directory, const std::string& name);
// While the files are only read, a step that would change one is refused and noted.
bool ReadOnlyRefuses();
// The classic code of the failure in errno, its reason noted for the exit line.
int16_t LastError();
// Writes all of the bytes, going on after short writes; false with errno on a failure.
bool WriteAll(int fd, std::string_view bytes);
// Reads to the end of the file or until maxBytes are in, whichever comes first.
bool ReadAll(int fd, std::string& out, size_t maxBytes);
// Opens a regular file (or a link to one) for reading, never a FIFO, a device or a directory
// (75); the descriptor, or -1 with the error code.
int OpenForReading(const std::string& path, int16_t& code);
// Gives the open file the next DOS handle.
int16_t AddHandle(int fd);
// A failure a test asked for at this step (DosState::failStep): sets errno and answers true.
bool Injected(const char* step);
// The names of the temporary files of rewrites, ".tallyholm-" and six letters or digits.
bool IsTempFileName(std::string_view name);
// Whether the directory holds a temporary file of a rewrite (a regular file of that name).
bool HasTempFiles(const std::string& directory);
// Removes the temporary files a rewrite killed half way left in the directory (regular files
// of that name only; a link is not followed). Only the holder of the directory's claim may:
// for anyone else they may be a change's in progress.
void RemoveLeftoverTempFiles(const std::string& directory);

// The claim on a directory: an exclusive lock on the directory itself, which a copy of the
// program holds while it works on the files there (the screens and an import on the data
// directory for their whole run, an export on its directory while it writes). Only its holder
// may finish a change cut short there or take a temporary file for a leftover. The descriptor
// that holds it until it is closed; kClaimHeld when another holds it still at the deadline,
// kNoDirectory when the directory cannot be opened.
inline constexpr int kClaimHeld = -1;
inline constexpr int kNoDirectory = -2;
// Names this run the holder of the claim on the directory (its descriptor), in the role. A file
// that cannot be written leaves the holder unnamed, never named by an earlier holder's file.
void NameClaimHolder(int directoryFd, ClaimRole role);
int TakeDirectoryClaim(const std::string& directory,
                       std::chrono::steady_clock::time_point deadline);
mode_t NewFileMode();
void SyncDirectory(const std::string& directory);
// The mode a file replacing `path` gets; 70 for a file the user has made read-only.
int16_t ReplacingMode(const std::string& path, mode_t& mode);
// Writes the bytes to a new temporary file of the directory, flushed to the disk; 0 with `temp`
// its path, or an error code with nothing left behind.
int16_t WriteTempFile(const std::string& directory, std::string_view bytes, mode_t mode,
                      const struct stat* keepTimes, std::string& temp);
// Replaces `path` by the bytes through a temporary file in the same directory, with the times
// of `keepTimes` when it is given; 0 or an error code.
int16_t ReplaceFile(const std::string& directory, const std::string& path, std::string_view bytes,
                    const struct stat* keepTimes);

// Finishes, or undoes, the change of several files a killed copy left (platform/change.cpp).
void FinishInterruptedChange();
// With this run's claim on the data directory: finishes or undoes an export's change a kill cut
// short there, then removes the leftover temporary files, unless a journal still stands that
// may name some of them; under the change lock, which an export beside the screens holds.
void TidyClaimedDirectory(const std::string& directory);
// A change that could not be finished is finished before a file of the data directory is
// written again, so that no later write is undone by it; 0, or an error code while it still
// cannot be.
int16_t FinishChangeBeforeWriting(const std::string& directory);

}  // namespace tlh::dosfiles
