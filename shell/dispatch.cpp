// The pull-down menus and the dispatchers that run each item's command, with the guards of
// the Rounds menu, the Quit confirmation and the help-topic loop.
#include <functional>

#include "data/files.h"
#include "platform/services.h"
#include "reports/print.h"
#include "shell/commands.h"
#include "shell/menu_tables.h"
#include "shell/menus.h"
#include "shell/tlhs.h"
#include "stats/roundstats.h"
#include "ui/help.h"
#include "ui/prompts.h"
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

void RunMenu(const MenuPlace& place, const std::function<bool(int16_t)>& command, bool flushAfter) {
    RunPullDownMenu(MenuTableOf(place.menu), place.place, command, flushAfter);
}

// Before a Rounds command: the round table follows the selection, and a golfer and a course
// must be selected. Answers the availability status (1 not selected, 0 no rounds, 4 rounds).
int16_t PrepareRounds() {
    if (!IsBlankText(CurrentSelection.golferName) && !IsBlankText(CurrentSelection.courseName)) {
        ReloadRounds();
    }
    return CheckRoundsAvailable();
}

bool RoundsCommand(int16_t item) {
    const int16_t status = PrepareRounds();
    if (status == 1) {
        ShowNotice("Golfer/Course Not Selected");
        return false;
    }
    if (item != 1 && status != 4) {
        ShowNotice("No Rounds Entered");
        return true;
    }
    return RunRoundsCommand(item);
}

}  // namespace

void PullDown(int16_t row, int16_t col, int16_t& count, int16_t width) {
    PullDownTable(MenuTableOf(MenuTableReader), row, col, count, width);
}

void GolferMenu() {
    RunMenu(
        kGolferPlace, [](int16_t item) { return RunGolferCommand(item), true; }, false);
}

void CourseMenu() {
    RunMenu(
        kCoursePlace, [](int16_t item) { return RunCourseCommand(item), true; }, false);
}

void RoundsMenu() {
    RunMenu(kRoundsPlace, RoundsCommand, true);
}

void DefaultsMenu() {
    RunMenu(
        kDefaultsPlace, [](int16_t item) { return RunDefaultsCommand(item), true; }, false);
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
    while (chosen != 20) {
        MenuTableReader = Menu::HelpTopics;
        int16_t count = 20;
        MenuMode = 0;
        PullDown(4, 30, count, 25);
        chosen = count == 0 ? int16_t{20} : count;
        if (count != 0) {
            ShowHelpTopic(count);
        }
        CloseWindow();
    }
}

bool DispatchMainMenu(int16_t item) {
    switch (item) {
    case 1: GolferMenu(); break;
    case 2: CourseMenu(); break;
    case 3: RoundsMenu(); break;
    case 4: DefaultsMenu(); break;
    case 5: PrintMenu(); break;
    case 6:
        QuitAnswer = 0;
        QuitMenu();
        return QuitAnswer == 2;
    default: break;
    }
    return false;
}

}  // namespace tlh
