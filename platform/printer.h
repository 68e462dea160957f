// The first parallel port, the one sink of every report. A report is built whole as text and
// handed over as one job: code page 437, each line ended by "\n", each page by a form feed
// ("\f"). Where the printer setting points:
//   a character device (a printer port): the bytes a DOS printer received, code page 437 with
//     CR LF line ends and form feeds; one that takes nothing of them for the printer's wait
//     (PlatformConfig::printerWaitMilliseconds) fails the job;
//   a file (tallyholm.prn in the data directory when nothing is set): the report appended,
//     UTF-8 with LF line ends and form feeds; a FIFO gets the same, is not ready while nothing
//     reads from it, and fails the job as a device does when its reader takes nothing. A file
//     the program keeps in the data directory (LookAtOutput's ProgramFile) is never one: not
//     ready, with the reason noted for the exit;
//   "|command": the shell runs the command with the report, in UTF-8 with LF line ends and form
//     feeds, on its standard input; its standard output and error output come back to the
//     program through pipes (never to the screen), read as they come: the output is dropped,
//     and of the error output only the first few KiB are kept, for the failure's line. Error
//     output or a failure status fail the job. When the job is left the pipes are closed, so
//     a command that goes on writing ends on a broken pipe. The command
//     has the printer's wait to take the report and finish; then DosState::
//     keepWaitingForPrinter decides whether to wait another period or to leave it running,
//     to be reaped once it ends (at the next print or wait for input), and without that
//     question the job fails.
// Nothing here waits for ever or burns the processor: every wait sleeps in poll to a deadline.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlh {

// -1 when the printer on the port is ready to print (port 1 only), else 0: the device or the
// file's directory can be written, a FIFO has a reader, or the command's program can be found.
// A FIFO found ready stays open for the next job, so that its reader sees no end of file between.
int16_t PrinterReady(int16_t port);

// Prints one report. 0, DeviceUnavailable when the printer could not be opened or the command
// not started, or DeviceIoError when the job failed; the reason is noted for the exit line.
// A command left running after the question was answered No has not failed: 0 when it had
// the whole report, else DeviceIoError. A captured report is only kept.
int16_t PrintReport(std::string_view report);

// Where the printer sends a report, as the user is told it (UTF-8): the file or device as an
// absolute path with the home as "~", or the "|command" as it is set.
std::string PrinterShown();

// The bytes a report becomes: for a device code page 437 with CR LF, else UTF-8 with LF.
std::string PrinterBytes(std::string_view report, bool device);

}  // namespace tlh
