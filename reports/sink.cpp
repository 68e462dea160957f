// Sends reports to the printer, one job per report.
#include "reports/sink.h"

#include <string>

#include "entry/prompts.h"
#include "platform/dos.h"
#include "ui/errors.h"
#include "ui/state.h"

namespace tlh {

namespace {

// Prints the whole text and ends the job (a printer command runs only then). 0 or the
// first error code.
int16_t PrintJob(const std::string& text) {
    const int16_t printed = PrinterPrint(text, false);
    const int16_t ended = EndPrintJob();
    return printed != 0 ? printed : ended;
}

}  // namespace

bool CheckPrinter() {
    if (PrinterReady(1) != 0) {
        return true;
    }
    ShowNotice("Printer Not Ready");
    return false;
}

void SendReport(const Report& report) {
    const ErrorHandlerKind previous = ErrorHandlerInForce();
    InstallErrorHandler(ErrorHandlerKind::Report);
    FileErrorFlag = 0;
    CheckStep(PrintJob(report.text));
    FileErrorFlag = 0;
    InstallErrorHandler(previous);
}

}  // namespace tlh
