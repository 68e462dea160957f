// A demonstration of the text-mode toolkit on a real terminal: an exploding window with a
// line editor, a pick list, and a message box with the result. Prints what was chosen.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/config.h"
#include "platform/exit.h"
#include "platform/machine.h"
#include "platform/services.h"
#include "platform/terminal.h"
#include "platform/textout.h"
#include "ui/gtnwstg.h"
#include "ui/picklist.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace {

// Filled in by the two dialog steps and declared outside the try block in main, so the summary can
// still read it once the console is gone.
struct Outcome {
    int16_t exitKey = 0;
    std::string name;
    int16_t picked = 0;
    std::string course;
};

// Entry 0 is a blank placeholder, so a pick is used directly as the index: 3 is CEDAR RIDGE.
const std::vector<std::string> kCourses{
    "",           "ASHFORD MANOR", "BROOKSIDE", "CEDAR RIDGE", "MEADOW LINKS",
    "OAK HOLLOW", "PINE VALLEY",   "RIVERSIDE", "SANDY BAY",   "WILLOW CREEK"};

void AskName(Outcome& out) {
    tlh::OpenWindow(5, 6, 5, 40, tlh::ColourAttribute(15, 1), 2, 1, tlh::ExplodeWindows);
    tlh::WindowTitle(2, tlh::FrameTitle("Toolkit demo"));
    tlh::WindowPrint(2, 2, "Name:");
    std::string accepted;
    tlh::EditLine(7, 15, 7, 0, out.name, 20, out.exitKey, "", accepted);
}

void PickCourse(Outcome& out) {
    // Goes in as the size of the list and comes back as the pick; zero or less counts as nothing
    // chosen.
    int16_t count = static_cast<int16_t>(kCourses.size());
    tlh::PickList(4, 50, 9, 22, tlh::FrameTitle("Courses"), kCourses, count, kCourses);
    tlh::CloseWindow();
    out.picked = count;
    out.course = count > 0 ? kCourses[static_cast<size_t>(count)] : "";
}

void Run(Outcome& out) {
    // The reset comes first so that it cannot undo the settings below, and AskName reads
    // ExplodeWindows, so that must be set before the call.
    tlh::ResetToolkitState();
    tlh::ColourDisplay = tlh::VideoIsColour();
    tlh::MouseButtons = tlh::MouseReset();
    tlh::ExplodeWindows = -1;
    tlh::SetTextColour(7, 1);
    tlh::ClearScreen();
    AskName(out);
    PickCourse(out);
    tlh::CloseWindow();
    tlh::ShowNotice("Chose " + (out.course.empty() ? std::string("nothing") : out.course));
}

}  // namespace

int main() {
    Outcome out;
    try {
        tlh::TerminalConsole console;
        tlh::Machine machine(console, tlh::ConfigFromEnvironment());
        tlh::MachineScope scope(machine);
        try {
            Run(out);
        } catch (const tlh::ProgramEnd& end) {
            console.Restore();
            std::puts(end.consoleLine.c_str());
            return end.exitCode;
        }
        console.Restore();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ui demo: %s\n", e.what());
        return 1;
    }
    // Cuts the trailing blanks: "ANN  " has its last letter at 2 and keeps 3 characters, while an
    // empty or all-blank name becomes empty.
    const size_t end = out.name.find_last_not_of(' ');
    out.name.resize(end == std::string::npos ? 0 : end + 1);
    std::printf("UI demo ended: exit key %d, name \"%s\", picked %d %s\n", out.exitKey,
                out.name.c_str(), out.picked, out.course.c_str());
    return 0;
}
