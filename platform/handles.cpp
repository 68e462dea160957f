// DOS's file handles: the handle-based reads the screen library is read with, and their closing
// when the program ends.
#include "platform/handles.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos.h"
#include "platform/dos_files.h"
#include "platform/error_codes.h"
#include "platform/machine.h"

namespace tlh {

namespace dosfiles {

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

}  // namespace dosfiles

using namespace dosfiles;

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

}  // namespace tlh
