// DOS services: its version, the current drive, files of the data directory and of the backup
// drives and the handle-based reads of the screen library (the printer port is in
// platform/printer.h). Failures come back as the classic error codes that the program's error
// handlers classify.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tlh {

class Machine;

// The classic error numbers of failed file and device operations.
namespace ErrorCode {
inline constexpr int16_t DeviceTimeout = 24;
inline constexpr int16_t DeviceFault = 25;
inline constexpr int16_t OutOfPaper = 27;
inline constexpr int16_t BadFileNumber = 52;
inline constexpr int16_t FileNotFound = 53;
inline constexpr int16_t DeviceIoError = 57;
inline constexpr int16_t DiskFull = 61;
inline constexpr int16_t InputPastEnd = 62;
inline constexpr int16_t BadRecordNumber = 63;
inline constexpr int16_t BadFileName = 64;
inline constexpr int16_t TooManyFiles = 67;
inline constexpr int16_t DeviceUnavailable = 68;
inline constexpr int16_t PermissionDenied = 70;
inline constexpr int16_t DiskNotReady = 71;
inline constexpr int16_t DiskMediaError = 72;
inline constexpr int16_t PathFileAccessError = 75;
inline constexpr int16_t PathNotFound = 76;
}  // namespace ErrorCode

// The classic error code for an operating-system errno.
int16_t ErrorCodeFromErrno(int error);
// The classic message of an error code ("Disk full"), or "Error 99" for one without a name.
std::string ErrorCodeText(int16_t code);

// What the program leaves on the terminal when the user gives up on a failed step: the file of
// the last file step and why it failed, "Golfer.lst: No space left on device". Every file
// service notes the file it works on, and a failing one the system's reason; without a reason
// the error code's message stands.
std::string FailureLine(int16_t code);
// The reason alone: the system's reason noted by the last failed step, else the code's message.
std::string FailureCause(int16_t code);
// Notes the file and the reason of a failure the program finds itself, before it raises it.
void NoteFileFailure(std::string_view file, std::string_view cause);

// ---- Version and drives ------------------------------------------------------------------

// A major version of 0 is reported as 1.
void DosVersion(int16_t& major, int16_t& minor);
// Replaces the first character of the text with the current drive letter (always "C").
void CurrentDrive(std::string& text);
// Floppy drives only: 0 ready, 1 write protected, 2 not ready, 3 no such drive.
int16_t DriveReady(const std::string& drive);

// ---- Files --------------------------------------------------------------------------------
// Names are DOS names: an optional drive ("A:", "B:", "C:"), a base name and an extension,
// matched without regard to letter case. Drive C (or none) is the data directory; A and B are
// the directories configured for them. Blanks that fill a base name before its extension are
// not part of the name on disk.

// The name on disk of a DOS name: blanks at either end, and those that fill the base name
// before its extension, are not part of it ("SMITH   .GLF" is SMITH.GLF).
std::string DiskFileName(std::string_view name);

// The path on disk for a DOS name: an existing file of that name in any letter case, else the
// name as spelled. Empty when the name cannot be a file (no such drive).
std::string DiskPath(std::string_view name);

// Every read opens only regular files (or links to them), without waiting: a directory, a FIFO
// or a device is a path/file access error (75), never a wait or an endless read.

// -1 when the file exists and can be opened for reading, else 0.
int16_t FileExists(const std::string& name);
// Copies the file with its modification time, by the rules of WriteWholeFile; 0, or -1 on any
// failure.
int16_t CopyFile(const std::string& source, const std::string& destination);

// Reads a file whole, or its first maxBytes bytes when it is longer; 0 or an error code.
int16_t ReadWholeFile(std::string_view name, std::string& bytes, size_t maxBytes);
// Replaces a file with the bytes: written in full to a new file beside it, flushed to the disk,
// then renamed over the old one, so a failure at any step leaves the old file as it was.
// 0 or an error code. A file the user has made read-only is refused (70, permission denied)
// and left as it is. The new file has the old one's permissions when the old one is a regular
// file (a link is not followed), never more than the umask lets a new file have; else those
// of a new file. While the machine only reads (DosState::readOnly) it is refused (70), as are
// DeleteFile and CopyFile.
int16_t WriteWholeFile(std::string_view name, std::string_view bytes);
// Deletes a file; 0 or an error code (53 when there was none).
int16_t DeleteFile(std::string_view name);

// ---- Changes of several files ------------------------------------------------------------

// One file of a change of the data directory: its new bytes, or none when it is deleted.
struct FileChange {
    std::string name;                  // a DOS name of the data directory (drive C)
    std::optional<std::string> bytes;  // none: the file goes
};

