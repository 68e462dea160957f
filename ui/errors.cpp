// The file and report error handlers: a failed step's code is classified, the user is asked
// whether to return to DOS, and the program either ends or goes on with FileErrorFlag set.
#include "ui/errors.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/error_codes.h"
#include "platform/exit.h"
#include "platform/handles.h"
#include "platform/machine.h"
#include "platform/textout.h"
#include "ui/prompts.h"
#include "ui/state.h"

namespace tlh {

namespace {

constexpr std::array<int16_t, 6> kDeviceErrors = {
    ErrorCode::DeviceTimeout, ErrorCode::DeviceFault,       ErrorCode::OutOfPaper,
    ErrorCode::DeviceIoError, ErrorCode::DeviceUnavailable, ErrorCode::PathFileAccessError};

// Only the file handler knows the disk errors; the report handler calls them unidentified.
constexpr std::array<int16_t, 11> kDiskErrors = {
    ErrorCode::BadFileNumber,  ErrorCode::FileNotFound,     ErrorCode::DiskFull,
    ErrorCode::InputPastEnd,   ErrorCode::BadRecordNumber,  ErrorCode::BadFileName,
    ErrorCode::TooManyFiles,   ErrorCode::PermissionDenied, ErrorCode::DiskNotReady,
    ErrorCode::DiskMediaError, ErrorCode::PathNotFound};

template <size_t N>
bool IsIn(const std::array<int16_t, N>& codes, int16_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The question of a printer command that has not finished in its time: Yes (or Enter) waits
// another period, anything else leaves the command to finish on its own.
bool KeepWaitingForPrinter() {
    return AskAnswer("Printer Not Responding - Keep Waiting? (Yes/no)", "YN") == "Y";
}

// A number as BASIC's STR$ writes it: a blank stands where a minus sign would.
std::string NumberText(int16_t n) {
    return (n >= 0 ? " " : "") + std::to_string(n);
}

}  // namespace

void InstallErrorHandler(ErrorHandlerKind kind) {
    HandlerInForce = kind;
    // Reports print while their handler is in force, and a printer that takes too long is the
    // user's to decide on, as a failed job is; under any other handler nothing prints.
    ActiveMachine().dos.keepWaitingForPrinter =
        kind == ErrorHandlerKind::Report ? std::function<bool()>(KeepWaitingForPrinter) : nullptr;
}

ErrorHandlerKind ErrorHandlerInForce() {
    return HandlerInForce;
}

std::string ErrorDescription(ErrorHandlerKind kind, int16_t code, int16_t line) {
    if (IsIn(kDeviceErrors, code)) {
        return "Device I/O Error";
    }
    if (kind == ErrorHandlerKind::File && IsIn(kDiskErrors, code)) {
        return "Disk Error";
    }
    return "Unidentified Error #" + NumberText(code) + " In Line" + NumberText(line);
}

// The exit line names this failure whatever is done at the question: help shown with F1
// reads the help library, whose steps are noted as every file's are.
void RaiseFileFailure(const FileFailure& failure, int16_t line) {
    FileErrorFlag = 1;
    const std::string question =
        ErrorDescription(HandlerInForce, failure.code, line) + " - Return to DOS? (Yes/no)";
    if (AskAnswer(question, "YN") == "Y") {
        // The screen is cleared as under DOS; the line left after it says what failed, since
        // the message box named neither the file nor the reason.
        SetTextColour(7, 0);
        ClearScreen();
        CloseAllFiles();
        EndProgram(1, "tallyholm: " + failure.Line());
    }
}

void RaiseError(int16_t code, int16_t line) {
    RaiseFileFailure(StepFailure(code), line);
}

void InstallScreenFailureHandlers() {
    FileFailureHandler = [](const FileFailure& failure) {
        const ErrorHandlerKind previous = HandlerInForce;
        InstallErrorHandler(ErrorHandlerKind::File);
        RaiseFileFailure(failure);
        InstallErrorHandler(previous);
    };
    DataNoticeHandler = [](const std::string& text) { ShowNotice(text); };
}

bool CheckStep(int16_t code, int16_t line) {
    if (code == 0) {
        return true;
    }
    RaiseError(code, line);
    return false;
}

}  // namespace tlh
