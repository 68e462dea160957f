// The program's one reset: every program-wide table and setting back to its start value, each
// layer's by the reset of the layer that owns it. The layers above the statistics (the screens,
// the reports, the shell, the command line) hold no program-wide state of their own. Every test
// starts and ends with it, and so does every command of the command line.
#pragma once

namespace tlh {

// The toolkit's variables, menu state and window stack (ui/state.h), the data store's tables,
// settings and selection (data/files.h) and the statistics' summary table (stats/summary.h).
void ResetProgramState();

}  // namespace tlh
