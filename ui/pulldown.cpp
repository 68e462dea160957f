// The pull-down menus: a menu table shown through the pick list, and the loop that runs its
// commands.
#include "ui/pulldown.h"

#include <algorithm>

#include "platform/services.h"
#include "ui/picklist.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

MenuTable MakeMenuTable(const std::vector<MenuItem>& items) {
    MenuTable table;
    for (const MenuItem& item : items) {
        table.items.push_back(item.text);
        table.hotKeys.push_back(item.hotKey);
        table.descriptions.push_back(item.description);
        table.commands.push_back(item.run);
    }
    return table;
}

bool RunMenuItem(const MenuTable& table, int16_t item) {
    if (item < 1 || static_cast<size_t>(item) > table.commands.size()) {
        return true;
    }
    const MenuCommand& command = table.commands[static_cast<size_t>(item - 1)];
    return !command || command();
}

void PullDownTable(const MenuTable& table, int16_t row, int16_t col, int16_t& count,
                   int16_t width) {
    const auto n = static_cast<size_t>(table.Count());
    // One slot more than the table, because the pick list numbers from 1; the copies below start
    // at index 1 and leave entry 0 empty.
    std::vector<std::string> items(n + 1);
    std::vector<std::string> descriptions(n + 1);
    std::copy(table.items.begin(), table.items.end(), items.begin() + 1);
    std::copy(table.descriptions.begin(), table.descriptions.end(), descriptions.begin() + 1);
    HotKeys = table.hotKeys;
    // Two rows are added for the frame: 5 items give height 7, and anything above 17 items gives
    // 19 and scrolls.
    const auto height = static_cast<int16_t>(std::min<int16_t>(count, 17) + 2);
    int16_t picked = static_cast<int16_t>(table.Count() + 1);
    PickList(row, col, height, width, "", descriptions, picked, items);
    count = picked;
}

int16_t ChooseFromPullDown(const MenuTable& table, const PullDownPlace& place) {
    int16_t count = table.Count();
    // PickList reads MenuMode once as it starts. It goes back to 0 right after, so a list opened
    // by a command does not behave as a menu.
    MenuMode = 1;
    PullDownTable(table, place.row, place.col, count, place.width);
    MenuMode = 0;
    return count;
}

void RunPullDownMenu(const MenuTable& table, const PullDownPlace& place, bool flushAfter) {
    const int16_t last = table.Count();
    MenuChoice = 1;
    NeighbourRequest = 0;
    while (MenuChoice != last) {
        const int16_t chosen = ChooseFromPullDown(table, place);
        MenuChoice = chosen == 0 ? last : chosen;
        if (BarClickRequest != 0) {
            MenuChoice = BarClickRequest;
            CloseWindow();
            return;
        }
        const bool stay = MenuChoice == last || RunMenuItem(table, MenuChoice);
        CloseWindow();
        if (flushAfter) {
            FlushKeyboard();
        }
        if (!stay) {
            return;
        }
    }
}

}  // namespace tlh
