// The signals that end a program which serves until it is told to stop (Ctrl-C, SIGTERM),
// taken as a wait rather than in a handler. No state.
#pragma once

namespace tlh {

// Holds SIGINT and SIGTERM for the calling thread and every thread it starts after, so that
// they end WaitForStopSignal instead of the program. Call it before starting any thread.
void HoldStopSignals();

// Waits for SIGINT or SIGTERM (held by HoldStopSignals); the signal's number.
int WaitForStopSignal();

}  // namespace tlh
