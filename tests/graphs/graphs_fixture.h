// The graph screens on the headless console: the statistics tests' data store with two
// courses on the test pars, Pine Hill (slot 1, selected) and Oak Vale (slot 2), the golfer
// ANN, compare to bogey, the window over the 2020s, the status line drawn and the screen
// library in the data directory for F1.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/menus.h"
#include "shell/tlhs.h"
#include "tests/stats/stats_fixture.h"
#include "tests/statscreens/statscreens_fixture.h"
#include "tests/testing/headless_fixture.h"

namespace tlh::testing {

class GraphsTest : public StatsScreenTest {
protected:
    GraphsTest() {
        InstallProgramHooks();
        std::ifstream in(TLH_HELP_LIBRARY_PATH, std::ios::binary);
        std::ostringstream library;
        library << in.rdbuf();
        data.Write("tlh.hlp", library.str());
        SelectCourse(AddCourse("Pine Hill"));
        AddCourse("Oak Vale");
        DrawStatusNames();
    }

    // Runs the screen up to the wait where the script runs out, and leaves it standing there.
    static void RunToTheWait(void (*screen)()) { EXPECT_THROW(screen(), HeadlessInputExhausted); }
};

}  // namespace tlh::testing
