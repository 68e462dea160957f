// The program's menus, by menu, each item with what it runs. The Print menu's table belongs to
// the reports.
#pragma once

#include "ui/pulldown.h"
#include "ui/state.h"

namespace tlh {

const MenuTable& MenuTableOf(Menu menu);

// Runs what the menu's item (1 = the first) runs, with the guards of its menu; a pull-down's
// item answers false to go back to the menu bar, a main-menu item true when the program ends.
bool RunMenuCommand(Menu menu, int16_t item);

}  // namespace tlh
