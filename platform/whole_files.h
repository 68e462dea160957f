// The files of the drives by their DOS names (platform/dos.h), each read whole and replaced
// whole. Failures come back as the classic error codes (platform/error_codes.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlh {

// Every read opens only regular files (or links to them), without waiting: a directory, a FIFO
// or a device is a path/file access error (75), never a wait or an endless read.

// -1 (BASIC's true) when the file exists and can be opened for reading, else 0 (false).
int16_t FileExists(const std::string& name);
// Copies the file with its modification time, by the rules of WriteWholeFile; 0 or an error
// code, as every other service of the files gives.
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

}  // namespace tlh
