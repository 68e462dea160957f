// The two error handlers of file and printer steps. The handler in force shows the failure
// with " - Return to DOS? (Yes/no)"; "Y" ends the program, anything else goes on after the
// failing step with FileErrorFlag set, which the step's caller tests.
#pragma once

#include <cstdint>
#include <string>

#include "platform/failure.h"

namespace tlh {

enum class ErrorHandlerKind : uint8_t {
    File,    // list, round and settings files, backup
    Report,  // printing
};

// The handler in force; the file handler until another is installed.
inline ErrorHandlerKind HandlerInForce = ErrorHandlerKind::File;

// Puts a handler in force; it stays until another one is installed. While the report handler
// is in force, a printer command that has not finished in its time asks "Printer Not
// Responding - Keep Waiting? (Yes/no)" (DosState::keepWaitingForPrinter).
void InstallErrorHandler(ErrorHandlerKind kind);
ErrorHandlerKind ErrorHandlerInForce();

// The description of a failure by the handler's classification ("Disk Error",
// "Device I/O Error", or "Unidentified Error # 71 In Line 0").
std::string ErrorDescription(ErrorHandlerKind kind, int16_t code, int16_t line);

// The one raiser of the "Return to DOS?" prompt: runs the handler in force for the failure:
// sets FileErrorFlag, asks the question, and on "Y" ends the program (colours 7 on 0, screen
// cleared, files closed, exit code 1, and the failure's line naming the file and the reason
// left on the restored terminal). Returns when the user chose to go on.
void RaiseFileFailure(const FileFailure& failure, int16_t line = 0);
// RaiseFileFailure of the last file step, which failed with the classic error code.
void RaiseError(int16_t code, int16_t line = 0);

// Puts the screens' handlers in force for what the layers below the screens tell
// (platform/failure.h): a failed step raises the prompt under the file handler, whichever
// handler its caller (a report walking the rounds, say) has in force, and a notice is shown
// until a key.
void InstallScreenFailureHandlers();

// Runs a file or printer step's result through the handler: 0 does nothing; an error code
// raises it. Returns true when the step succeeded.
bool CheckStep(int16_t code, int16_t line = 0);

}  // namespace tlh
