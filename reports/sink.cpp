// Sends reports to the printer sink, one job per report, under the report error handler.
#include "reports/sink.h"

#include <string>

#include "platform/cp437.h"
#include "platform/printer.h"
#include "ui/errors.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/statusline.h"

namespace tlh {

bool CheckPrinter() {
    if (PrinterReady(1) != 0) {
        return true;
    }
    ShowNotice("Printer Not Ready");
    return false;
}

void SendReport(const Report& report) {
    // A report that holds nothing sends no job: an empty job is no page, and a spooler such as
    // lp refuses it as a failure.
    if (report.text.empty()) {
        return;
    }
    const ErrorHandlerKind previous = ErrorHandlerInForce();
    InstallErrorHandler(ErrorHandlerKind::Report);
    FileErrorFlag = 0;
    CheckStep(PrintReport(report.text));
    if (FileErrorFlag == 0) {
        ShowStatusNote("Sent to ", Utf8ToCp437(PrinterShown()));
    }
    FileErrorFlag = 0;
    InstallErrorHandler(previous);
}

}  // namespace tlh
