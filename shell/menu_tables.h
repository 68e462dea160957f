// The program's menu tables, by menu. The Print menu's table belongs to the reports.
#pragma once

#include <cstdint>

#include "ui/pulldown.h"

namespace tlh {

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
