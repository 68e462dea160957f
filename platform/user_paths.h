// Files and directories the user names by their path on the command line, outside the drives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tlh {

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

// Makes the directory unless it is there already; 0 or an error code (76 for a file there).
int16_t MakeDirectory(const std::string& path);

// Whether a directory (the data directory, say) is there: 0, or an error code.
int16_t DirectoryReady(const std::string& path);

}  // namespace tlh
