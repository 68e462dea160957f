// The status-line writers of the toolkit.
#include "ui/statusline.h"

#include "ui/numform.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

void StatusDescription(std::string& text, int16_t fg, int16_t bg) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    text = first == std::string::npos ? "" : text.substr(first, last + 1 - first);
    ScreenPrint(25, 25, fg, bg, std::string(32, ' '));
    const double half = static_cast<double>(text.size()) / 2.0;
    const auto col = static_cast<int16_t>(40 - RoundHalfEven(half));
    ScreenPrint(25, col, fg, bg, text);
}

void NextCourse() {
    if (NextCourseHook) {
        NextCourseHook();
    }
}

}  // namespace tlh
