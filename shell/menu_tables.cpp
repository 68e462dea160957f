// The constant menu data: main bar, pull-downs and the help topics. The bell curve's deviation
// sub-menu belongs to the graph that opens it.
#include "shell/menu_tables.h"

#include <array>

#include "platform/cp437.h"
#include "reports/print.h"
#include "ui/menubar.h"

namespace tlh {

namespace {

// Ctrl-letters as the keyboard gives them.
constexpr char kCtrlD = 4;
// G is the seventh letter, hence 7, and L the twelfth. Plain G is 71, so both can stand in the
// Rounds hot keys as different characters.
constexpr char kCtrlG = 7;
constexpr char kCtrlL = 12;

// The three lists run in parallel: item n, counted from 1, has its hot key and description at
// index n - 1. Only the items are converted, so descriptions and hot keys must already be in the
// screen's character set, as plain ASCII is.
MenuTable Table(std::vector<std::string> items, std::string hotKeys,
                std::vector<std::string> descriptions) {
    for (std::string& item : items) {
        // The arrow of "Bell Curve    ►" takes three bytes in UTF-8 and one in code page 437,
        // which brings that item from 17 bytes to 15, the length of its neighbours.
        item = Utf8ToCp437(item);
    }
    return MenuTable{std::move(items), std::move(hotKeys), std::move(descriptions)};
}

// The tables must stand in the order of the Menu enum, which indexes them. Item positions matter
// as much, since dispatchers go by number: Rounds item 1 is the one allowed without rounds, and
// Quit item 2 is the "Yes" that ends the main loop. Moving an item means changing its dispatcher,
// hot key and description with it.
std::array<MenuTable, 8> BuildTables() {
    return {
        Table({kMainMenuItems.begin(), kMainMenuItems.end()}, "GCRDPQ",
              {"Add, Delete, or Choose Golfers", "Add, Delete, or Choose Courses",
               "Add, View, or Delete Rounds", "Change the program defaults",
               "Print Golfer/Course Summaries", "Exit Program"}),
        Table({"Add   ", "Choose", "Delete", "Quit  "}, "ACDQ",
              {"Add a New Golfer", "Select a Golfer", "Delete a Golfer", "Return to Main Menu"}),
        Table({"Add   ", "Choose", "Delete", "List  ", "Modify", "Quit  "}, "ACDLMQ",
              {"Add a New Course", "Select a Golf Course", "Delete a Course", "Display All Courses",
               "Modify a Golf Course", "Return to Main Menu"}),
        Table({"Add Round      ", "Bell Curve    ►", "Delete Round ^D", "Distribution   ",
               "Graph Round    ", "Graph Stats  ^G", "List Rounds    ", "List Stats   ^L",
               "Modify Rounds  ", "Quit           "},
              std::string{'A', 'B', kCtrlD, 'D', 'G', kCtrlG, 'L', kCtrlL, 'M', 'Q'},
              {"Add a Golf Round", "Display Graph of Deviations", "Delete a Round For a Golfer",
               "Display Score Distribution", "Display High/Low Chart", "Display Statistics Graph",
               "Display Rounds for a Golfer", "Display Golfer Statistics", "Modify a Round",
               "Return to Main Menu"}),
        Table({"Backup  ", "Names   ", "Other   ", "Quit    "}, "BNOQ",
              {"Backup Current Golfer's File", "Change Name Assignments", "Change Program Defaults",
               "Return to Main Menu"}),
        PrintMenuTable(),
        Table({"No  ", "Yes "}, "NY", {"Return to Main Menu", "Exit Program and Return to DOS"}),
        Table({"About Using TLH        ", "Bell Curve             ", "Courses, Adding New    ",
               "Default Menu           ", "Deviation, Average     ", "Editing Input Lines    ",
               "Fast Keys              ", "Golfers, Adding New    ", "Help on Handicaps      ",
               "High Low Graph         ", "List Rounds Screen     ", "Menu Structure         ",
               "Naming Titles          ", "Printing Reports       ", "Program Status Line    ",
               "Rounds, Adding New     ", "Selecting & Deleting   ", "Statistics Graph       ",
               "Using the Alt Keys     ", "Zoom Statistics Graph  "},
              "ABCDDEFGHHLMNPPRSSUZ", std::vector<std::string>(20, " ")),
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

}  // namespace tlh
