// The program's menu tables: for each menu its item texts (shown exactly as stored, trailing
// blanks included, so a pull-down's width fits them), one hot-key character per item, and the
// status-line description of each item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tlh {

struct MenuTable {
    std::vector<std::string> items;         // code page 437
    std::string hotKeys;                    // capitals, or control codes typed with Ctrl
    std::vector<std::string> descriptions;  // one per item
    int16_t Count() const { return static_cast<int16_t>(items.size()); }
};

// The menus, in the order the program reads them.
enum class Menu : uint8_t {
    Main,
    Golfer,
    Course,
    Rounds,
    Defaults,
    Print,
    Quit,
    HelpTopics,
};

const MenuTable& MenuTableOf(Menu menu);

}  // namespace tlh
