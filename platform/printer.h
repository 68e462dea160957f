// The first parallel port, the one sink of every report. A report is built whole as text and
// handed over as one job: code page 437, each line ended by "\n", each page by a form feed
// ("\f"). Where the printer setting points:
//   a character device (a printer port): the bytes a DOS printer received, code page 437 with
//     CR LF line ends and form feeds;
//   a file (tallyholm.prn in the data directory when nothing is set): the report appended,
//     UTF-8 with LF line ends and form feeds;
//   "|command": the shell runs the command with the report, in UTF-8 with LF line ends and form
//     feeds, on its standard input; its standard output and error output are the program's
//     (never the screen's), and error output or a failure status fail the job.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlh {

// -1 when the printer on the port is ready to print (port 1 only), else 0: the device or the
// file's directory can be written, or the command's program can be found. A printer whose
// reports are captured (DosState::printerCapture) is always ready.
int16_t PrinterReady(int16_t port);

// Prints one report. 0, DeviceUnavailable when the printer could not be opened or the command
// not started, or DeviceIoError when the job failed; the reason is noted for the exit line.
// A captured report is only kept.
int16_t PrintReport(std::string_view report);

// The bytes a report becomes: for a device code page 437 with CR LF, else UTF-8 with LF.
std::string PrinterBytes(std::string_view report, bool device);

}  // namespace tlh
