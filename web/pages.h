// The pages of the golf a paired browser reads: every figure taken from the functions the
// screens, the reports and the commands use, the data directory read afresh for each request,
// between changes. No state.
#pragma once

#include "web/site.h"

namespace tlh {

// The pages by their paths, on the active machine's data directory.
PageHandler GolfPages();

}  // namespace tlh
