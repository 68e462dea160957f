// Keys and clicks written as readable steps, one a line ("type ann", "enter 3", "click 1 75"),
// put on the headless console's script: the steps of the golden scenarios' `keys` files and
// of the tests that drive the whole program. tests/scenarios/README.md lists the steps.
#pragma once

#include <string>

#include "platform/headless.h"

namespace tlh::testing {

// Puts one step on the script; false for a line that is no step.
bool AddScriptStep(const std::string& line, HeadlessConsole& console);

// Puts every line of the text on the script, blank lines and "#" comments passed over; 0, or
// the number of the first line that is no step.
int AddScript(const std::string& steps, HeadlessConsole& console);

}  // namespace tlh::testing
