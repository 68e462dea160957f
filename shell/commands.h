// The command behind each pull-down item, by menu and item number.
#pragma once

#include <cstdint>

namespace tlh {

void RunGolferCommand(int16_t item);
void RunCourseCommand(int16_t item);
// Runs after the Rounds guards have passed. True to show the Rounds menu again, false to go
// back to the menu bar (a click on it asked for another menu).
bool RunRoundsCommand(int16_t item);
void RunDefaultsCommand(int16_t item);

}  // namespace tlh