// Replaces and deletes files of the data directory as one change: after a failure, a kill or a
// power cut every one of them is old or every one is new. Each new file is written and flushed
// under a temporary name; then a journal naming the renames and deletions is made whole on the
// disk; then they are done and the journal goes. The start that next claims the directory
// finishes a change whose journal it finds (ClaimDataDirectory). The change lock is held from
// the journal to its end, so a reader (ReadBetweenChanges) never sees half of it.
// 0 when the change is made. An error code when it failed: before the journal nothing has
// changed; after it (ChangeLeftToFinish) the next claim of the directory finishes it. A file
// the user has made read-only is refused (70) before anything is written; a deletion of a
// file that is not there is no failure.
int16_t ChangeFiles(const std::vector<FileChange>& changes);
// The same change for files the user names outside the drives (an export's files in its
// directory, the data directory among them): plain file names in `directory`, under a journal
// of its own. It takes the directory's claim for its length, waiting a few seconds for it (71
// when another copy holds it still), except in the data directory, whose claim the screens
// keep: there it goes on without it, under the change lock, and leaves every file it did not
// write alone. With the claim, a change a kill cut short there is finished or undone first,
// and the temporary files a killed rewrite left there go, so none stays for good.
int16_t ChangePathFiles(const std::string& directory, const std::vector<FileChange>& changes);
// Whether the journal of a change that could not be finished stands in the data directory.
bool ChangeLeftToFinish();
// When something that is no file stands at the journal's name in the data directory, what it
// is and what to do, in one line (".tallyholm.change is a directory, not a change Tallyholm
// made: move it away"); else "". Until it is moved away, no file of the data directory is
// written: the line is the failure of every write.
std::string NotAChangeJournal();

// A change a kill cut short in the data directory, found by a command that otherwise only
// reads: when no other copy holds the directory, its claim is taken for a moment and the
// change finished (or undone), and the temporary files of rewrites cut short removed, as a
// start of the screens does; nothing else is changed. "" when that was done or no change was
// left, else why not, in one line: the directory held by another copy, or not writable (the
// system's reason), or the change not finished.
std::string FinishCutShortChange();

// Runs `read` when no change of several files is half made in the data directory: a change in
// progress is waited for (at most PlatformConfig::changeWaitMilliseconds), one a kill cut short
// is finished first (FinishCutShortChange), and one begun while `read` ran makes it run again,
// under the change lock. "" when `read` ran on a whole state, else why it could not ("a change
// of the data files ... "). Creates no file but in finishing a change cut short.
std::string ReadBetweenChanges(const std::function<void()>& read);

// Files the user names by their path on the command line, outside the drives: read as
// ReadWholeFile reads (at most maxBytes), and replaced whole as WriteWholeFile replaces a data
// file. 0 or an error code.
int16_t ReadPathFile(const std::string& path, std::string& bytes, size_t maxBytes);
int16_t WritePathFile(const std::string& path, std::string_view bytes);
// A file the user names, read a block at a time as it comes (an import's CSV files): opened as
// ReadPathFile opens one, a regular file only. The descriptor, or -1 with the error code, its
// reason noted for FailureCause.
int OpenPathForReading(const std::string& path, int16_t& code);
// The next bytes of the file into the block, `got` of them (0 at its end); 0 or an error code.
int16_t ReadPathBlock(int fd, std::span<char> block, size_t& got);
void ClosePath(int fd);

// What stands where the user asks a command's output to go (-o PATH), followed through links.
enum class OutputKind : uint8_t {
    File,         // a regular file, or nothing yet: replaced whole at the link's target
    Stream,       // a character device, a FIFO, a socket: opened and written as it is
    Directory,    // refused where a file is asked for
    ProgramFile,  // a file of the data directory that the program owns: never written over
};
struct OutputPlace {
    OutputKind kind = OutputKind::File;
    std::string path;  // where the bytes go: the end of the chain of links
};
OutputPlace LookAtOutput(const std::string& path);
// Writes the bytes to the place: a file replaced whole as WritePathFile replaces one (a link
// stays a link), a stream opened and written as a shell redirection would (a FIFO waits for
// its reader). A directory is refused (75), a program file too (70). 0 or an error code, its
// reason noted for FailureLine.
int16_t WriteOutput(const OutputPlace& place, std::string_view bytes);

// Keeps what standard input holds, up to maxBytes (and one byte more, to tell a longer input),
// in an unnamed temporary file, so that it can be read more than once like a file the user
// names: 0 with `path` a name of that file for as long as the program runs, or an error code.
int16_t KeepStandardInput(size_t maxBytes, std::string& path);

// Makes the directory unless it is there already; 0 or an error code (76 for a file there).
int16_t MakeDirectory(const std::string& path);

// Whether a directory (the data directory, say) is there: 0, or an error code.
int16_t DirectoryReady(const std::string& path);

// Handle-based reads, as the screen library is read.
void OpenHandle(const std::string& name, int16_t access, int16_t sharing, int16_t& handle,
                int16_t& error);
// Opens a file the program ships, such as its screen library: the one in the data directory
// if there is one, else the one in the installed share directory, else the one beside the
// program. Errors as OpenHandle's.
void OpenProgramFile(const std::string& name, int16_t& handle, int16_t& error);
// The paths OpenProgramFile tries for the name, in its order, for telling the user.
std::vector<std::string> ProgramFilePlaces(const std::string& name);
// Reads count bytes into buffer[offset...] (grown as needed); error 0, -1 when fewer bytes
// came back, or an error code. A count of 0 does nothing.
void ReadHandle(int16_t handle, std::vector<uint8_t>& buffer, size_t offset, int16_t count,
                int16_t& bytesRead, int16_t& error);
// Moves to the 1-based byte position.
void SeekHandle(int16_t handle, int32_t position);
void CloseHandle(int16_t handle);
// Copies text.size() bytes from buffer[offset + (recordNumber - 1) x text.size()] into text.
void CopyFromMemory(const std::vector<uint8_t>& buffer, size_t offset, int16_t recordNumber,
                    std::string& text);

// Closes every handle, as DOS does when a program ends.
void CloseAllFiles(Machine& machine);
void CloseAllFiles();

}  // namespace tlh
