// Maps each menu item to its command. Commands still being built answer with a message box
// that says so.
#include "shell/commands.h"

#include <string>

#include "settings/backup.h"
#include "settings/defaults.h"
#include "settings/names.h"
#include "shell/menu_tables.h"
#include "ui/message.h"
#include "ui/strip.h"

namespace tlh {

namespace {

// Tells the user the item's command is not in this version yet.
void NotYetAvailable(Menu menu, int16_t item) {
    std::string name = MenuTableOf(menu).items[static_cast<size_t>(item - 1)];
    if (name.size() > 3 && name[name.size() - 3] == ' ' && name[name.size() - 2] == '^') {
        name.resize(name.size() - 3);  // the shown hot key is not part of the name
    }
    if (!name.empty() && static_cast<unsigned char>(name.back()) == 0x10) {
        name.pop_back();  // nor is the sub-menu arrow
    }
    StripText(name);
    std::string text = name + ": not available in this version yet";
    std::string answer;
    MessageBox(text, answer, "");
}

}  // namespace

void RunGolferCommand(int16_t item) {
    NotYetAvailable(Menu::Golfer, item);
}

void RunCourseCommand(int16_t item) {
    NotYetAvailable(Menu::Course, item);
}

void RunRoundsCommand(int16_t item) {
    NotYetAvailable(Menu::Rounds, item);
}

void RunDefaultsCommand(int16_t item) {
    switch (item) {
    case 1: BackupFiles(); break;
    case 2: ChangeNames(); break;
    case 3: ChangeDefaults(); break;
    default: break;
    }
}

void RunPrintCommand(int16_t item) {
    NotYetAvailable(Menu::Print, item);
}

}  // namespace tlh
