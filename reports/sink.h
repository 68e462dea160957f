// The one way a report reaches the printer: the printer-ready test before a report, and the
// sending of a built report as one print job under the report error handler.
#pragma once

#include "reports/report.h"

namespace tlh {

// Asks the printer of port 1 whether it is ready; when it is not, shows "Printer Not Ready"
// (any key closes it) and answers false: the report prints nothing.
bool CheckPrinter();

// Sends the report as one job. Every statement runs under the report error handler; a failed
// one asks " - Return to DOS? (Yes/no)" and, on No, leaves FileErrorFlag set for the report's
// next test of it, which clears it and ends the part (or goes on with its closing lines). The
// question is asked once a job: after it, a failing statement only sets the flag. The flag is
// clear when the job has ended.
void SendReport(const Report& report);

}  // namespace tlh
