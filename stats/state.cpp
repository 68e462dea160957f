// Start values of every program-wide variable, layer by layer from the top.
#include "stats/state.h"

#include "data/files.h"
#include "stats/summary.h"
#include "ui/state.h"

namespace tlh {

void ResetProgramState() {
    ResetCourseSummaryTable();
    ResetDataStore();
    ResetToolkitState();
}

}  // namespace tlh
