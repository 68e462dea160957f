// Menu tables and the pull-down menus that run them: a pick list in menu mode, opened again
// after each command until the user leaves it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlh {

// What choosing a menu item runs. In a pull-down, false sends the user back to the menu bar at
// once; the main menu's items answer whether the program ends.
using MenuCommand = std::function<bool()>;

// One item of a menu as it is declared: its text (shown exactly as stored, trailing blanks
// included, so a pull-down's width fits it), its hot key (a capital, or a control code typed
// with Ctrl), its status-line description, and what it runs (none: the item only leaves or
// answers the menu).
struct MenuItem {
    std::string text;  // code page 437
    char hotKey;
    std::string description;
    MenuCommand run;
};

// A menu as the pick list reads it: the items' texts, one hot-key character per item, the
// description of each, and what each runs.
struct MenuTable {
    std::vector<std::string> items;         // code page 437
    std::string hotKeys;                    // capitals, or control codes typed with Ctrl
    std::vector<std::string> descriptions;  // one per item
    std::vector<MenuCommand> commands;      // one per item, empty for none
    int16_t Count() const { return static_cast<int16_t>(items.size()); }
};

// The table of the items, in their order.
MenuTable MakeMenuTable(const std::vector<MenuItem>& items);

// Runs the command of the item (1 = the first); true for an item without one.
bool RunMenuItem(const MenuTable& table, int16_t item);

// Where a pull-down opens and how wide it is.
struct PullDownPlace {
    int16_t row;
    int16_t col;
    int16_t width;
};

// Runs the table's pick list in a window at (row, col) of the width; `count` is the number of
// items on entry and the chosen item on return (0: left without choosing). The window stays
// open for the caller to close.
void PullDownTable(const MenuTable& table, int16_t row, int16_t col, int16_t& count, int16_t width);

// Runs the table as a pull-down menu (MenuMode 1) and gives the item chosen, 0 when left
// without choosing. The window stays open.
int16_t ChooseFromPullDown(const MenuTable& table, const PullDownPlace& place);

// The pattern every pull-down follows: open it, run the chosen item's command, close it and
// open it afresh, until the user leaves with its last item, Esc, Left, Right or a bar click.
// A command that answers false goes back to the menu bar at once. With flushAfter, keys typed
// ahead during a command are dropped before the menu opens again.
void RunPullDownMenu(const MenuTable& table, const PullDownPlace& place, bool flushAfter);

}  // namespace tlh
