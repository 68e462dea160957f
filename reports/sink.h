// The one way a report reaches the printer: the printer-ready test before a report, and the
// sending of a built report as one print job under the report error handler.
#pragma once

#include "reports/report.h"

namespace tlh {

// Asks the printer of port 1 whether it is ready; when it is not, shows "Printer Not Ready"
// (any key closes it) and answers false: the report prints nothing.
bool CheckPrinter();

// Sends the report as one job under the report error handler: a job that fails asks
// " - Return to DOS? (Yes/no)" ("Device I/O Error" for the printer), and on No the report has
// ended there. FileErrorFlag is clear afterwards: the report has looked at it and stopped. A
// report sent says where on the status line ("Sent to ~/tallyholm.prn", "Sent to |lp").
void SendReport(const Report& report);

}  // namespace tlh
