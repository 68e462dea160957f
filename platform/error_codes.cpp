// The classic error codes of failed file and device operations, their messages, and the line
// the program leaves about the last failed file step.
#include "platform/error_codes.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/dos_files.h"
#include "platform/machine.h"

namespace tlh {

namespace dosfiles {

struct ErrnoCode {
    int error;
    int16_t code;
};

constexpr std::array kErrnoCodes = {
    ErrnoCode{ENOENT, ErrorCode::FileNotFound},
    ErrnoCode{ENOTDIR, ErrorCode::PathNotFound},
    ErrnoCode{ENOSPC, ErrorCode::DiskFull},
    ErrnoCode{EDQUOT, ErrorCode::DiskFull},
    ErrnoCode{EFBIG, ErrorCode::DiskFull},
    ErrnoCode{EACCES, ErrorCode::PermissionDenied},
    ErrnoCode{EPERM, ErrorCode::PermissionDenied},
    ErrnoCode{EROFS, ErrorCode::PermissionDenied},
    ErrnoCode{ETXTBSY, ErrorCode::PermissionDenied},
    ErrnoCode{EEXIST, ErrorCode::PermissionDenied},
    ErrnoCode{EMFILE, ErrorCode::TooManyFiles},
    ErrnoCode{ENFILE, ErrorCode::TooManyFiles},
    ErrnoCode{EIO, ErrorCode::DeviceIoError},
    ErrnoCode{ENXIO, ErrorCode::DeviceUnavailable},
    ErrnoCode{ENODEV, ErrorCode::DeviceUnavailable},
    ErrnoCode{EPIPE, ErrorCode::DeviceFault},
    ErrnoCode{ETIMEDOUT, ErrorCode::DeviceTimeout},
    ErrnoCode{EISDIR, ErrorCode::PathFileAccessError},
    ErrnoCode{EBUSY, ErrorCode::PathFileAccessError},
    ErrnoCode{ELOOP, ErrorCode::PathFileAccessError},
    ErrnoCode{ENAMETOOLONG, ErrorCode::BadFileName},
    ErrnoCode{EINVAL, ErrorCode::BadFileName},
    ErrnoCode{EBADF, ErrorCode::BadFileNumber},
    ErrnoCode{ENOMEDIUM, ErrorCode::DiskNotReady},
    ErrnoCode{EAGAIN, ErrorCode::DiskNotReady},
};

// The classic code of the failure in errno, its reason noted for the exit line.
int16_t LastError() {
    const int error = errno;
    const char* reason = ::strerrordesc_np(error);
    ActiveMachine().dos.stepCause = reason != nullptr ? reason : "error " + std::to_string(error);
    return ErrorCodeFromErrno(error);
}

}  // namespace dosfiles

using namespace dosfiles;

namespace {

struct CodeText {
    int16_t code;
    const char* text;
};

// The messages of the classic error numbers.
constexpr std::array kCodeTexts = {
    CodeText{ErrorCode::DeviceTimeout, "Device timeout"},
    CodeText{ErrorCode::DeviceFault, "Device fault"},
    CodeText{ErrorCode::OutOfPaper, "Out of paper"},
    CodeText{ErrorCode::BadFileNumber, "Bad file name or number"},
    CodeText{ErrorCode::FileNotFound, "File not found"},
    CodeText{ErrorCode::DeviceIoError, "Device I/O error"},
    CodeText{ErrorCode::DiskFull, "Disk full"},
    CodeText{ErrorCode::InputPastEnd, "Input past end of file"},
    CodeText{ErrorCode::BadRecordNumber, "Bad record number"},
    CodeText{ErrorCode::BadFileName, "Bad file name"},
    CodeText{ErrorCode::TooManyFiles, "Too many files"},
    CodeText{ErrorCode::DeviceUnavailable, "Device unavailable"},
    CodeText{ErrorCode::PermissionDenied, "Permission denied"},
    CodeText{ErrorCode::DiskNotReady, "Disk not ready"},
    CodeText{ErrorCode::DiskMediaError, "Disk-media error"},
    CodeText{ErrorCode::PathFileAccessError, "Path/File access error"},
    CodeText{ErrorCode::PathNotFound, "Path not found"},
};

}  // namespace

std::string ErrorCodeText(int16_t code) {
    for (const CodeText& entry : kCodeTexts) {
        if (entry.code == code) {
            return entry.text;
        }
    }
    return "Error " + std::to_string(code);
}

std::string FailureCause(int16_t code) {
    const DosState& dos = ActiveMachine().dos;
    return dos.stepCause.empty() ? ErrorCodeText(code) : dos.stepCause;
}

std::string FailureLine(int16_t code) {
    const DosState& dos = ActiveMachine().dos;
    const std::string cause = FailureCause(code);
    return dos.stepFile.empty() ? cause : dos.stepFile + ": " + cause;
}

void NoteFileFailure(std::string_view file, std::string_view cause) {
    Locate(file);  // names the file as every step does
    ActiveMachine().dos.stepCause = cause;
}

int16_t ErrorCodeFromErrno(int error) {
    for (const ErrnoCode& entry : kErrnoCodes) {
        if (entry.error == error) {
            return entry.code;
        }
    }
    return ErrorCode::DeviceIoError;
}

}  // namespace tlh
