// The menu bar on row 1 with the status line on row 25, the pull-down menus, and the
// dispatchers that run the command behind each menu item.
#pragma once

#include <cstdint>

#include "shell/menu_tables.h"

namespace tlh {

// Draws the bar and the status line and lets the user choose a main-menu item, which it
// leaves in MenuChoice. With a neighbour or bar-click request pending it only redraws.
void MenuBar(int16_t& row, int16_t& firstCol, int16_t& current);

// Writes the status line's dividers and the selected golfer and course names on row 25.
void DrawStatusNames();

// Runs the menu's pick list in a window at (row, col) of the width; `count` is the number of
// items on entry and the chosen item on return (0: left without choosing). The window stays
// open for the caller to close.
void PullDown(int16_t row, int16_t col, int16_t& count, int16_t width);

void GolferMenu();
void CourseMenu();
void RoundsMenu();
void DefaultsMenu();
void QuitMenu();
// The help-topic list, from F1 on the menu bar, in the key reader and in the line editor.
void HelpTopics();

// Runs the dispatcher of a main-menu item; true when the Quit menu answered "Yes".
bool DispatchMainMenu(int16_t item);

}  // namespace tlh
