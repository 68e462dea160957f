// Sends reports to the printer through the platform's printer port, one job per report.
#include "reports/sink.h"

#include <string>
#include <string_view>

#include "platform/dos.h"
#include "ui/errors.h"
#include "ui/message.h"
#include "ui/state.h"

namespace tlh {

namespace {

// One job on its way: the printer's column and whether the user has been asked already.
struct Job {
    PaperColumn paper;
    bool asked = false;
};

// The failure of a printed step: asked about once a job, afterwards only flagged. A printer
// that has gone away fails every statement that follows; one answer is enough.
void Failed(Job& job, int16_t code) {
    if (job.asked) {
        FileErrorFlag = 1;
        return;
    }
    job.asked = true;
    RaiseError(code);
}

// Prints the statement's bytes line by line; the first failing line ends the statement.
void Send(Job& job, const PrintStatement& statement) {
    const std::string bytes = PaperBytes(job.paper, statement);
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const bool lineEnd = end != std::string_view::npos;
        const std::string_view line = rest.substr(0, lineEnd ? end : rest.size());
        if (const int16_t code = PrinterPrint(line, lineEnd); code != 0) {
            Failed(job, code);
            return;
        }
        rest.remove_prefix(lineEnd ? end + 1 : rest.size());
    }
}

// The flag test after a statement: true when the part goes on.
bool Passes(const PrintStatement& statement) {
    if (statement.test == FlagTest::None || FileErrorFlag == 0) {
        return true;
    }
    FileErrorFlag = 0;
    return false;
}

void SendPart(Job& job, const ReportPart& part) {
    for (const PrintStatement& statement : part.body) {
        Send(job, statement);
        if (!Passes(statement)) {
            if (statement.test == FlagTest::Stop) {
                return;
            }
            break;
        }
    }
    for (const PrintStatement& statement : part.closing) {
        Send(job, statement);
    }
}

}  // namespace

bool CheckPrinter() {
    if (PrinterReady(1) != 0) {
        return true;
    }
    std::string text = "Printer Not Ready";
    std::string answer;
    MessageBox(text, answer, "");
    return false;
}

void SendReport(const Report& report) {
    const ErrorHandlerKind previous = ErrorHandlerInForce();
    InstallErrorHandler(ErrorHandlerKind::Report);
    Job job;
    for (const ReportPart& part : report.parts) {
        SendPart(job, part);
    }
    // A command target runs the job only now; its failure is the job's too.
    if (const int16_t code = EndPrintJob(); code != 0) {
        Failed(job, code);
    }
    FileErrorFlag = 0;
    InstallErrorHandler(previous);
}

}  // namespace tlh
