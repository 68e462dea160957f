// DOS's file handles: the handle-based reads the screen library is read with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tlh {

class Machine;

// Handle-based reads, as the screen library is read.
void OpenHandle(const std::string& name, int16_t access, int16_t sharing, int16_t& handle,
                int16_t& error);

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
