// The statistics screens on the headless console over the small tables of stats_fixture.h.
#pragma once

#include "platform/services.h"
#include "tests/stats/stats_fixture.h"
#include "tests/testing/headless_fixture.h"
#include "ui/state.h"

namespace tlh::testing {

// The statistics screens on a headless machine with the mouse driver reset, over the data
// store of the statistics tests; the toolkit's state starts and ends at its defaults.
class StatsScreenTest : public HeadlessTest {
protected:
    StatsScreenTest() {
        ResetProgramState();
        ResetStatsData();
        MouseButtons = MouseReset();
    }
    ~StatsScreenTest() override {
        ResetProgramState();
        ResetStatsData();
    }
};

}  // namespace tlh::testing
