// Maps each menu item to its command.
#include "shell/commands.h"

#include "entry/courses.h"
#include "entry/golfers.h"
#include "entry/rounds_add.h"
#include "entry/rounds_modify.h"
#include "graphs/dist.h"
#include "settings/backup.h"
#include "settings/defaults.h"
#include "settings/names.h"
#include "statscreens/counters.h"
#include "statscreens/listrounds.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// A round picked from the list, then the command on its slot, then the list's window closed.
// The list opens no window when there is no round to show, and then nothing is closed.
void RunOnPickedRound(void (*command)(int16_t slot)) {
    const int16_t windowsBefore = WindowCount;
    int16_t slot = 0;
    PickRound(slot);
    command(slot);
    if (WindowCount > windowsBefore) {
        CloseWindow();
    }
}

}  // namespace

void RunGolferCommand(int16_t item) {
    switch (item) {
    case 1: AddGolfer(); break;
    case 2: SelectGolfer(); break;
    case 3: DeleteGolfer(); break;
    default: break;
    }
}

void RunCourseCommand(int16_t item) {
    switch (item) {
    case 1: AddCourse(); break;
    case 2: SelectCourse(); break;
    case 3: DeleteCourse(); break;
    case 4: ShowAllCourses(); break;
    case 5: ModifyCourse(); break;
    default: break;
    }
}

bool RunRoundsCommand(int16_t item) {
    switch (item) {
    case 1: AddRound(); break;
    case 2:
        ShowRoundsDistribution();
        // A click on the menu bar in the deviation menu opens the clicked menu.
        return BarClickRequest == 0;
    case 3: RunOnPickedRound(DeleteRound); break;
    case 4: {
        AllCoursesTypePercents percents{};
        ShowScoreDistribution(0, percents);
        break;
    }
    case 5: ShowHoleByHole(); break;
    case 6: ShowStatisticsGraph(); break;
    case 7: ListRounds(); break;
    case 8: ShowStatisticsTable(); break;
    case 9: RunOnPickedRound(ModifyRound); break;
    default: break;
    }
    return true;
}

void RunDefaultsCommand(int16_t item) {
    switch (item) {
    case 1: BackupFiles(); break;
    case 2: ChangeNames(); break;
    case 3: ChangeDefaults(); break;
    default: break;
    }
}

}  // namespace tlh
