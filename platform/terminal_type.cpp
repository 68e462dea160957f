// The look at the program's own terminal before the screens start: standard input and output,
// the terminal type and its cursor addressing. Kept apart from the console because the
// terminfo header defines macros by the names of the terminal's capabilities.
#include <unistd.h>

#include <cstdlib>
#include <string>

#define NCURSES_NOMACROS
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "platform/terminal.h"

namespace tlh {

std::string TerminalProblem() {
    if (::isatty(STDIN_FILENO) == 0) {
        return "standard input is not a terminal: start tallyholm in a terminal window, "
               "with its input from the keyboard";
    }
    if (::isatty(STDOUT_FILENO) == 0) {
        return "standard output is not a terminal: start tallyholm in a terminal window, "
               "without redirecting its output";
    }
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
        return "TERM is not set: set it to the type of this terminal, for example "
               "TERM=xterm-256color";
    }
    const std::string named = "the terminal type TERM=" + std::string(type);
    int error = 0;
    if (::setupterm(type, STDOUT_FILENO, &error) != OK) {
        return named +
               " is unknown here: set TERM to a type this system knows, for example "
               "TERM=xterm-256color";
    }
    const char* cup = ::tigetstr("cup");
    const bool addressable = cup != nullptr && cup != reinterpret_cast<char*>(-1) && *cup != 0;
    ::del_curterm(::set_curterm(nullptr));
    if (!addressable) {
        return named +
               " cannot place the cursor: Tallyholm needs a full-screen terminal, for "
               "example TERM=xterm-256color";
    }
    return {};
}

}  // namespace tlh
