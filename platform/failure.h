// How a failed file step travels up from the layers below the screens: as one value, the
// classic DOS error code with the file and the system's reason, handed to the handler in
// force. The screens' handler (installed by the toolkit's reset, ui/errors.h) raises the
// "Return to DOS?" prompt from it; the command line installs its own, which ends the command
// with a message worded from the same value. Owns FileErrorFlag and the two handlers; the
// toolkit's reset (ResetToolkitState) puts them back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tlh {

// What failed: the code (0 for nothing), the file of the step as its name stands on disk
// (empty when the step named none) and why, in the system's words when it gave any, else the
// code's classic message.
struct FileFailure {
    int16_t code = 0;
    std::string file;
    std::string reason;

    // "Golfer.lst: No space left on device"; the reason alone when no file was named.
    std::string Line() const;
};

// The failure of the last file step, which ended with the code: the file and the reason the
// file services noted for it.
FileFailure StepFailure(int16_t code);

// Set to 1 when a file or printer step failed and the program went on; the step's caller tests
// and clears it.
inline int16_t FileErrorFlag = 0;

// The handler in force for a failed step, and for a notice the data layer has for the user
// ("Empty Records Skipped In ..."). Each returns when the program goes on.
inline std::function<void(const FileFailure&)> FileFailureHandler;
inline std::function<void(const std::string&)> DataNoticeHandler;

// Sets FileErrorFlag and hands the failure to the handler in force.
void TellFileFailure(const FileFailure& failure);
// A file step's result as a value: nothing for 0; for an error code the step's failure, told
// to the handler in force first. What the data layer's readers and writers return.
FileFailure ToldStep(int16_t code);
// The same, true when the step succeeded.
bool CheckFileStep(int16_t code);
// Hands the notice to its handler.
void TellDataNotice(const std::string& text);

}  // namespace tlh
