// The program: start-up, the main loop over the menu bar, and the shutdown that saves the
// selection. Owns the main-menu choice and the Quit answer.
#pragma once

#include <cstdint>
#include <functional>

namespace tlh {

// The main-menu item the loop opens next: 1 Golfer, 2 Course, 3 Rounds, 4 Defaults, 5 Print,
// 6 Quit.
inline int16_t MainMenuChoice = 1;
// The Quit menu's answer: 2 means "Yes".
inline int16_t QuitAnswer = 0;

// Runs the program from its start-up to its shutdown on the active machine; ends by throwing
// ProgramEnd (platform/exit.h) with exit code 0, as every way out of the program does.
[[noreturn]] void RunTallyholm();

// Connects the toolkit's F1 keys and the course step to the shell's help and the data store.
void InstallProgramHooks();

// The title screen of the start-up load: up to ten seconds by the time of day, or until a key
// or a mouse button.
void ShowTitleScreen();

// Run each time the main loop comes back to the menu bar, before the bar waits: the one point
// where every command has ended and closed its windows. The random runs check the program's
// state there; the program itself installs nothing.
inline std::function<void()> MenuBarHook;

// The main loop; returns only when the Quit menu answered "Yes".
void MainLoop();

// Writes Select.dft, restores the DOS colours and ends the program.
[[noreturn]] void Shutdown();

}  // namespace tlh
