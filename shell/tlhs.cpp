// The program's start-up order, main loop and shutdown.
#include "shell/tlhs.h"

#include <cmath>
#include <string>

#include "data/files.h"
#include "platform/config.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/exit.h"
#include "platform/handles.h"
#include "platform/machine.h"
#include "platform/services.h"
#include "platform/textout.h"
#include "shell/menus.h"
#include "shell/startup.h"
#include "ui/errors.h"
#include "ui/help.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/statusline.h"
#include "ui/windows.h"

namespace tlh {

namespace {

constexpr double kTitleSeconds = 10.0;
// Where the title screen's "Your files" line leaves room for the data directory: from after
// its label to the frame.
constexpr int16_t kTitleFilesRow = 19;
constexpr int16_t kTitleFilesCol = 19;
constexpr size_t kTitleFilesWidth = 59;
constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;

// DOS 2.01 is the first version with the file services the program uses.
bool DosVersionAccepted() {
    int16_t major = 0;
    int16_t minor = 0;
    DosVersion(major, minor);
    return major > 2 || (major == 2 && minor > 0);
}

void RefuseDosVersion() {
    ShowNotice("Incorect DOS Version");
    EndProgram(0);
}

// Seconds since `start` by the time of day, across midnight.
double SecondsSince(double start) {
    double elapsed = TimeOfDaySeconds() - start;
    if (elapsed < 0) {
        elapsed += kSecondsPerDay;
    }
    return elapsed;
}

// Names the data directory in use on the title screen's "Your files" line, over the image's
// words for it; a path too long for the line keeps its end.
void ShowDataDirectory() {
    std::string shown = Utf8ToCp437(DataDirectoryShown(ActiveMachine().config));
    if (shown.size() > kTitleFilesWidth) {
        shown = "..." + shown.substr(shown.size() - (kTitleFilesWidth - 3));
    }
    shown.resize(kTitleFilesWidth, ' ');
    PutText(shown, kTitleFilesRow, kTitleFilesCol, ColourAttribute(7, 1));
}

}  // namespace

void InstallProgramHooks() {
    HelpTopicsHook = HelpTopics;
    ShowHelpTopicHook = ShowHelpTopic;
    FormHelpHook = ShowFormHelp;
    NextCourseHook = [] {
        SelectNextCourse();
        ShowStatusCourse(CurrentSelection.courseName);
    };
    TitleScreenHook = ShowTitleScreen;
    InstallScreenFailureHandlers();
}

void ShowTitleScreen() {
    FlushKeyboard();
    OpenWindow(1, 1, 24, 79, ColourAttribute(7, 1), 0, 0, 0);
    int16_t mode = 0;
    ShowStoredScreen("Title.Scr", mode);
    if (mode != 1) {
        ShowDataDirectory();
    }
    // The ten seconds go by the time of day, as they did under DOS, but the wait sleeps on the
    // input instead of polling it: the program stays idle until a key or the end.
    const double start = TimeOfDaySeconds();
    int16_t ascii = 0, scan = 0, left = 0, right = 0;
    for (double remaining = kTitleSeconds; remaining > 0;
         remaining = kTitleSeconds - SecondsSince(start)) {
        const auto ms = static_cast<int64_t>(std::ceil(remaining * 1000.0));
        if (WaitKeyOrMouseFor(ms, MouseButtons, ascii, scan, left, right)) {
            break;
        }
    }
    CloseWindow();
}

void MainLoop() {
    MainMenuChoice = 1;
    NeighbourRequest = 0;
    while (true) {
        if (MenuBarHook) {
            MenuBarHook();
        }
        int16_t row = 1;
        int16_t col = 3;
        MenuBar(row, col, MainMenuChoice);
        MainMenuChoice = MenuChoice;
        if (BarClickRequest != 0) {
            MainMenuChoice = BarClickRequest;
        }
        if (DispatchMainMenu(MainMenuChoice)) {
            return;
        }
        if (NeighbourRequest == 1) {
            MainMenuChoice = static_cast<int16_t>(MainMenuChoice == 6 ? 1 : MainMenuChoice + 1);
        } else if (NeighbourRequest == 2) {
            MainMenuChoice = static_cast<int16_t>(MainMenuChoice == 1 ? 6 : MainMenuChoice - 1);
        }
    }
}

void Shutdown() {
    WriteSelectionFile();
    CloseAllFiles();
    SetTextColour(7, 0);
    ClearScreen();
    Locate(24, 1);
    EndProgram(0);
}

void RunTallyholm() {
    SetTextColour(7, 1);
    FileErrorFlag = 0;
    if (!DosVersionAccepted()) {
        RefuseDosVersion();
    }
    ColourDisplay = VideoIsColour() == 0 ? int16_t{0} : int16_t{-1};
    MouseButtons = MouseReset();
    InstallProgramHooks();
    LoadStartupData();
    MainLoop();
    Shutdown();
}

}  // namespace tlh
