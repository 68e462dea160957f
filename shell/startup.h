// The start-up load, run once by the shell before the main menu: the data directory claimed for
// this copy of the program, the start screen, the defaults, the title screen's place, the two
// lists, the last selection and the selected golfer's rounds.
#pragma once

namespace tlh {

// The title screen shows through TitleScreenHook (ui/state.h). A second copy of the program in the
// same data directory ends here, before touching any file. A file that fails raises the prompt
// through the screens' failure handler.
void LoadStartupData();

}  // namespace tlh
