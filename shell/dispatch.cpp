// The pull-down menus, each run from its table of items, the Quit confirmation and the
// help-topic loop.
#include "platform/services.h"
#include "shell/menu_tables.h"
#include "shell/menus.h"
#include "shell/tlhs.h"
#include "ui/help.h"
#include "ui/helplibrary.h"
#include "ui/pulldown.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// Where each pull-down opens and how wide it is.
struct MenuPlace {
    Menu menu;
    PullDownPlace place;
};

constexpr MenuPlace kGolferPlace{Menu::Golfer, {2, 3, 8}};
constexpr MenuPlace kCoursePlace{Menu::Course, {2, 11, 8}};
constexpr MenuPlace kRoundsPlace{Menu::Rounds, {2, 15, 17}};
constexpr MenuPlace kDefaultsPlace{Menu::Defaults, {2, 27, 10}};
constexpr MenuPlace kQuitPlace{Menu::Quit, {2, 44, 6}};

void RunMenu(const MenuPlace& place, bool flushAfter) {
    RunPullDownMenu(MenuTableOf(place.menu), place.place, flushAfter);
}

}  // namespace

void PullDown(int16_t row, int16_t col, int16_t& count, int16_t width) {
    PullDownTable(MenuTableOf(MenuTableReader), row, col, count, width);
}

void GolferMenu() {
    RunMenu(kGolferPlace, false);
}

void CourseMenu() {
    RunMenu(kCoursePlace, false);
}

void RoundsMenu() {
    RunMenu(kRoundsPlace, true);
}

void DefaultsMenu() {
    RunMenu(kDefaultsPlace, false);
}

void QuitMenu() {
    MenuChoice = 1;
    NeighbourRequest = 0;
    int16_t chosen = ChooseFromPullDown(MenuTableOf(kQuitPlace.menu), kQuitPlace.place);
    if (chosen == 0) {
        chosen = 1;
    }
    CloseWindow();
    if (BarClickRequest != 0) {
        return;
    }
    QuitAnswer = chosen;
}

void HelpTopics() {
    NeighbourRequest = 0;
    int16_t chosen = 0;
    // The last topic ends the list after it is shown, as Esc does.
    while (chosen != kHelpTopicCount) {
        MenuTableReader = Menu::HelpTopics;
        int16_t count = kHelpTopicCount;
        MenuMode = 0;
        PullDown(4, 30, count, 25);
        chosen = count == 0 ? kHelpTopicCount : count;
        if (count != 0) {
            ShowHelpTopic(count);
        }
        CloseWindow();
    }
}

bool DispatchMainMenu(int16_t item) {
    return item >= 1 && item <= MenuTableOf(Menu::Main).Count() && RunMenuCommand(Menu::Main, item);
}

}  // namespace tlh
