// Private to the terminal console: the signal handlers that give the terminal back when a signal
// ends the program or Ctrl-Z stops it, and the saved terminal modes they restore.
#pragma once

#include <string_view>

namespace tlh {

// Writes every byte, going on after an interrupted write; async-signal-safe, so the handlers
// use it as well as the console.
void WriteAll(int fd, std::string_view bytes);

// Keeps the modes the terminal had before the console, of each side that is a terminal.
void SaveTerminalModes(int inFd, int outFd);
// Gives the terminal the modes saved before the console.
void RestoreTerminalModes();
// The keyboard side raw as well (curses sets the modes of its output side only).
void RawInput(int fd);

// The pipe end a resize, or the return from a stop, is told through; -1 for none.
void SetRescueWakeFd(int fd);
// Every signal that ends the program, and the resize. Installed before curses starts, so that
// curses leaves these signals to the console.
void InstallRescueHandlers();
void RemoveRescueHandlers();
// Ctrl-Z and SIGTSTP, likewise installed before curses starts.
void InstallSuspendHandler();
void RemoveSuspendHandler();

// Copies what the handlers send, once the console runs: `giveBack` on the way out or before a
// stop, `resume` after a stop; and keeps the terminal's present modes to put back after a stop.
// The handlers then need nothing more than this plain memory.
void PrepareRescue(int outFd, std::string_view giveBack, std::string_view resume);
// While armed, a signal gives the terminal back; the console disarms it as it gives the
// terminal back itself.
void ArmRescue();
void DisarmRescue();

}  // namespace tlh
