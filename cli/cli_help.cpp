// Each command's own help, for `tallyholm COMMAND --help` and `tallyholm help COMMAND`: its
// synopsis, options and an example, within 80 columns.
#include <array>
#include <string_view>

#include "cli/cli_commands.h"

namespace tlh {

namespace {

struct CommandHelp {
    std::string_view name;
    std::string_view text;
};

constexpr std::array kHelp = {
    CommandHelp{"report",
                R"(Usage: tallyholm report NAME [--golfer NAME] [--course NAME] [--ranked-by N]
                        [-o FILE]
       tallyholm report --list
Prints a report of the Print menu as the printer receives it (UTF-8, form
feeds between pages); without --golfer and --course, for the golfer and the
course the screens left selected. A report that holds nothing is an error.
  --golfer NAME      the golfer of the report
  --course NAME      the course of the report
  --ranked-by N      the Golfer Rankings sorted by criterion N, 1 to 8
  -o, --output FILE  write it to FILE: a file is replaced whole, a device or
                     FIFO written as a stream; - is standard output
  --list             list the reports, a line each
Example: tallyholm report "All Rounds" --golfer "Ann Lee" --course Ashford
)"},
    CommandHelp{"handicap", R"(Usage: tallyholm handicap [--golfer NAME] [--course NAME]
Prints the golfer's WHS Handicap Index over every round of the golfer
(history file and round file, whatever the date window), the Course
Handicap on the course, and the newest 20 differentials, a line each.
  --golfer NAME      the golfer; the selected one by default
  --course NAME      the course of the Course Handicap
Example: tallyholm handicap --golfer "Ann Lee" --course "Ashford Links"
)"},
    CommandHelp{"history", R"(Usage: tallyholm history [--golfer NAME] [--csv] [--svg FILE]
Lists every round of the golfer, history file and round file together, oldest
first: date, course, holes, gross and adjusted score, the Course Handicap of
the day, net score, Stableford points, differential and the index after it.
  --golfer NAME      the golfer; the selected one by default
  --csv              the same as CSV with a header row
  --svg FILE         draw the index over time to FILE instead (- is standard
                     output)
Example: tallyholm history --golfer "Ann Lee" --svg ann.svg
)"},
    CommandHelp{"export", R"(Usage: tallyholm export [--golfer NAME] [--only KIND] [-o PATH]
Writes courses.csv, golfers.csv and rounds.csv (UTF-8, RFC 4180; rounds of
the history files included) into the directory PATH, the current one by
default, as one change: all three new, or all three as they were.
  --golfer NAME      only the golfer and the golfer's rounds
  --only KIND        only courses, golfers or rounds: to standard output, or
                     to the file PATH (a directory when it ends in /)
  -o, --output PATH  where to write; - is standard output (with --only)
Example: tallyholm export -o ~/golf-backup
)"},
    CommandHelp{"import", R"(Usage: tallyholm import [--dry-run] [--replace] FILE.csv...
Adds the courses, golfers and rounds of files in the export's form; the kind
of each file is told by its header row, and - reads standard input. Every
row is checked first, and all of them are stored as one change or none.
  --dry-run          check and say what would be done; write nothing
  --replace          make the data hold exactly what the files hold, for the
                     kinds given, instead of adding to it
Example: tallyholm import courses.csv golfers.csv rounds.csv
)"},
    CommandHelp{"list", R"(Usage: tallyholm list golfers|courses|reports
Prints the names of the golfers, the courses or the reports, one a line, for
scripts and shell completion.
Example: tallyholm list golfers
)"},
    CommandHelp{"help", R"(Usage: tallyholm help [COMMAND]
Prints the commands, or one command's options; so does COMMAND --help.
Example: tallyholm help export
)"},
};

}  // namespace

const char* CommandHelpText(std::string_view command) {
    for (const CommandHelp& help : kHelp) {
        if (help.name == command) {
            return help.text.data();
        }
    }
    return nullptr;
}

}  // namespace tlh
