// The file steps that the DOS file services (platform/dos.cpp) share with the changes of
// several files (platform/change.cpp): where a DOS name lies, how a step notes its file and its
// failure, and how a new file is written beside the one it replaces. For those two files only.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>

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
// The spelling on disk of a name in a directory, whatever its letter case.
std::string FindEntry(const std::string& directory, const std::string& name);
// While the files are only read, a step that would change one is refused and noted.
bool ReadOnlyRefuses();
// The classic code of the failure in errno, its reason noted for the exit line.
int16_t LastError();
// Writes all of the bytes, going on after short writes; false with errno on a failure.
bool WriteAll(int fd, std::string_view bytes);
// A failure a test asked for at this step (DosState::failStep): sets errno and answers true.
bool Injected(const char* step);
// The names of the temporary files of rewrites, ".tallyholm-" and six letters or digits.
bool IsTempFileName(std::string_view name);
// Removes the temporary files a rewrite killed half way left in the directory (regular files
// of that name only; a link is not followed).
void RemoveLeftoverTempFiles(const std::string& directory);
mode_t NewFileMode();
void SyncDirectory(const std::string& directory);
// The mode a file replacing `path` gets; 70 for a file the user has made read-only.
int16_t ReplacingMode(const std::string& path, mode_t& mode);
// Writes the bytes to a new temporary file of the directory, flushed to the disk; 0 with `temp`
// its path, or an error code with nothing left behind.
int16_t WriteTempFile(const std::string& directory, std::string_view bytes, mode_t mode,
                      const struct stat* keepTimes, std::string& temp);

// Finishes, or undoes, the change of several files a killed copy left (platform/change.cpp).
void FinishInterruptedChange();
// A change that could not be finished is finished before a file of the data directory is
// written again, so that no later write is undone by it; 0, or an error code while it still
// cannot be.
int16_t FinishChangeBeforeWriting(const std::string& directory);

}  // namespace tlh::dosfiles
