// The program's one reset: every program-wide table and setting back to its start value, each
// layer's by the reset of the layer that owns it. Every test starts and ends with it.
#pragma once

namespace tlh {

// The shell's own menu state: the main-menu choice, the Quit answer, the menu table reader,
// the menu bar's hook.
void ResetShellState();

// The toolkit's variables and window stack (ui/state.h), the data store's tables, settings
// and selection (data/files.h), the statistics' summary table (stats/summary.h) and the
// shell's menu state.
void ResetProgramState();

}  // namespace tlh
