// The statistics screens on the headless console over the small tables of stats_fixture.h.
#pragma once

#include "platform/services.h"
#include "tests/stats/stats_fixture.h"
#include "tests/testing/headless_fixture.h"
#include "ui/state.h"

namespace tlh::testing {

// The statistics screens on a headless machine with the mouse driver reset, over the data
// store of the statistics tests (HeadlessTest resets every program-wide setting).
class StatsScreenTest : public HeadlessTest {
protected:
    StatsScreenTest() {
        ResetStatsData();
        MouseButtons = MouseReset();
    }
};

}  // namespace tlh::testing
