// The program's menus, each item declared with what it runs: the main bar, the pull-downs and
// the help topics. The Print menu is made from the reports' table; the bell curve's deviation
// sub-menu belongs to the graph that opens it.
#include "shell/menu_tables.h"

#include <array>
#include <string>
#include <vector>

#include "data/files.h"
#include "entry/courses.h"
#include "entry/golfers.h"
#include "entry/rounds_add.h"
#include "entry/rounds_modify.h"
#include "graphs/dist.h"
#include "platform/cp437.h"
#include "reports/print.h"
#include "settings/backup.h"
#include "settings/defaults.h"
#include "settings/names.h"
#include "shell/menus.h"
#include "shell/tlhs.h"
#include "stats/roundstats.h"
#include "statscreens/counters.h"
#include "statscreens/listrounds.h"
#include "ui/helplibrary.h"
#include "ui/menubar.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// Ctrl-letters as the keyboard gives them.
constexpr char kCtrlD = 4;
// G is the seventh letter, hence 7, and L the twelfth. Plain G is 71, so both can stand in the
// Rounds hot keys as different characters.
constexpr char kCtrlG = 7;
constexpr char kCtrlL = 12;

// The help topics' items: each title padded to the list's width, its first letter the hot key.
constexpr size_t kHelpItemWidth = 23;

// A menu declared in UTF-8, as the pick list shows it in code page 437.
MenuTable Table(std::vector<MenuItem> items) {
    for (MenuItem& item : items) {
        item.text = Utf8ToCp437(item.text);
    }
    return MakeMenuTable(items);
}

// A command after which its pull-down opens again.
MenuCommand Stay(void (*command)()) {
    return [command] {
        command();
        return true;
    };
}

// A main-menu item: its pull-down, after which the program goes on.
MenuCommand Opens(void (*menu)()) {
    return [menu] {
        menu();
        return false;
    };
}

// A round picked from the list, then the command on its slot, then the list's window closed.
// The list opens no window when there is no round to show, and then nothing is closed.
MenuCommand OnPickedRound(void (*command)(int16_t slot)) {
    return [command] {
        const int16_t windowsBefore = WindowCount;
        int16_t slot = 0;
        PickRound(slot);
        command(slot);
        if (WindowCount > windowsBefore) {
            CloseWindow();
        }
        return true;
    };
}

// Before a Rounds command: the round table follows the selection, and a golfer and a course
// must be selected. Answers the availability status (1 not selected, 0 no rounds, 4 rounds).
int16_t PrepareRounds() {
    if (!IsBlankText(CurrentSelection.golferName) && !IsBlankText(CurrentSelection.courseName)) {
        ReloadRounds();
    }
    return CheckRoundsAvailable();
}

// A Rounds command runs for a selected golfer and course; one that shows rounds, only when the
// golfer has a round on the course.
MenuCommand ForSelection(bool needsRounds, MenuCommand command) {
    return [needsRounds, command] {
        const int16_t status = PrepareRounds();
        if (status == 1) {
            ShowNotice("Golfer/Course Not Selected");
            return false;
        }
        if (needsRounds && status != 4) {
            ShowNotice("No Rounds Entered");
            return true;
        }
        return command();
    };
}

MenuCommand WithRounds(MenuCommand command) {
    return ForSelection(true, std::move(command));
}

MenuTable MainTable() {
    const auto& names = kMainMenuItems;
    return Table({
        {std::string(names[0]), 'G', "Add, Delete, or Choose Golfers", Opens(GolferMenu)},
        {std::string(names[1]), 'C', "Add, Delete, or Choose Courses", Opens(CourseMenu)},
        {std::string(names[2]), 'R', "Add, View, or Delete Rounds", Opens(RoundsMenu)},
        {std::string(names[3]), 'D', "Change the program defaults", Opens(DefaultsMenu)},
        {std::string(names[4]), 'P', "Print Golfer/Course Summaries", Opens(PrintMenu)},
        {std::string(names[5]), 'Q', "Exit Program",
         [] {
             QuitAnswer = 0;
             QuitMenu();
             return QuitAnswer == 2;
         }},
    });
}

