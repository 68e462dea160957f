// The program: start-up, the main loop over the menu bar, and the shutdown that saves the
// selection. Its main-menu choice, Quit answer and menu-bar hook are the toolkit's menu state
// (ui/state.h).
#pragma once

#include <cstdint>

namespace tlh {

// Runs the program from its start-up to its shutdown on the active machine; ends by throwing
// ProgramEnd (platform/exit.h) with exit code 0, as every way out of the program does.
[[noreturn]] void RunTallyholm();

// Connects the toolkit's F1 keys and the course step to the shell's help and the data store.
void InstallProgramHooks();

// The title screen of the start-up load: up to ten seconds by the time of day, or until a key
// or a mouse button.
void ShowTitleScreen();

// The main loop; returns only when the Quit menu answered "Yes".
void MainLoop();

// Writes Select.dft, restores the DOS colours and ends the program.
[[noreturn]] void Shutdown();

}  // namespace tlh
