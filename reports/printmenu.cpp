// The Print pull-down: every item needs a selected golfer and course, with the round table
// brought up to date with the selection before the item runs.
#include <string>

#include "data/files.h"
#include "reports/golferstats.h"
#include "reports/print.h"
#include "stats/roundstats.h"
#include "ui/prompts.h"

namespace tlh {

namespace {

constexpr PullDownPlace kPrintPlace{2, 29, 25};

// Ctrl-letters as the keyboard gives them.
constexpr char kCtrlC = 3;
constexpr char kCtrlG = 7;
constexpr char kCtrlP = 16;

// Items 5 and 7 share the hot key P: the pull-down takes the first, so P prints all rounds
// and "Print All Stats" is reached with the arrows or the mouse.
MenuTable BuildPrintMenuTable() {
    return MenuTable{
        {"Course Listing         ", "Course Summaries     ^C", "Golfer Listing         ",
         "Golfer Summaries     ^G", "Print All Rounds       ", "Print Rounds Summary ^P",
         "Print All Stats        ", "Name Stats Print       ", "Database Summaries     ",
         "Quit Print Menu        "},
        std::string{'C', kCtrlC, 'G', kCtrlG, 'P', kCtrlP, 'P', 'N', 'D', 'Q'},
        {"Print All Courses", "Print all Courses for Golfer", "Print All Golfers",
         "Print all Golfers for Course", "Print All Rounds", "Selected Course/Golfer Only",
         "Print Statistics for Rounds", "Print Page of Name Titles  ",
         "Print Summaries-All Golfers", "Return to Main Menu"}};
}

void RunPrintItem(int16_t item) {
    switch (item) {
    case 1: PrintCourseListing(); break;
    case 2: PrintAllCoursesForGolfer(); break;
    case 3: PrintGolferListing(); break;
    case 4: PrintAllGolfersForCourse(); break;
    case 5: PrintRoundsListing(); break;
    case 6: PrintRoundsSummary(); break;
    case 7: PrintStatisticsListing(); break;
    case 8: PrintNameTitlesForm(); break;
    case 9: PrintAllGolfersSummary(); break;
    default: break;
    }
}

// False sends the user back to the main menu.
bool PrintCommand(int16_t item) {
    ReloadRounds();
    if (CheckRoundsAvailable() == 1) {
        ShowNotice("Golfer/Course Not Selected");
        return false;
    }
    RunPrintItem(item);
    return true;
}

}  // namespace

const MenuTable& PrintMenuTable() {
    static const MenuTable table = BuildPrintMenuTable();
    return table;
}

void PrintMenu() {
    RunPullDownMenu(PrintMenuTable(), kPrintPlace, PrintCommand, true);
}

}  // namespace tlh
