// The failure of a file step as a value, and its way to the handler in force.
#include "platform/failure.h"

#include "platform/error_codes.h"
#include "platform/machine.h"

namespace tlh {

std::string FileFailure::Line() const {
    return file.empty() ? reason : file + ": " + reason;
}

FileFailure StepFailure(int16_t code) {
    return FileFailure{code, ActiveMachine().dos.stepFile, FailureCause(code)};
}

void TellFileFailure(const FileFailure& failure) {
    FileErrorFlag = 1;
    if (FileFailureHandler) {
        FileFailureHandler(failure);
    }
}

FileFailure ToldStep(int16_t code) {
    if (code == 0) {
        return {};
    }
    FileFailure failure = StepFailure(code);
    TellFileFailure(failure);
    return failure;
}

bool CheckFileStep(int16_t code) {
    return ToldStep(code).code == 0;
}

void TellDataNotice(const std::string& text) {
    if (DataNoticeHandler) {
        DataNoticeHandler(text);
    }
}

}  // namespace tlh
