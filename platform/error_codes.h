// The classic error codes that failed file and device operations come back as, which the
// program's error handlers classify, and the line left about the last failed file step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlh {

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

}  // namespace tlh
