// The names of the six per-round counters, renamed and saved to default.dft.
#pragma once

namespace tlh {

// "Change Name Assignments" of the Defaults menu.
void ChangeNames();

}  // namespace tlh
