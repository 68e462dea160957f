// The program-wide variables every layer reads: the display and mouse found at start, the
// window kit's settings, the menu navigation and the main menu's state. Owned here;
// ResetToolkitState puts them back, as part of the program's one reset (stats/state.h), and with
// them the file-error flag and the failure handlers of platform/failure.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/failure.h"

namespace tlh {

// -1 on a colour display, 0 on a monochrome one (video mode 7).
inline int16_t ColourDisplay = -1;
// Buttons of the mouse found at start; 0 means no mouse and every mouse step is skipped.
inline int16_t MouseButtons = 0;

// Window kit settings, derived from the program defaults.
inline int16_t ExplodeWindows = 0;  // -1: windows grow from their centre
inline int16_t SoundType = 0;       // 0 off, 1 tick, 2 beep, 3 glissando
inline int16_t SnowSuppression = 0;

// Menu navigation, shared by the pick list, the menu bar and the dispatchers.
inline int16_t MenuChoice = 1;
inline int16_t MenuMode = 0;          // 1: the pick list runs as a pull-down menu
inline std::string HotKeys;           // the hot-key character of each menu item, from 1
inline int16_t NeighbourRequest = 0;  // 1: open the menu to the right; 2: to the left
inline int16_t BarClickRequest = 0;   // the main-menu item clicked on the bar
// The menus, in the order the program reads them.
enum class Menu : uint8_t {
    Main,
    Golfer,
    Course,
    Rounds,
    Defaults,
    Print,
    Quit,
    HelpTopics,
};
// The menu table PullDown reads next.
inline Menu MenuTableReader = Menu::Main;
// The main-menu item the main loop opens next: 1 Golfer, 2 Course, 3 Rounds, 4 Defaults,
// 5 Print, 6 Quit.
inline int16_t MainMenuChoice = 1;
// The Quit menu's answer: 2 means "Yes".
inline int16_t QuitAnswer = 0;
// Run each time the main loop comes back to the menu bar, before the bar waits: the one point
// where every command has ended and closed its windows. The random runs check the program's
// state there; the program itself installs nothing.
inline std::function<void()> MenuBarHook;
// A note for the status line's description columns (ui/statusline.h ShowStatusNote), kept
// until the next pull-down has shown it in place of its item's description.
inline std::string StatusNote;
// 1 while the statistics graph is on screen: a pick list then leaves the status line alone.
inline int16_t StatsGraphOpen = 0;

// Called where the title screen shows and waits (up to ten seconds or a key), after the
// defaults are in force and before the lists load; again each time the start-up load starts
// over (shell/startup.h). The shell installs it; without it the load goes straight on.
inline std::function<void()> TitleScreenHook;
// F1 in the editor and the key reader opens the help-topic list; the shell installs it.
inline std::function<void()> HelpTopicsHook;
// F2 in the editor runs the command of the screen that installed it for as long as it runs
// (the stroke index window of the modify-course screen); without it F2 does nothing.
inline std::function<void()> EditorF2Hook;
// The help topic of the form being filled in (ui/help.h FormHelpScope): F1 in its fields shows
// that topic through FormHelpHook, which the shell installs. 0 when no form names one, or
// without the hook: F1 opens the topic list at once.
inline int16_t FormHelpTopic = 0;
inline std::function<void(int16_t topic)> FormHelpHook;
// F1 in a pick list shows one help topic; the shell installs it.
inline std::function<void(int16_t topic)> ShowHelpTopicHook;
// NextCourse steps the selected course of the course table, both of which the data store owns;
// the data store installs the step when it loads the course list.
inline std::function<void()> NextCourseHook;

// Puts every variable above (the hooks uninstalled), the window stack, the editor's insert
// mode and the error handler in force back to their start values; FileErrorFlag to 0, and the
// screens' handlers of a failed step and of a data notice in force (ui/errors.h).
void ResetToolkitState();

}  // namespace tlh
