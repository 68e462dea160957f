// Start values of the program-wide variables, for the start of a run and of every test.
#include "ui/state.h"

#include "ui/errors.h"
#include "ui/gtnwstg.h"
#include "ui/windows.h"

namespace tlh {

void ResetToolkitState() {
    ColourDisplay = -1;
    MouseButtons = 0;
    FileErrorFlag = 0;
    ExplodeWindows = 0;
    SoundType = 0;
    SnowSuppression = 0;
    MenuChoice = 1;
    MenuMode = 0;
    HotKeys.clear();
    NeighbourRequest = 0;
    BarClickRequest = 0;
    MenuTableReader = Menu::Main;
    MainMenuChoice = 1;
    QuitAnswer = 0;
    MenuBarHook = nullptr;
    StatsGraphOpen = 0;
    TitleScreenHook = nullptr;
    HelpTopicsHook = nullptr;
    EditorF2Hook = nullptr;
    FormHelpTopic = 0;
    FormHelpHook = nullptr;
    StatusNote.clear();
    ShowHelpTopicHook = nullptr;
    NextCourseHook = nullptr;
    InsertMode = false;
    HandlerInForce = ErrorHandlerKind::File;
    InstallScreenFailureHandlers();
    ResetWindows();
}

}  // namespace tlh
