// Sends reports to the printer sink, one job per report, under the report error handler.
#include "reports/sink.h"

#include <string>

#include "platform/printer.h"
#include "ui/errors.h"
#include "ui/prompts.h"
#include "ui/state.h"

namespace tlh {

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
    CheckStep(PrintReport(report.text));
    FileErrorFlag = 0;
    InstallErrorHandler(previous);
}

}  // namespace tlh
