// Start values of every program-wide variable, layer by layer from the top.
#include "shell/state.h"

#include "data/files.h"
#include "shell/menus.h"
#include "shell/tlhs.h"
#include "stats/summary.h"
#include "ui/state.h"

namespace tlh {

void ResetShellState() {
    MainMenuChoice = 1;
    QuitAnswer = 0;
    MenuTableReader = Menu::Main;
    MenuBarHook = nullptr;
}

void ResetProgramState() {
    ResetShellState();
    ResetCourseSummaryTable();
    ResetDataStore();
    ResetToolkitState();
}

}  // namespace tlh