MenuTable RoundsTable() {
    return Table({
        {"Add Round      ", 'A', "Add a Golf Round", ForSelection(false, Stay(AddRound))},
        {"Bell Curve    ►", 'B', "Display Graph of Deviations", WithRounds([] {
             ShowRoundsDistribution();
             // A click on the menu bar in the deviation menu opens the clicked menu.
             return BarClickRequest == 0;
         })},
        {"Delete Round ^D", kCtrlD, "Delete a Round For a Golfer",
         WithRounds(OnPickedRound(DeleteRound))},
        {"Distribution   ", 'D', "Display Score Distribution", WithRounds([] {
             AllCoursesTypePercents percents{};
             ShowScoreDistribution(0, percents);
             return true;
         })},
        {"Graph Round    ", 'G', "Display High/Low Chart", WithRounds(Stay(ShowHoleByHole))},
        {"Graph Stats  ^G", kCtrlG, "Display Statistics Graph",
         WithRounds(Stay(ShowStatisticsGraph))},
        {"List Rounds    ", 'L', "Display Rounds for a Golfer", WithRounds(Stay(ListRounds))},
        {"List Stats   ^L", kCtrlL, "Display Golfer Statistics",
         WithRounds(Stay(ShowStatisticsTable))},
        {"Modify Rounds  ", 'M', "Modify a Round", WithRounds(OnPickedRound(ModifyRound))},
        {"Quit           ", 'Q', "Return to Main Menu", {}},
    });
}

MenuTable HelpTopicsTable() {
    std::vector<MenuItem> items;
    for (size_t topic = 1; topic < kHelpTopics.size(); ++topic) {
        std::string text(kHelpTopics[topic].title);
        items.push_back({text + std::string(kHelpItemWidth - text.size(), ' '), text[0], " ", {}});
    }
    return Table(items);
}

std::array<MenuTable, 8> BuildTables() {
    return {
        MainTable(),
        Table({
            {"Add   ", 'A', "Add a New Golfer", Stay(AddGolfer)},
            {"Choose", 'C', "Select a Golfer", Stay(SelectGolfer)},
            {"Delete", 'D', "Delete a Golfer", Stay(DeleteGolfer)},
            {"Quit  ", 'Q', "Return to Main Menu", {}},
        }),
        Table({
            {"Add   ", 'A', "Add a New Course", Stay(AddCourse)},
            {"Choose", 'C', "Select a Golf Course", Stay(SelectCourse)},
            {"Delete", 'D', "Delete a Course", Stay(DeleteCourse)},
            {"List  ", 'L', "Display All Courses", Stay(ShowAllCourses)},
            {"Modify", 'M', "Modify a Golf Course", Stay(ModifyCourse)},
            {"Quit  ", 'Q', "Return to Main Menu", {}},
        }),
        RoundsTable(),
        Table({
            {"Backup  ", 'B', "Backup Current Golfer's File", Stay(BackupFiles)},
            {"Names   ", 'N', "Change Name Assignments", Stay(ChangeNames)},
            {"Other   ", 'O', "Change Program Defaults", Stay(ChangeDefaults)},
            {"Quit    ", 'Q', "Return to Main Menu", {}},
        }),
        PrintMenuTable(),
        Table({
            {"No  ", 'N', "Return to Main Menu", {}},
            {"Yes ", 'Y', "Exit Program and Return to DOS", {}},
        }),
        HelpTopicsTable(),
    };
}

}  // namespace

const MenuTable& MenuTableOf(Menu menu) {
    // Built once, on the first call, so references handed out stay valid until the program ends. A
    // new menu needs its enum value, its table at the same position and a larger array size both
    // here and in BuildTables; the index is not checked.
    static const std::array<MenuTable, 8> tables = BuildTables();
    return tables[static_cast<size_t>(menu)];
}

bool RunMenuCommand(Menu menu, int16_t item) {
    return RunMenuItem(MenuTableOf(menu), item);
}

}  // namespace tlh
